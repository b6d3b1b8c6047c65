#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gfx/catalogue.h"

namespace {

namespace fs = std::filesystem;

fs::path DataFile(const std::string& gamePath) {
  std::string rest = gamePath.substr(std::string("Data\\").size());
  std::replace(rest.begin(), rest.end(), '\\', '/');
  return fs::path(ZEZAD_BINARY_DIR) / "Data" / rest;
}

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top row first
  uint8_t at(int x, int y, int c) const { return rgb[(static_cast<size_t>(y) * width + x) * 3 + c]; }
};

// Reads an uncompressed 24-bit BMP; false when it is not one.
bool ReadBmp(const fs::path& path, Bitmap& bmp) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t h[54];
  bool ok = std::fread(h, 1, 54, f) == 54 && h[0] == 'B' && h[1] == 'M';
  auto u32 = [&](int o) { return static_cast<uint32_t>(h[o] | h[o + 1] << 8 | h[o + 2] << 16 | h[o + 3] << 24); };
  if (ok) {
    bmp.width = static_cast<int32_t>(u32(18));
    bmp.height = static_cast<int32_t>(u32(22));
    ok = (h[28] | h[29] << 8) == 24 && u32(30) == 0 && bmp.width > 0 && bmp.height > 0 && bmp.width <= 4096 &&
         bmp.height <= 4096;
  }
  if (ok) {
    size_t rowBytes = (static_cast<size_t>(bmp.width) * 3 + 3) & ~size_t{3};
    std::vector<uint8_t> row(rowBytes);
    bmp.rgb.resize(static_cast<size_t>(bmp.width) * bmp.height * 3);
    ok = std::fseek(f, static_cast<long>(u32(10)), SEEK_SET) == 0;
    for (int y = bmp.height - 1; ok && y >= 0; --y) {
      ok = std::fread(row.data(), 1, rowBytes, f) == rowBytes;
      for (int x = 0; ok && x < bmp.width; ++x)
        for (int c = 0; c < 3; ++c) bmp.rgb[(static_cast<size_t>(y) * bmp.width + x) * 3 + c] = row[x * 3 + 2 - c];
    }
  }
  std::fclose(f);
  return ok;
}

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ZEZAD_BINARY_DIR) / "Data" / ".pictures.stamp"))
      GTEST_SKIP() << "the pictures have not been built";
  }
};

TEST_F(Pictures, EveryCatalogueFileLoads) {
  std::set<std::string> checked;
  for (const CatalogueEntry& e : Catalogue()) {
    if (!checked.insert(e.colour).second) continue;
    SCOPED_TRACE(e.colour);
    Bitmap colour;
    ASSERT_TRUE(ReadBmp(DataFile(e.colour), colour));
    EXPECT_TRUE(PowerOfTwo(colour.width) && PowerOfTwo(colour.height));
    if (e.alpha.empty()) continue;
    // Pictures with alpha pass through the 512 x 512 staging buffer.
    EXPECT_LE(colour.width * colour.height, 512 * 512);
    if (e.alpha == e.colour) continue;
    Bitmap alpha;
    ASSERT_TRUE(ReadBmp(DataFile(e.alpha), alpha)) << e.alpha;
    EXPECT_EQ(alpha.width, colour.width);
    EXPECT_EQ(alpha.height, colour.height);
  }
  Bitmap cache;
  EXPECT_TRUE(ReadBmp(DataFile(BackgroundCacheFile), cache));
  Bitmap icon;
  EXPECT_TRUE(ReadBmp(DataFile("Data\\icon.bmp"), icon));
}

// Spirits and their tombs bake their soft glows as light: colour without
// coverage, which blending adds and the alpha test drops.
bool CarriesLight(TextureArray array) {
  switch (array) {
    case TextureArray::SoulFrames:
    case TextureArray::GhostFrames:
    case TextureArray::HorrorFrames:
    case TextureArray::PhantomFrames:
    case TextureArray::GhostTombFrames:
    case TextureArray::SoulTombFrames:
    case TextureArray::HorrorTombFrames:
    case TextureArray::PhantomTombFrames:
      return true;
    default:
      return false;
  }
}

TEST_F(Pictures, ColourIsPremultipliedByAlpha) {
  // Black where transparent, never brighter than the alpha allows (light aside); alpha is grey.
  std::set<std::string> checked;
  for (const CatalogueEntry& e : Catalogue()) {
    if (e.alpha.empty() || e.alpha == e.colour || !checked.insert(e.colour).second) continue;
    Bitmap colour, alpha;
    ASSERT_TRUE(ReadBmp(DataFile(e.colour), colour)) << e.colour;
    ASSERT_TRUE(ReadBmp(DataFile(e.alpha), alpha)) << e.alpha;
    ASSERT_EQ(colour.rgb.size(), alpha.rgb.size()) << e.colour;
    bool light = CarriesLight(e.array);
    int bad = 0;
    for (size_t i = 0; i < alpha.rgb.size(); i += 3) {
      uint8_t a = alpha.rgb[i];
      if (alpha.rgb[i + 1] != a || alpha.rgb[i + 2] != a) ++bad;
      for (int c = 0; c < 3 && !light; ++c)
        if (colour.rgb[i + c] > a + 1) ++bad;
    }
    EXPECT_EQ(bad, 0) << e.colour;
  }
}

