#include <gtest/gtest.h>

#include <vector>

#include "gfx/kept_text.h"

namespace {

KeptLine LineAt(int left, int bottom, int right, int top) {
  KeptLine line;
  line.quads.push_back({0, 0, 1, 1, {}});
  line.box = {left, bottom, right, top};
  return line;
}

// Three lines from left to right; the second has its shadow (the first)
// under it, the third stands alone.
std::vector<KeptLine> ThreeLines() {
  return {LineAt(10, 10, 60, 30), LineAt(12, 12, 62, 32), LineAt(200, 10, 260, 30)};
}

TEST(KeptText, ADrawOverALineTakesItAndEveryLineBeforeIt) {
  const struct {
    PixelBox draw;
    size_t inPlace;
  } cases[] = {
      {{300, 0, 400, 50}, 0},                         // beside them all
      {{0, 0, 11, 11}, 1},                            // the corner of the first alone
      {{61, 31, 70, 40}, 2},                          // the second's corner, which the first does not reach
      {{250, 0, 251, 1}, 0},                          // below the third: boxes that only touch do not overlap
      {{250, 0, 251, 11}, 3},                         // the third, and with it the two before
      {{0, 0, 800, 600}, 3},  {{20, 20, 20, 25}, 0},  // an empty draw covers nothing
  };
  for (const auto& c : cases) {
    const PixelBox& d = c.draw;
    EXPECT_EQ(LinesUnder(ThreeLines(), d), c.inPlace) << d.left << "," << d.bottom << " " << d.right << "," << d.top;
  }
}

TEST(KeptText, AFadeDarkensTheLinesItCoversWhole) {
  const struct {
    PixelBox fill;
    size_t inPlace;
    bool darkened[3];
  } cases[] = {
      {{-1, -1, 801, 601}, 0, {true, true, true}},  // a fade over the whole frame
      {{0, 0, 100, 100}, 0, {true, true, false}},   // over the first two only
      {{150, 0, 800, 100}, 0, {false, false, true}},
      {{0, 0, 61, 100}, 2, {false, false, false}},   // the second in part: both go first
      {{0, 0, 230, 100}, 3, {false, false, false}},  // the third in part
  };
  for (const auto& c : cases) {
    std::vector<KeptLine> lines = ThreeLines();
    for (KeptLine& line : lines) line.colour[0] = line.colour[1] = line.colour[2] = line.colour[3] = 0.8f;
    EXPECT_EQ(DarkenUnder(lines, c.fill, 0.25f), c.inPlace) << c.fill.right;
    for (size_t i = 0; i < lines.size(); ++i) {
      const float rgb = c.darkened[i] ? 0.6f : 0.8f;
      EXPECT_FLOAT_EQ(lines[i].colour[0], rgb) << c.fill.right << " line " << i;
      EXPECT_FLOAT_EQ(lines[i].colour[2], rgb) << c.fill.right << " line " << i;
      EXPECT_FLOAT_EQ(lines[i].colour[3], 0.8f) << "the line's own opacity stays";
    }
  }
}

}  // namespace
