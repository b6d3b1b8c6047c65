#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gfx/catalogue.h"
#include "gfx/font_metrics.h"
#include "gfx/hud_layout.h"
#include "gfx/menu_layout.h"

namespace {

namespace fs = std::filesystem;

// A data file of the Russian set, or of the English overlay beside it.
fs::path DataFile(const std::string& gamePath, bool english = false) {
  std::string rest = gamePath.substr(std::string("Data\\").size());
  std::replace(rest.begin(), rest.end(), '\\', '/');
  return fs::path(ZEZAD_BINARY_DIR) / "Data" / (english ? "en/" + rest : rest);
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
    case TextureArray::PhantomTombFrames: return true;
    default: return false;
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
      {TextureArray::SoulTombFrames, 0, 80, 78},                            // beside the lantern
      {TextureArray::GhostTombFrames, 0, 57, 33},                           // the wisp above the stone
      {TextureArray::PhantomTombFrames, 0, 46, 87},                         // mist at the foot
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

// ---------------------------------------------------------------- menus and panels

// A picture shown over a rectangle of the screen, read in screen units.
struct Shown {
  Bitmap bmp;
  double unitsW = 0, unitsH = 0;  // the drawing space the picture fills
  // Texel value (red, the alpha of white-on-black pictures) at a point given
  // in the picture's own units.
  int at(double x, double y) const {
    int px = static_cast<int>(x * bmp.width / unitsW), py = static_cast<int>(y * bmp.height / unitsH);
    if (px < 0 || py < 0 || px >= bmp.width || py >= bmp.height) return 0;
    return bmp.at(px, py, 0);
  }
  // Whether any texel of the box (picture units) is at least `level`.
  bool anyLit(double x0, double y0, double x1, double y1, int level = 40) const {
    for (int py = static_cast<int>(y0 * bmp.height / unitsH); py < y1 * bmp.height / unitsH && py < bmp.height; ++py)
      for (int px = static_cast<int>(x0 * bmp.width / unitsW); px < x1 * bmp.width / unitsW && px < bmp.width; ++px)
        if (px >= 0 && py >= 0 && bmp.at(px, py, 0) >= level) return true;
    return false;
  }
};

Shown Menu(int index, double unitsW, double unitsH, bool english = false) {
  const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::MenuTextures, index));
  Shown shown;
  shown.unitsW = unitsW;
  shown.unitsH = unitsH;
  if (e == nullptr || !ReadBmp(DataFile(e->colour, english), shown.bmp)) ADD_FAILURE() << "menu picture " << index;
  return shown;
}

TEST_F(Pictures, TrainingPanelFrameStaysOnTheScreen) {
  // The first training panel is drawn at (50, -50, 250, 300): its top 50
  // units lie above the screen, so nothing may be drawn there, and its frame
  // must run along the visible top.
  for (bool english : {false, true}) {
    const Shown panel = Menu(9, 250, 300, english);
    EXPECT_FALSE(panel.anyLit(0, 0, 250, 50, 1));
    EXPECT_TRUE(panel.anyLit(40, 50, 210, 58));
  }
}

TEST_F(Pictures, BackButtonStaysInsideThePanelFrame) {
  // Overlays lie over the menu panel, whose inner frame line runs at x 387
  // and whose corner stone reaches down to y 15; the back button keeps clear.
  for (int overlay : {15, 16, 17, 18, 19}) {
    for (bool english : {false, true}) {
      SCOPED_TRACE(overlay);
      const Shown shown = Menu(overlay, 400, 400, english);
      EXPECT_FALSE(shown.anyLit(384, 0, 400, 50));
      EXPECT_FALSE(shown.anyLit(320, 0, 400, 16));
      EXPECT_TRUE(shown.anyLit(320, 16, 384, 50));
    }
  }
}

TEST_F(Pictures, EmptyMedalPlaceIsCoveredByAnEarnedMedal) {
  // The game menu draws a chapter's medal at (300, 150 + 50 c, 45, 45) of
  // its overlay; whatever the overlay shows there must lie under the
  // medal's opaque part, so that an earned medal hides the empty place.
  const Shown menu = Menu(17, 400, 400);
  const CatalogueEntry* medal = CatalogueEntryAt(CatalogueNumber(TextureArray::MenuTextures, 27));
  ASSERT_NE(medal, nullptr);
  Shown alpha;
  alpha.unitsW = alpha.unitsH = 45;
  ASSERT_TRUE(ReadBmp(DataFile(medal->alpha), alpha.bmp));
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    const double top = 150 + 50 * c;
    int placeTexels = 0, uncovered = 0;
    for (double y = top; y < top + 45; y += 0.5)
      for (double x = 300; x < 345; x += 0.5) {
        if (menu.at(x, y) < 40) continue;
        ++placeTexels;
        if (alpha.at(x - 300, y - top) < 250) ++uncovered;
      }
    EXPECT_GT(placeTexels, 20);
    EXPECT_EQ(uncovered, 0);
  }
}

