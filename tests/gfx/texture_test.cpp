/*
 * Checks loading and drawing of textures through what the draw recorder captures. Each test writes
 * small bitmaps, loads them with LoadTexture and compares the recorded uploads, quads and
 * deletions with values worked out from the pixels. Loading also numbers each texture in a global
 * registry, and drawing depends on a global setting, so both are put back around every test.
 */
#include <gtest/gtest.h>

#include "../support/bmp_file.h"
#include "../support/temp_dir.h"
#include "core/settings.h"
#include "gfx/texture.h"
#include "testkit/draw_recorder.h"

namespace {

using Op = DrawRecorder::Op;

// TextureCount, TextureRegistry and Settings are globals, so a test that leaves them changed would
// shift the numbers or drawing mode seen by the next. The reset before each test makes the first
// load number 0.
class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTextureRegistry();
    Settings.smoothGraphics = 1;
  }
  void TearDown() override {
    Settings.smoothGraphics = 1;
    ResetTextureRegistry();
  }
  TempWorkDir dir;
  ScopedDrawRecorder draw;
};

TEST_F(TextureTest, NumbersFollowLoadOrderEvenWhenFilesAreMissing) {
  testbmp::Write("Data/a.bmp", testbmp::Solid(4, 4, 0xFF0000));
  testbmp::Write("Data/c.bmp", testbmp::Solid(4, 4, 0x00FF00));
  Texture a, missing, c, noPartner;
  EXPECT_TRUE(LoadTexture("Data\\a.bmp", a, ""));
  // A failed load still takes a number and a registry slot; otherwise c would become 1 instead of
  // 2 and later numbers would depend on which files exist.
  EXPECT_FALSE(LoadTexture("Data\\b.bmp", missing, ""));
  EXPECT_TRUE(LoadTexture("Data\\c.bmp", c, ""));
  // A missing alpha partner: nothing uploaded, but the texture still counts as one with alpha.
  EXPECT_FALSE(LoadTexture("Data\\c.bmp", noPartner, "Data\\c_alpha.bmp"));

  EXPECT_EQ(TextureCount, 4);
  EXPECT_EQ(a.number, 0);
  EXPECT_EQ(missing.number, 1);
  EXPECT_EQ(c.number, 2);
  EXPECT_EQ(noPartner.number, 3);
  // The registry holds the address of the caller's object, not a copy, so a Texture must stay
  // where it is while registered.
  EXPECT_EQ(TextureRegistry[1], &missing);
  EXPECT_EQ(TextureRegistry[2], &c);
  EXPECT_EQ(missing.glName, 0u);
  EXPECT_EQ(noPartner.glName, 0u);
  EXPECT_TRUE(noPartner.hasAlpha);
  EXPECT_NE(a.glName, 0u);
  EXPECT_NE(c.glName, a.glName);
  EXPECT_EQ(draw->Of(Op::Upload).size(), 2u);

  // A texture with glName 0 draws nothing: no quad is recorded, rather than one with no texture
  // bound.
  DrawTexture(missing, 0, 0, 10, 10);
  DrawTexture(noPartner, 0, 0, 10, 10);
  EXPECT_TRUE(draw->Of(Op::TexturedQuad).empty());
}

