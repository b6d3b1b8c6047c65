/*
 * Follows text from bytes to quads: UTF-8 decoding, parsing of the metrics file, widths and glyph
 * placement, then loading the font from disk. No OpenGL is needed, because a recorder stands in as
 * the draw backend and keeps each call with the state it was made in. The font lives in the
 * globals Font and FontAtlas, which the fixtures clear after each test so that none sees another's
 * font.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "../support/bmp_file.h"
#include "../support/temp_dir.h"
#include "core/settings.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/utf8.h"
#include "testkit/draw_recorder.h"

namespace {

using Op = DrawRecorder::Op;

// A glyph line gives code point, atlas x and y, width, height, left bearing, rise above the
// baseline, and advance in 64ths of a texel: 1024 is 16 texels. The line entry gives height, then
// ascent. The refusal cases append to this text, so it has to end in a newline.
const char* const GoodMetrics =
    "zezad-font 1\n"
    "atlas 64 32\n"
    "line 20 16\n"
    "glyph 32 0 0 0 0 0 0 320\n"
    "glyph 63 0 0 8 16 1 15 640\n"
    "glyph 65 10 0 12 16 0 15 768\n"
    "glyph 1046 30 4 16 16 -1 15 1024\n";

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> codes;
  // NextCodePoint moves pos itself; the loop ends only because a bad byte is stepped over too.
  for (size_t pos = 0; pos < text.size();) codes.push_back(NextCodePoint(text, pos));
  return codes;
}

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
  constexpr char32_t R = ReplacementCharacter;
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> codes;
  };
  // A broken sequence gives one replacement for each of its bytes, not one for the whole: E2 80
  // before z gives two, and the surrogate's ED A0 80 gives three. The byte after the break is read
  // afresh, so z survives. The text with a nul needs its length spelled out, or the string would
  // end at the nul.
  const std::vector<Case> cases = {
      {"ascii", "Ok!", {'O', 'k', '!'}},
      {"two bytes", "Жё", {0x416, 0x451}},
      {"three bytes", "№…", {0x2116, 0x2026}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"stray continuation", "a\x80z", {'a', R, 'z'}},
      {"cut short at the end", "a\xD0", {'a', R}},
      {"cut short before ascii", "\xE2\x80z", {R, R, 'z'}},
      {"overlong slash", "\xC0\xAF", {R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"bytes no sequence starts with", "\xFF\xFE", {R, R}},
      {"nul kept", std::string("a\0b", 3), {'a', 0, 'b'}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.codes) << c.name;
}

TEST(FontMetricsFile, ReadsAGoodFile) {
  FontMetrics m;
  ASSERT_TRUE(ParseFontMetrics(GoodMetrics, m));
  EXPECT_EQ(m.atlasWidth, 64);
  EXPECT_EQ(m.atlasHeight, 32);
  EXPECT_EQ(m.lineHeight, 20);
  EXPECT_EQ(m.ascent, 16);
  ASSERT_EQ(m.glyphs.size(), 4u);
  const FontGlyph* zhe = FindGlyph(m, 0x416);
  ASSERT_NE(zhe, nullptr);
  EXPECT_EQ(zhe->x, 30);
  EXPECT_EQ(zhe->y, 4);
  EXPECT_EQ(zhe->left, -1);
  EXPECT_EQ(zhe->rise, 15);
  EXPECT_EQ(zhe->advance64, 1024);
  EXPECT_EQ(FindGlyph(m, 'B'), nullptr);
  // Carriage returns, blank lines and glyphs in any order read the same.
  FontMetrics crlf;
  ASSERT_TRUE(
      ParseFontMetrics("zezad-font 1\r\n\r\natlas 64 32\r\nline 20 16\r\nglyph 66 0 0 1 1 0 0 64\r\n"
                       "glyph 65 0 0 1 1 0 0 64\r\n",
                       crlf));
  ASSERT_EQ(crlf.glyphs.size(), 2u);
  // B stands first in the text, yet A is first here: glyphs are kept in order of code point.
  EXPECT_EQ(crlf.glyphs[0].code, U'A');
}

TEST(FontMetricsFile, RefusesBadAndTruncatedFiles) {
  const std::string good = GoodMetrics;
  struct Case {
    const char* name;
    std::string text;
  };
  // Several cases sit just past a limit: 20 + 13 is 33 in an atlas 32 high, 1114112 is one more
  // than U+10FFFF, and an ascent of 21 exceeds a line of 20. Cutting six characters off the good
  // text removes the last advance with its space and newline, which leaves a glyph one field
  // short.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"header only", "zezad-font 1\n"},
      {"cut before the line", good.substr(0, good.find("line"))},
      {"cut inside a glyph", good.substr(0, good.size() - 6)},
      {"another version", "zezad-font 2\natlas 64 32\nline 20 16\n"},
      {"another format", "BM\x36\x00\x00\x00\natlas 64 32\nline 20 16\n"},
      {"glyph right of the atlas", good + "glyph 66 60 0 8 8 0 0 64\n"},
      {"glyph below the atlas", good + "glyph 66 0 20 8 13 0 0 64\n"},
      {"negative size", good + "glyph 66 0 0 -1 8 0 0 64\n"},
      {"huge number", good + "glyph 66 0 0 8 8 0 0 99999999999999999999\n"},
      {"code point out of range", good + "glyph 1114112 0 0 1 1 0 0 64\n"},
      {"duplicate code point", good + "glyph 65 0 0 1 1 0 0 64\n"},
      {"missing field", good + "glyph 66 0 0 1 1 0 0\n"},
      {"extra field", good + "glyph 66 0 0 1 1 0 0 64 1\n"},
      {"many extra fields", good + "glyph 66 0 0 1 1 0 0 64 1 2 3 4 5 6\n"},
      {"not a number", good + "glyph 66 0 0 1 x 0 0 64\n"},
      {"number with junk", good + "glyph 66 0 0 1 1z 0 0 64\n"},
      {"unknown line", good + "kerning 65 66 -3\n"},
      {"ascent below the line", "zezad-font 1\natlas 64 32\nline 20 21\n"},
      {"line of no height", "zezad-font 1\natlas 64 32\nline 0 0\n"},
      {"atlas of no size", "zezad-font 1\natlas 0 32\nline 20 16\n"},
      {"atlas too large", "zezad-font 1\natlas 65536 32\nline 20 16\n"},
      {"lines out of order", "zezad-font 1\nline 20 16\natlas 64 32\n"},
  };
  for (const Case& c : cases) {
    FontMetrics m;
    // Starts from a value other than zero, so that the zero below proves a refusal clears the
    // metrics. The glyphs read before the bad line must go as well.
    m.lineHeight = 5;
    EXPECT_FALSE(ParseFontMetrics(c.text, m)) << c.name;
    EXPECT_EQ(m.lineHeight, 0) << c.name;
    EXPECT_TRUE(m.glyphs.empty()) << c.name;
  }
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings.smoothGraphics = 1;
    ASSERT_TRUE(ParseFontMetrics(GoodMetrics, Font));
    // Any name but zero counts as a loaded atlas; the drawing test looks for this one as the bound
    // texture.
    FontAtlas.glName = 7;
  }
  void TearDown() override {
    Font = FontMetrics{};
    FontAtlas.glName = 0;
    Settings.smoothGraphics = 1;
  }
  ScopedDrawRecorder draw;
};

TEST_F(TextTest, WidthIsTheSumOfAdvancesScaledToTheHeight) {
  // Line 20 texels: at height 40 a texel is 2 units; 'A' advances 12 texels,
  // 'Ж' 16, a space 5, '?' 10.
  EXPECT_FLOAT_EQ(TextWidth("A", 40), 24);
  EXPECT_FLOAT_EQ(TextWidth("A Ж", 40), 24 + 10 + 32);
  // At height 10 a texel is half a unit, so the advances of 12 and 16 give 6 and 8.
  EXPECT_FLOAT_EQ(TextWidth("AЖ", 10), 6 + 8);
  EXPECT_FLOAT_EQ(TextWidth("", 40), 0);
  // Missing characters and broken bytes take the question mark's width.
  EXPECT_FLOAT_EQ(TextWidth("Q", 40), 20);
  EXPECT_FLOAT_EQ(TextWidth("A\xD0", 40), 24 + 20);
  EXPECT_FLOAT_EQ(TextWidth("A", 0), 0);
  EXPECT_FLOAT_EQ(TextWidth("A", -5), 0);
  // Empty metrics have a line height of zero; the width must come out as zero, not as the result
  // of dividing by it.
  Font = FontMetrics{};
  EXPECT_FLOAT_EQ(TextWidth("A", 40), 0);
}

TEST_F(TextTest, DrawsEachGlyphsRectangleWhereThePenStands) {
  DrawText("A?Ж", 100, 50, 40, TextAlign::Centre, 1, 0.5f, 0, 0.5f);
  auto quads = draw->Of(Op::TexturedQuad);
  ASSERT_EQ(quads.size(), 3u);
  // Width 24 + 20 + 32 = 76, centred on 100; baseline at 50 + 16 * 2.
  const float left = 100 - 38, baseline = 82;
  const float penX[3] = {left, left + 24, left + 44};
  const int atlasX[3] = {10, 0, 30}, atlasY[3] = {0, 0, 4}, bearing[3] = {0, 1, -1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const DrawRecorder::Call& q = quads[i];
    ASSERT_EQ(q.xy.size(), 4u);
    // A recorded quad is x, y, width and height of the whole atlas, placed so that the glyph's
    // part of it lands at the pen. For 'Ж' the pen is at 106, the bearing takes 2 units and the
    // atlas offset 60, so the quad starts at 44.
    EXPECT_FLOAT_EQ(q.xy[2], 128);  // the whole 64 x 32 atlas at 2 units a texel
    EXPECT_FLOAT_EQ(q.xy[3], 64);
    // The glyph rectangle's corner on the field.
    EXPECT_FLOAT_EQ(q.xy[0] + 2 * atlasX[i], penX[i] + 2 * bearing[i]);
    EXPECT_FLOAT_EQ(q.xy[1] + 2 * atlasY[i], baseline - 2 * 15);
    EXPECT_FLOAT_EQ(q.part.u0, atlasX[i] / 64.0f);
    // Texture v runs upward while atlas rows count down from the top: row 4 of 32 is v 0.875.
    EXPECT_FLOAT_EQ(q.part.v1, 1 - atlasY[i] / 32.0f);
    EXPECT_TRUE(q.state.blending);
    EXPECT_FALSE(q.state.alphaTest);
    EXPECT_TRUE(q.state.smooth);
    EXPECT_TRUE(q.state.texturing);
    EXPECT_EQ(q.state.boundTexture, 7u);
    // Premultiplied, as the atlas is.
    EXPECT_FLOAT_EQ(q.state.colour[0], 0.5f);
    EXPECT_FLOAT_EQ(q.state.colour[1], 0.25f);
    EXPECT_FLOAT_EQ(q.state.colour[3], 0.5f);
  }
}

TEST_F(TextTest, AlignsByTheLineWidth) {
  struct Case {
    TextAlign align;
    float left;
  };
  for (const Case& c : {Case{TextAlign::Left, 300}, Case{TextAlign::Centre, 288}, Case{TextAlign::Right, 276}}) {
    draw->calls.clear();
    DrawText("A", 300, 0, 40, c.align, 1, 1, 1);
    auto quads = draw->Of(Op::TexturedQuad);
    ASSERT_EQ(quads.size(), 1u);
    // 'A' lies 10 texels into the atlas, so its quad starts 20 units left of the glyph. Its width
    // of 24 puts the centred line at 288 and the right-aligned one at 276.
    EXPECT_FLOAT_EQ(quads[0].xy[0] + 20, c.left);
  }
}

TEST_F(TextTest, BlendsFilteredInBothModesAndLeavesThePlayersState) {
  for (int smooth : {1, 0}) {
    SCOPED_TRACE(smooth);
    Settings.smoothGraphics = smooth;
    draw->calls.clear();
    DrawTextShadowed("AЖ", 0, 0, 20, TextAlign::Left, 1, 1, 1);
    auto quads = draw->Of(Op::TexturedQuad);
    // Two glyphs drawn twice: quads 0 and 1 are the shadow, 2 and 3 the text, so 0 and 2 are the
    // same letter.
    ASSERT_EQ(quads.size(), 4u);
    for (const auto& q : quads) {
      EXPECT_TRUE(q.state.blending);
      EXPECT_FALSE(q.state.alphaTest);
      EXPECT_TRUE(q.state.smooth);
    }
    // The shadow first, dark and below to the right.
    EXPECT_FLOAT_EQ(quads[0].state.colour[0], 0);
    EXPECT_GT(quads[0].xy[1], quads[2].xy[1]);
    // After the text the state follows the setting again: blending with smooth graphics, the alpha
    // test without.
    EXPECT_EQ(draw->state.blending, smooth != 0);
    EXPECT_EQ(draw->state.alphaTest, smooth == 0);
    EXPECT_EQ(draw->state.smooth, smooth != 0);
    EXPECT_FLOAT_EQ(draw->state.colour[3], 1);
  }
}

TEST_F(TextTest, NothingIsDrawnWithoutAFontOrHeight) {
  DrawText("A", 0, 0, 0, TextAlign::Left, 1, 1, 1);
  // Every ordered comparison with NaN is false, so a plain test for heights of zero or less would
  // let it through.
  DrawText("A", 0, 0, std::numeric_limits<float>::quiet_NaN(), TextAlign::Left, 1, 1, 1);
  // The space has an advance but an empty rectangle, so it moves the pen without a quad.
  DrawText(" ", 0, 0, 20, TextAlign::Left, 1, 1, 1);
  FontAtlas.glName = 0;
  DrawText("A", 0, 0, 20, TextAlign::Left, 1, 1, 1);
  EXPECT_TRUE(draw->Of(Op::TexturedQuad).empty());
}

class FontLoadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Font = FontMetrics{};
    FontAtlas.glName = 0;
    ResetTextureRegistry();
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before LoadFont reads it. It creates no folders: Data/Gfx must exist already.
  static void WriteMetrics(const std::string& text) { std::ofstream("Data/Gfx/font.txt", std::ios::binary) << text; }
  TempWorkDir dir;
  ScopedDrawRecorder draw;
};

TEST_F(FontLoadTest, LoadsOutsideTheNumberingAndRefusesFilesThatDisagree) {
  testbmp::Write("Data/Gfx/font.bmp", testbmp::Solid(64, 32, 0xFFFFFF));
  WriteMetrics(GoodMetrics);
  ASSERT_TRUE(LoadFont());
  EXPECT_NE(FontAtlas.glName, 0u);
  // The atlas takes no texture number, so loading a font shifts no other picture's number.
  EXPECT_EQ(TextureCount, 0);
  EXPECT_EQ(Font.glyphs.size(), 4u);
  ASSERT_EQ(draw->Of(Op::Upload).size(), 1u);
  EXPECT_TRUE(draw->Of(Op::Upload)[0].rgba);

  struct Case {
    const char* name;
    int atlasWidth;       // 0: no atlas file
    std::string metrics;  // empty: no metrics file
  };
  // Forty characters hold the three header lines, 36 in all, and end inside the word glyph.
  const std::string truncated = std::string(GoodMetrics).substr(0, 40);
  const Case cases[] = {
      {"no metrics", 64, ""},
      {"no atlas", 0, GoodMetrics},
      {"atlas of another size", 128, GoodMetrics},
      {"truncated metrics", 64, truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("Data/Gfx/font.bmp");
    std::filesystem::remove("Data/Gfx/font.txt");
    if (c.atlasWidth) testbmp::Write("Data/Gfx/font.bmp", testbmp::Solid(c.atlasWidth, 32, 0xFFFFFF));
    if (!c.metrics.empty()) WriteMetrics(c.metrics);
    // The first case follows a successful load, so it also shows that a failed load drops the font
    // held before.
    EXPECT_FALSE(LoadFont());
    EXPECT_EQ(FontAtlas.glName, 0u);
    EXPECT_EQ(Font.lineHeight, 0);
    draw->calls.clear();
    DrawText("A", 0, 0, 20, TextAlign::Left, 1, 1, 1);
    EXPECT_TRUE(draw->Of(Op::TexturedQuad).empty());
    EXPECT_FLOAT_EQ(TextWidth("A", 20), 0);
  }
  EXPECT_EQ(TextureCount, 0);
}

}  // namespace
