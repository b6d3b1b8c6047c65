/*
 * Tests the BMP reader on small pictures built in memory or written to a temporary folder. Good
 * files must give tightly packed RGB rows, bottom row first, whichever way the file stores them.
 * Damaged or shortened files must be refused, and the refusal cases with bad headers also check
 * that the image is left empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "../support/bmp_file.h"
#include "../support/temp_dir.h"
#include "platform/bmp.h"

namespace {

// Every pixel gets its own colour, so swapped rows, columns or channels show up: (2, 1) gives
// 0x501E07. Keep x at 6 or less and y at 8 or less, or a channel spills into the next one.
uint32_t Gradient(int x, int y) { return uint32_t(x * 40) << 16 | uint32_t(y * 30) << 8 | 7; }

// Overwrites four bytes in little-endian order, as BMP headers store numbers: 4000 becomes A0 0F
// 00 00. There is no bounds check, so at + 4 must not exceed the size.
void Set32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
}

TEST(BmpReader, GivesRgbRowsBottomFirstWithoutPadding) {
  for (bool topDown : {false, true}) {
    auto file = testbmp::Make24(3, 2, Gradient, topDown);
    BmpImage image;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), image)) << topDown;
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // 3 x 2 pixels of 3 bytes each. In the file a row of 9 bytes is padded to 12, and that padding
    // must not reach the result.
    ASSERT_EQ(image.rgb.size(), 18u);
    // Row 0 of the result is the bottom row of the picture (y = 1).
    for (int row = 0; row < 2; ++row) {
      for (int x = 0; x < 3; ++x) {
        uint32_t rgb = Gradient(x, 1 - row);
        const uint8_t* p = &image.rgb[(row * 3 + x) * 3];
        EXPECT_EQ(p[0], uint8_t(rgb >> 16));
        EXPECT_EQ(p[1], uint8_t(rgb >> 8));
        EXPECT_EQ(p[2], uint8_t(rgb));
      }
    }
  }
}

TEST(BmpReader, ReadsGamePathsWithBackslashes) {
  TempWorkDir dir;
  testbmp::Write("Data/Menu/x.bmp", testbmp::Solid(4, 4, 0x102030));
  BmpImage image;
  ASSERT_TRUE(ReadBmp("Data\\Menu\\x.bmp", image));
  EXPECT_EQ(image.rgb[0], 0x10);
  // The same image is used again on purpose: a failed read must clear the pixels left by the
  // successful one.
  EXPECT_FALSE(ReadBmp("Data\\Menu\\missing.bmp", image));
  EXPECT_TRUE(image.rgb.empty());
}

// Headers that claim more than the file holds, or nonsense, are refused before
// the decoder allocates what they claim.
TEST(BmpReader, RefusesHeadersThatLie) {
  // Each case spoils one thing in a valid 4 x 4 file. The offsets are those of the BMP header: 10
  // is the start of the pixels, 14 the info header's size, 18 the width, 22 the height, 28 the bit
  // count and 30 the compression.
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"huge width", [](auto& b) { Set32(b, 18, 1u << 30); }},
      {"huge height", [](auto& b) { Set32(b, 22, 1u << 30); }},
      {"huge negative height", [](auto& b) { Set32(b, 22, uint32_t(-(1 << 30))); }},
      {"width the file cannot hold", [](auto& b) { Set32(b, 18, 4000); }},
      {"height the file cannot hold", [](auto& b) { Set32(b, 22, 4000); }},
      {"side above the limit", [](auto& b) { Set32(b, 18, MaxBmpSide + 1); }},
      {"negative width", [](auto& b) { Set32(b, 18, uint32_t(-4)); }},
      {"zero width", [](auto& b) { Set32(b, 18, 0); }},
      {"zero height", [](auto& b) { Set32(b, 22, 0); }},
      {"pixels beyond the end", [](auto& b) { Set32(b, 10, 1000); }},
      {"info header beyond the end", [](auto& b) { Set32(b, 14, 100000); }},
      {"truncated pixels", [](auto& b) { b.resize(b.size() - 5); }},
      {"header only", [](auto& b) { b.resize(54); }},
      {"cut inside the header", [](auto& b) { b.resize(20); }},
      {"empty", [](auto& b) { b.clear(); }},
      {"not a bitmap", [](auto& b) { b[0] = 'P'; }},
      {"run-length compressed", [](auto& b) { Set32(b, 30, 1); }},
      {"odd bit count", [](auto& b) { b[28] = 7; }},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that damage does not add up.
    auto file = testbmp::Solid(4, 4, 0xFFFFFF);
    c.damage(file);
    BmpImage image;
    EXPECT_FALSE(DecodeBmp(file.data(), file.size(), image)) << c.what;
    EXPECT_EQ(image.width, 0u) << c.what;
    EXPECT_TRUE(image.rgb.empty()) << c.what;
  }
}

TEST(BmpReader, EveryTruncationIsRefusedOrComplete) {
  auto file = testbmp::Make24(5, 3, Gradient);
  // The loop stops one byte short of the whole file. A row of 5 pixels takes 15 bytes padded to
  // 16, so even a cut that loses just the last padding byte must be refused.
  for (size_t length = 0; length < file.size(); ++length) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + length);
    BmpImage image;
    EXPECT_FALSE(DecodeBmp(cut.data(), cut.size(), image)) << length;
  }
  BmpImage image;
  EXPECT_TRUE(DecodeBmp(file.data(), file.size(), image));
}

}  // namespace