TEST_F(Pictures, PauseMarkStandsWhereThePulsesKeepClear) {
  // Both heads-up panels (100 x 50) show their pause mark in its place, with
  // nothing else lit close round it.
  struct Panel {
    int index;
    bool english;
  };
  for (const Panel& p : {Panel{7, false}, Panel{8, false}, Panel{8, true}}) {
    SCOPED_TRACE(p.index);
    const Shown panel = Menu(p.index, 100, 50, p.english);
    const HudBox m = PauseMark;
    EXPECT_TRUE(panel.anyLit(m.left, m.top, m.left + 2, m.bottom));
    EXPECT_TRUE(panel.anyLit(m.right - 2, m.top, m.right, m.bottom));
    EXPECT_FALSE(panel.anyLit(m.left - 5, m.top - 4, m.left - 1, m.bottom + 4));
    EXPECT_FALSE(panel.anyLit(m.right + 1, m.top - 4, m.right + 4, m.bottom + 4));
    EXPECT_FALSE(panel.anyLit(m.left, m.top - 5, m.right, m.top - 1));
    EXPECT_FALSE(panel.anyLit(m.left, m.bottom + 1, m.right, m.bottom + 5));
  }
}

TEST_F(Pictures, MainMenuItemsKeepAMarginInsideTheirPlaque) {
  // The items stand on the plaque in the main menu's bottom-right quarter
  // (screen 400..800 x 300..600). Their light words (red above 140; the
  // plaque's fill and frame stay far below) keep the margin from its sides,
  // less the few units of their anti-aliased outline.
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    const Shown quarter = Menu(3, 400, 300, english);
    auto lit = [&](double x0, double y0, double x1, double y1, int level) {
      return quarter.anyLit(x0 - 400, y0 - 300, x1 - 400, y1 - 300, level);
    };
    const double clear = MainPlaqueMargin - 3;
    for (const MenuPlace& item : {MainGameItem, MainOptionsItem, MainExitItem}) {
      SCOPED_TRACE(item.top);
      EXPECT_TRUE(lit(MainPlaque.left + clear, item.top, MainPlaque.right - clear, item.bottom, 140));
      EXPECT_FALSE(lit(MainPlaque.left, item.top, MainPlaque.left + clear, item.bottom, 140));
      EXPECT_FALSE(lit(MainPlaque.right - clear, item.top, MainPlaque.right, item.bottom, 140));
    }
    // The plaque's frame is where the layout says.
    const double middle = CentreY(MainPlaque);
    EXPECT_TRUE(lit(MainPlaque.left - 1, middle, MainPlaque.left + 1, middle + 1, 50));
    EXPECT_TRUE(lit(MainPlaque.right - 1, middle, MainPlaque.right + 1, middle + 1, 50));
  }
}

// The mean x of the lit texels in a band of a picture.
double LitCentre(const Shown& shown, double y0, double y1) {
  double sum = 0, count = 0;
  for (double y = y0; y < y1; y += 0.5)
    for (double x = 0; x < shown.unitsW; x += 0.5)
      if (shown.at(x, y) >= 40) sum += x, count += 1;
  return count ? sum / count : -1;
}

// The options' further pages, over the panel's 400 x 400 overlay: a word
// of a setting keeps clear of the label or word before it, up to its column's
// mark, and no words run onto the faint cross at the panel's foot (x 190 to
// 210, y 356 to 384).
TEST_F(Pictures, OptionPagesKeepTheirWordsApartAndOffThePanelsCross) {
  const struct {
    MenuPlace row;
    int words;
  } rows[] = {{LanguageRow, 2}, {DisplayRow, 2}, {AspectRow, 3}, {CaptionsRow, 2}};
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    for (int page = 0; page < 2; ++page) {
      const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::OptionTextures, page));
      ASSERT_NE(e, nullptr);
      Shown shown;
      shown.unitsW = shown.unitsH = OverlaySize;
      ASSERT_TRUE(ReadBmp(DataFile(e->colour, english), shown.bmp)) << e->colour;
      EXPECT_FALSE(shown.anyLit(185, 352, 216, 390)) << "page " << page;
      if (page != 0) continue;
      for (const auto& r : rows) {
        for (int word = 0; word < r.words; ++word) {
          const double left = SettingColumnLeft(r.words, word);
          EXPECT_FALSE(shown.anyLit(left - 5, CentreY(r.row) - 10, left + 1, CentreY(r.row) + 10))
              << "row at " << r.row.top << ", word " << word;
        }
      }
    }
  }
}

