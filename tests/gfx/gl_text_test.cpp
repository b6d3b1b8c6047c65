/*
 * Draws a white and a yellow line on a real OpenGL context, reads the frame back and sorts each
 * lit pixel by the box that TextWidth and the text height predict for it. Drawing and measuring
 * are thus held to each other, once in each graphics mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/settings.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx/texture.h"
#include "platform/sdl_platform.h"
#include "tests/gfx/font_context.h"

namespace {

// The font drawn on a real OpenGL context of 800x600 (one play-field unit is
// one pixel).
class GlTextTest : public FontContextTest {
 protected:
  void SetUp() override {
    OpenWindow(800, 600);
    // A skip or failed assertion in OpenWindow returns only from OpenWindow, so without this check
    // the set-up would go on to draw with no context.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(platform.DrawableSize().width, 800u);
    Draw().SetBaseState(800, 600);
    ASSERT_TRUE(LoadFont());
  }
};

struct Box {
  float left, top, right, bottom;
  bool holds(int x, int y, float margin) const {
    return x >= left - margin && x < right + margin && y >= top - margin && y < bottom + margin;
  }
};

TEST_F(GlTextTest, WordsLightTheirOwnBoxAndNothingElse) {
  for (int smooth : {1, 0}) {
    SCOPED_TRACE(smooth);
    Settings.smoothGraphics = smooth;
    ClearScreen();
    DrawText("Ночь", 100, 100, 40, TextAlign::Left, 1, 1, 1);
    DrawText("Night", 400, 300, 24, TextAlign::Centre, 1, 1, 0);
    const float russian = TextWidth("Ночь", 40), english = TextWidth("Night", 24);
    ASSERT_GT(russian, 60);
    ASSERT_GT(english, 40);
    const Box boxes[2] = {{100, 100, 100 + russian, 140}, {400 - english / 2, 300, 400 + english / 2, 324}};

    std::vector<uint8_t> rgba(800 * 600 * 4);
    Draw().ReadPixels(0, 0, 800, 600, rgba.data());
    // ReadPixels gives the bottom row first, so field row 0 is row 599 of the buffer.
    auto at = [&](int x, int y, int c) { return rgba[(size_t(599 - y) * 800 + x) * 4 + c]; };
    int strayPixels = 0, blueInYellow = 0, partial = 0;
    // Light in each quarter of each box: every letter is drawn where it stands.
    int lit[2][4] = {};
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const int red = at(x, y, 0);
        // Both colours have full red, so a pixel without red is background.
        if (red == 0) continue;
        int inside = -1;
        for (int b = 0; b < 2; ++b)
          if (boxes[b].holds(x, y, 2)) inside = b;
        if (inside < 0) {
          ++strayPixels;
          continue;
        }
        if (inside == 1 && at(x, y, 2) != 0) ++blueInYellow;
        if (red > 40 && red < 215) ++partial;
        const Box& box = boxes[inside];
        // The margin admits pixels just past the right edge, where the quotient reaches 4; the
        // clamp keeps them in the last quarter.
        if (red > 200) ++lit[inside][std::clamp(int(4 * (x - box.left) / (box.right - box.left)), 0, 3)];
      }
    }
    EXPECT_EQ(strayPixels, 0);
    EXPECT_EQ(blueInYellow, 0);
    // Antialiased edges in either graphics mode.
    EXPECT_GT(partial, 50);
    for (int b = 0; b < 2; ++b)
      for (int q = 0; q < 4; ++q) EXPECT_GT(lit[b][q], 10) << "box " << b << " quarter " << q;
  }
}

}  // namespace