TEST_F(TextureTest, AlphaComesFromTheRedOfThePartner) {
  testbmp::Write("Data/s.bmp", testbmp::Make24(2, 1, [](int x, int) { return x ? 0xFFFFFFu : 0x0A1420u; }));
  // The partner's reds are C0 and 40. The second pixel's green is FF, so reading the wrong channel
  // would show. Pixel 0 therefore uploads as 0A 14 20 C0.
  testbmp::Write("Data/s_a.bmp", testbmp::Make24(2, 1, [](int x, int) { return x ? 0x40FF00u : 0xC00000u; }));
  Texture separate, own;
  ASSERT_TRUE(LoadTexture("Data\\s.bmp", separate, "Data\\s_a.bmp"));
  ASSERT_TRUE(LoadTexture("Data\\s.bmp", own, "Data\\s.bmp"));
  auto uploads = draw->Of(Op::Upload);
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_TRUE(uploads[0].rgba);
  EXPECT_EQ(uploads[0].pixels, (std::vector<uint8_t>{0x0A, 0x14, 0x20, 0xC0, 0xFF, 0xFF, 0xFF, 0x40}));
  // Its own colour file as alpha: white opaque, dark nearly transparent.
  EXPECT_EQ(uploads[1].pixels, (std::vector<uint8_t>{0x0A, 0x14, 0x20, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(TextureTest, OpaquePicturesUploadTheirRgbAsRead) {
  // The value lands in the blue byte and is at most 2 * 50 + 1 = 101, so it never spills into
  // green. At x = 0 it equals the row number, which tells the rows apart.
  testbmp::Write("Data/o.bmp", testbmp::Make24(3, 2, [](int x, int y) { return uint32_t(x * 50 + y); }));
  Texture t;
  ASSERT_TRUE(LoadTexture("Data\\o.bmp", t, ""));
  EXPECT_FALSE(t.hasAlpha);
  auto upload = draw->Of(Op::Upload).at(0);
  EXPECT_FALSE(upload.rgba);
  EXPECT_EQ(upload.width, 3u);
  EXPECT_EQ(upload.height, 2u);
  // Bottom row (y = 1) first.
  EXPECT_EQ(upload.pixels[2], 1);
  // Counting three bytes a pixel and no row padding, the second uploaded row starts at byte 9, and
  // byte 11 is the blue of its first pixel, from row y = 0.
  EXPECT_EQ(upload.pixels[3 * 3 + 2], 0);
}

// Colour and alpha must have the same size, and a pair has a size limit that an opaque picture
// does not share: 1024 x 512 fails with alpha but loads without. Only that opaque load uploads.
TEST_F(TextureTest, PairsThatCannotBePackedAreNotUploaded) {
  testbmp::Write("Data/small.bmp", testbmp::Solid(4, 4, 0xFFFFFF));
  testbmp::Write("Data/other.bmp", testbmp::Solid(8, 4, 0xFFFFFF));
  testbmp::Write("Data/big.bmp", testbmp::Solid(1024, 512, 0xFFFFFF));
  Texture mismatched, tooLarge, largeOpaque;
  EXPECT_FALSE(LoadTexture("Data\\small.bmp", mismatched, "Data\\other.bmp"));
  EXPECT_FALSE(LoadTexture("Data\\big.bmp", tooLarge, "Data\\big.bmp"));
  EXPECT_TRUE(LoadTexture("Data\\big.bmp", largeOpaque, ""));
  EXPECT_EQ(mismatched.glName, 0u);
  EXPECT_EQ(tooLarge.glName, 0u);
  EXPECT_EQ(draw->Of(Op::Upload).size(), 1u);
}

TEST_F(TextureTest, PacksIntoTheStagingBufferWhileLoadingRuns) {
  testbmp::Write("Data/p.bmp", testbmp::Solid(2, 2, 0x804020));
  std::vector<uint8_t> staging(PixelStagingBytes, 0xEE);
  PixelStaging = staging.data();
  Texture t;
  bool loaded = LoadTexture("Data\\p.bmp", t, "Data\\p.bmp");
  // Cleared before the assertion, because a failing ASSERT_TRUE leaves the test at once and the
  // global would then point into a destroyed vector.
  PixelStaging = nullptr;
  ASSERT_TRUE(loaded);
  EXPECT_EQ(staging[0], 0x80);
  EXPECT_EQ(staging[3], 0x80);
  // 2 x 2 pixels at four bytes fill bytes 0 to 15, so byte 16 must still hold the filler.
  EXPECT_EQ(staging[16], 0xEE);
}

TEST_F(TextureTest, DrawingModeFollowsAlphaAndSmoothGraphics) {
  testbmp::Write("Data/t.bmp", testbmp::Solid(4, 4, 0xFFFFFF));
  Texture withAlpha, opaque;
  LoadTexture("Data\\t.bmp", withAlpha, "Data\\t.bmp");
  LoadTexture("Data\\t.bmp", opaque, "");

  DrawTexture(withAlpha, 10, 20, 30, 40);
  DrawTexture(opaque, 0, 0, 1, 1);
  // Changed after loading, so the mode has to be chosen at each draw, not fixed when the texture
  // is loaded.
  Settings.smoothGraphics = 0;
  DrawTexture(withAlpha, 0, 0, 1, 1);
  DrawTexture(opaque, 0, 0, 1, 1);

  auto quads = draw->Of(Op::TexturedQuad);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].xy, (std::vector<float>{10, 20, 30, 40}));
  EXPECT_TRUE(quads[0].state.blending);
  EXPECT_TRUE(quads[0].state.smooth);
  EXPECT_TRUE(quads[0].state.texturing);
  EXPECT_EQ(quads[0].state.boundTexture, withAlpha.glName);
  EXPECT_FALSE(quads[1].state.blending);  // opaque after a blended draw
  EXPECT_FALSE(quads[1].state.alphaTest);
  EXPECT_EQ(quads[1].state.boundTexture, opaque.glName);
  EXPECT_FALSE(quads[2].state.blending);  // cut out by the alpha test instead
  EXPECT_TRUE(quads[2].state.alphaTest);
  EXPECT_FALSE(quads[2].state.smooth);
  EXPECT_FALSE(quads[3].state.alphaTest);
  // Two draws run with smoothing off, yet the count stays at one for the whole sequence.
  EXPECT_EQ(draw->fastHints, 1);
}

TEST_F(TextureTest, QuadsCoverOnlyThePicturesContent) {
  // 10 x 8, rows counted from the top; stored rows run bottom first, so v
  // counts from the bottom row.
  testbmp::Write("Data/c.bmp", testbmp::Make24(10, 8, [](int x, int y) { return x == 2 && y == 1 ? 0x010000u : 0u; }));
  testbmp::Write("Data/a.bmp", testbmp::Make24(10, 8, [](int x, int y) {
                   return x >= 4 && x <= 6 && y >= 3 && y <= 5 ? 0xFF0000u : 0u;
                 }));
  testbmp::Write("Data/zero.bmp", testbmp::Solid(10, 8, 0));
  testbmp::Write("Data/full.bmp", testbmp::Solid(10, 8, 0xFFFFFF));
  struct Case {
    const char* colour;
    const char* alpha;
    TexturePart part;
  };
  // Parts are u0, v0, u1, v1. In the first case columns 2 to 6 give u from (2 - 1) / 10 = 0.1 to
  // (6 + 2) / 10 = 0.8, and rows 2 to 6 give v from 1 / 8 to 8 / 8. A full picture stays within 0
  // to 1 despite the extra texel, and one with neither light nor alpha gets an empty part.
  const Case cases[] = {
      // Alpha in columns 4..6, rows 2..4 from the bottom, plus light without
      // alpha at column 2, row 6: grown by a texel each side.
      {"Data\\c.bmp", "Data\\a.bmp", {0.1f, 0.125f, 0.8f, 1}},
      {"Data\\zero.bmp", "Data\\a.bmp", {0.3f, 0.125f, 0.8f, 0.75f}},
      {"Data\\full.bmp", "Data\\full.bmp", {0, 0, 1, 1}},
      {"Data\\full.bmp", "", {0, 0, 1, 1}},  // opaque pictures fill their quad
      {"Data\\zero.bmp", "Data\\zero.bmp", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colour) + " + " + c.alpha);
    Texture t;
    ASSERT_TRUE(LoadTexture(c.colour, t, c.alpha));
    DrawTexture(t, 1, 2, 3, 4);
    // The recorder keeps the quads of earlier cases, so the last one belongs to this case. Even
    // the empty picture records a quad.
    const DrawRecorder::Call quad = draw->Of(Op::TexturedQuad).back();
    EXPECT_EQ(quad.xy, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(quad.part.u0, c.part.u0);
    EXPECT_FLOAT_EQ(quad.part.v0, c.part.v0);
    EXPECT_FLOAT_EQ(quad.part.u1, c.part.u1);
    EXPECT_FLOAT_EQ(quad.part.v1, c.part.v1);
  }
}

TEST_F(TextureTest, RegistryStopsAtItsSizeButNumbersGoOn) {
  // Moves the count to the last slot without loading that many files. The first load fills the
  // slot; the second gets number MaxTextures but no entry, so TextureCount alone is no bound for
  // walking the registry.
  TextureCount = MaxTextures - 1;
  Texture last, beyond;
  LoadTexture("Data\\none.bmp", last, "");
  LoadTexture("Data\\none.bmp", beyond, "");
  EXPECT_EQ(TextureRegistry[MaxTextures - 1], &last);
  EXPECT_EQ(beyond.number, MaxTextures);
  EXPECT_EQ(TextureCount, MaxTextures + 1);
}

TEST_F(TextureTest, DestroyedTexturesDeleteTheirNames) {
  testbmp::Write("Data/t.bmp", testbmp::Solid(4, 4, 0xFFFFFF));
  uint32_t name;
  {
    Texture t, empty;
    LoadTexture("Data\\t.bmp", t, "");
    name = t.glName;
  }
  // The name was copied before the scope closed. Only one deletion is expected: the texture that
  // was never loaded has no name to delete.
  EXPECT_EQ(draw->deleted, (std::vector<uint32_t>{name}));
}

}  // namespace