TEST_F(Pictures, GlowsAreLightTheAlphaTestDrops) {
  // Points just outside the shape where a glow shines. Drawn unblended (alpha
  // test at 0.05) a glow must not show there as a dark disc, yet its light
  // must stay for blended drawing.
  struct Case {
    TextureArray array;
    int index;
    int x, y;  // texel
  };
  const Case cases[] = {
      {TextureArray::SoulFrames, CreatureStripFrames * StripDown, 64, 71},  // below the orb
      {TextureArray::SoulTombFrames, 0, 80, 78},                           // beside the lantern
      {TextureArray::GhostTombFrames, 0, 57, 33},                          // the wisp above the stone
      {TextureArray::PhantomTombFrames, 0, 46, 87},                        // mist at the foot
  };
  for (const Case& c : cases) {
    const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(c.array, c.index));
    ASSERT_NE(e, nullptr);
    SCOPED_TRACE(e->colour);
    Bitmap colour, alpha;
    ASSERT_TRUE(ReadBmp(DataFile(e->colour), colour));
    ASSERT_TRUE(ReadBmp(DataFile(e->alpha), alpha));
    ASSERT_TRUE(c.x < alpha.width && c.y < alpha.height);
    EXPECT_LT(alpha.at(c.x, c.y, 0), 13);
    EXPECT_GE(colour.at(c.x, c.y, 1), 13);
  }
}

TEST_F(Pictures, HorrorTombSmokeIsSparseUnblended) {
  // The dark smoke above the horror's lid cannot be light. Blended it must
  // still darken the air as a haze; unblended the alpha test (0.05) must let
  // through only scattered specks of it, not a solid plume.
  for (int frame : {0, 7, 15, 23}) {
    const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::HorrorTombFrames, frame));
    ASSERT_NE(e, nullptr);
    SCOPED_TRACE(e->alpha);
    Bitmap alpha;
    ASSERT_TRUE(ReadBmp(DataFile(e->alpha), alpha));
    ASSERT_EQ(alpha.width, 128);
    auto shown = [&](int x, int y) { return alpha.at(x, y, 0) >= 13; };
    int total = 0, specks = 0, packed = 0;
    const int left = 40, right = 90, lid = 54;  // texels of the air above the lid
    for (int y = 1; y < lid; ++y) {
      for (int x = left; x < right; ++x) {
        total += alpha.at(x, y, 0);
        if (!shown(x, y)) continue;
        ++specks;
        if (shown(x - 1, y) && shown(x + 1, y) && shown(x, y - 1) && shown(x, y + 1)) ++packed;
      }
    }
    EXPECT_GE(total, 2 * (right - left) * (lid - 1));
    EXPECT_GE(specks, 10);
    EXPECT_LT(4 * packed, specks);
  }
}

// The lowest row of a sprite that is at least half opaque, in sprite units.
double FootOf(const std::string& alphaPath) {
  Bitmap alpha;
  if (!ReadBmp(DataFile(alphaPath), alpha)) return -1;
  for (int y = alpha.height - 1; y >= 0; --y)
    for (int x = 0; x < alpha.width; ++x)
      if (alpha.at(x, y, 0) >= 128) return (y + 1) * 100.0 / alpha.height;
  return -1;
}

TEST_F(Pictures, StandingSpritesRestOnTheFootPoint) {
  // A sprite is drawn so that its point 70 from the top is the actor's feet.
  for (int d = 0; d < 4; ++d) {
    for (int frame : {0, 4, 9, 20, 30}) {
      const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::PlayerFrames, 41 * d + frame));
      ASSERT_NE(e, nullptr);
      EXPECT_NEAR(FootOf(e->alpha), 71, 2.5) << e->alpha;
    }
    for (int frame : {0, 25, 30}) {
      const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::DogFrames, 31 * d + frame));
      ASSERT_NE(e, nullptr);
      EXPECT_NEAR(FootOf(e->alpha), 71, 2.5) << e->alpha;
    }
  }
  for (int g = 0; g < 35; ++g) {
    const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::GraveTextures, g));
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(FootOf(e->alpha), 71, 2.5) << e->alpha;
  }
}

}  // namespace