TEST_F(Pictures, ChapterResultIsLaidOutAroundTheMedalAndNumbers) {
  // The result screen draws the medal at 100..250 x 150..300 of the pass
  // picture and the two numbers one under the other. Titles and laurels
  // centre on the medal; each number's place is empty and framed, the two
  // frames in one column, each label ending just left of its number.
  const double axis = ResultAxisX - OverlayLeft, left = ResultDigitX - OverlayLeft;
  for (int chapter = 0; chapter < 3; ++chapter) {
    for (bool english : {false, true}) {
      SCOPED_TRACE(chapter);
      const Shown pass = Menu(24 + chapter, 400, 400, english);
      EXPECT_NEAR(LitCentre(pass, 20, 140), axis, 4);
      EXPECT_NEAR(LitCentre(pass, 140, 300), axis, 2);
      for (float digitY : {ResultWaterDigitY, ResultBestDigitY}) {
        const double top = digitY - OverlayTop;
        SCOPED_TRACE(top);
        EXPECT_FALSE(pass.anyLit(left + 2, top + 2, left + ResultDigitW - 3, top + ResultDigitH - 2));
        EXPECT_TRUE(pass.anyLit(left - 4, top, left + 2, top + ResultDigitH));
        EXPECT_TRUE(pass.anyLit(left + ResultDigitW - 4, top, left + ResultDigitW + 2, top + ResultDigitH));
        EXPECT_TRUE(pass.anyLit(left - 60, top + 10, left - 8, top + 27));
        EXPECT_FALSE(pass.anyLit(left - 7, top + 5, left - 3, top + ResultDigitH - 5));
      }
    }
  }
}

TEST_F(Pictures, LevelLabelKeepsItsMarginFromTheEdgeAndTheDigits) {
  // The right heads-up panel's label (lit above 170; the frame and the pause
  // mark stay below) stands between the panel's left edge and the level's
  // digits, keeping the margin from both, in both languages.
  const double left = 1 + HudLabelMargin, right = HudLevelDigitsLeft - HudLabelMargin;
  for (int index : {8, 23}) {
    for (bool english : {false, true}) {
      SCOPED_TRACE(index);
      SCOPED_TRACE(english);
      const Shown panel = Menu(index, 100, 50, english);
      EXPECT_TRUE(panel.anyLit(left, 8, right, 30, 170));
      EXPECT_FALSE(panel.anyLit(0, 0, left - 1.5, 40, 170));
      EXPECT_FALSE(panel.anyLit(right + 1.5, 0, 100, 40, 170));
    }
  }
}

TEST_F(Pictures, GraphicsChoicesHaveRoundButtons) {
  // The options screen marks the chosen mode at (270, 375) or (270, 425):
  // overlay (70, 275) and (70, 325). Each sits in an empty round button.
  for (bool english : {false, true}) {
    const Shown options = Menu(18, 400, 400, english);
    for (double y : {275.0, 325.0}) {
      SCOPED_TRACE(y);
      EXPECT_FALSE(options.anyLit(66, y - 4, 74, y + 4));
      for (double a = 0; a < 6.28; a += 0.5) EXPECT_GE(options.at(70 + 9 * std::cos(a), y + 9 * std::sin(a)), 40) << a;
    }
    // Their notes end inside the panel's inner frame line at x 387.
    EXPECT_FALSE(options.anyLit(384, 250, 400, 350));
  }
}

TEST_F(Pictures, HoverGlowLightsMostOfItsRectangle) {
  // Stretched over a menu item, the glow must light the item clearly, not
  // only a spot at its middle: at least half strength over the inner half of
  // its radius and a quarter out to 70 per cent.
  const CatalogueEntry* e = CatalogueEntryAt(CatalogueNumber(TextureArray::BlurTexture, 0));
  ASSERT_NE(e, nullptr);
  Shown blur;
  blur.unitsW = blur.unitsH = 100;
  ASSERT_TRUE(ReadBmp(DataFile(e->colour), blur.bmp));
  for (double a = 0; a < 6.28; a += 0.4) {
    EXPECT_GE(blur.at(50 + 25 * std::cos(a), 50 + 25 * std::sin(a)), 128) << a;
    EXPECT_GE(blur.at(50 + 35 * std::cos(a), 50 + 35 * std::sin(a)), 64) << a;
  }
}

// ---------------------------------------------------------------- the font

TEST_F(Pictures, FontAtlasHoldsEveryGlyphItsMetricsName) {
  Bitmap atlas;
  ASSERT_TRUE(ReadBmp(DataFile(FontAtlasFile), atlas));
  FILE* f = std::fopen(DataFile(FontMetricsFile).c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::string text(65536, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  FontMetrics metrics;
  ASSERT_TRUE(ParseFontMetrics(text, metrics));
  EXPECT_EQ(metrics.atlasWidth, atlas.width);
  EXPECT_EQ(metrics.atlasHeight, atlas.height);
  EXPECT_TRUE(PowerOfTwo(atlas.width) && PowerOfTwo(atlas.height));

  std::u32string wanted = U"«»—–…×№°·Ёё";
  for (char32_t c = 0x20; c <= 0x7E; ++c) wanted += c;
  for (char32_t c = U'А'; c <= U'я'; ++c) wanted += c;
  for (char32_t c : wanted) EXPECT_NE(FindGlyph(metrics, c), nullptr) << uint32_t(c);

  // Every glyph but the space has ink inside its rectangle and none on its
  // rim; and nothing lies outside the rectangles.
  std::vector<bool> owned(size_t(atlas.width) * atlas.height);
  for (const FontGlyph& g : metrics.glyphs) {
    if (g.code == U' ') continue;
    SCOPED_TRACE(uint32_t(g.code));
    int ink = 0, rim = 0;
    for (int y = g.y; y < g.y + g.height; ++y)
      for (int x = g.x; x < g.x + g.width; ++x) {
        owned[size_t(y) * atlas.width + x] = true;
        const bool edge = x == g.x || y == g.y || x == g.x + g.width - 1 || y == g.y + g.height - 1;
        (edge ? rim : ink) += atlas.at(x, y, 0) > 0;
      }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(rim, 0);
  }
  int stray = 0;
  for (int y = 0; y < atlas.height; ++y)
    for (int x = 0; x < atlas.width; ++x) stray += !owned[size_t(y) * atlas.width + x] && atlas.at(x, y, 0) > 0;
  EXPECT_EQ(stray, 0);
}

// ---------------------------------------------------------------- English

// Menu pictures without a word on them; every other one has an English copy.
bool Wordless(int index) {
  switch (index) {
    case 0:  // the menu background's quarters without text
    case 2:
    case 4:   // the menu ghost
    case 6:   // the fright screen
    case 7:   // the left heads-up panel: a heart and a drop
    case 13:  // the menu foreground
    case 14:  // the menu panel
    case 27:  // medals
    case 28:
    case 29: return true;
    default: return false;
  }
}

// The menu pictures with words, and every picture of the options' further
// pages and the training panels drawn without key names.
bool HasWords(const CatalogueEntry& e) {
  return (e.array == TextureArray::MenuTextures && !Wordless(e.index)) || e.array == TextureArray::OptionTextures;
}

TEST_F(Pictures, EveryPictureWithTextHasAnEnglishCopy) {
  for (const CatalogueEntry& e : Catalogue()) {
    if (!HasWords(e)) continue;
    SCOPED_TRACE(e.colour);
    Bitmap russian, english;
    ASSERT_TRUE(ReadBmp(DataFile(e.colour), russian));
    ASSERT_TRUE(ReadBmp(DataFile(e.colour, true), english));
    EXPECT_EQ(english.width, russian.width);
    EXPECT_EQ(english.height, russian.height);
    EXPECT_NE(english.rgb, russian.rgb);
    if (!e.alpha.empty() && e.alpha != e.colour) {
      EXPECT_TRUE(fs::exists(DataFile(e.alpha, true)));
    }
  }
  // Nothing else is copied: pictures without words are shared.
  for (const CatalogueEntry& e : Catalogue()) {
    if (!HasWords(e)) {
      EXPECT_FALSE(fs::exists(DataFile(e.colour, true))) << e.colour;
    }
  }
}

}  // namespace
