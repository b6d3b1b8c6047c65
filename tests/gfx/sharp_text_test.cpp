#include <gtest/gtest.h>

#include <cstdlib>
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

// Keep's 1440x1080 on a 1920x1080 window, drawn at 1024x768 and scaled up,
// against the same picture drawn at 1440x1080 in its place.
constexpr int WindowW = 1920, WindowH = 1080;
constexpr int ShownX = 240, ShownW = 1440;

class SharpTextTest : public FontContextTest {
 protected:
  void SetUp() override {
    OpenWindow(WindowW, WindowH);
    if (IsSkipped() || HasFatalFailure()) return;
    Draw().SetBaseState(1024, 768);
    ASSERT_TRUE(LoadFont());
  }

  // The window after a frame drawn at drawnW x drawnH and shown as keep
  // shows it on 1920x1080.
  template <typename Frame>
  std::vector<uint8_t> Shown(int drawnW, int drawnH, Frame frame) {
    Draw().SetBaseState(drawnW, drawnH);
    Draw().SetPicturePlacement(ShownX, 0, ShownW, WindowH, WindowW, WindowH);
    Draw().ClearBars();
    ClearScreen();
    frame();
    FlushDrawing();
    Draw().SetBaseState(WindowW, WindowH);
    std::vector<uint8_t> pixels(size_t(WindowW) * WindowH * 4);
    Draw().ReadPixels(0, 0, WindowW, WindowH, pixels.data());
    return pixels;
  }

  static int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size(); i += 4)
      for (size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(int(a[i + c]) - int(b[i + c])));
    return largest;
  }
};

void Lines() {
  DrawTextShadowed("Ночь над кладбищем", 400, 200, 32, TextAlign::Centre, 1, 1, 0.6f);
  DrawText("Night falls", 100, 400, 20, TextAlign::Left, 0.8f, 0.9f, 1);
}

void Fade(float opacity) {
  SetTexturing(false);
  SetBlending(true);
  SetColour(0, 0, 0, opacity);
  FillQuad(-1, -1, 801, -1, 801, 601, -1, 601);
  SetWhite();
}

// Text drawn at run time is drawn at the shown size, over the scaled-up
// picture: as if the whole frame had been drawn at 1440x1080, under a fade
// too, in both graphics modes.
TEST_F(SharpTextTest, TextIsDrawnAtTheShownSize) {
  for (int smooth : {1, 0}) {
    Settings.smoothGraphics = smooth;
    SCOPED_TRACE(smooth);
    const auto sharp = Shown(ShownW, WindowH, Lines);
    EXPECT_EQ(LargestDifference(Shown(1024, 768, Lines), sharp), 0);
    const auto fadedSharp = Shown(ShownW, WindowH, [] { Lines(), Fade(0.4f); });
    const auto faded = Shown(1024, 768, [] { Lines(), Fade(0.4f); });
    EXPECT_LE(LargestDifference(faded, fadedSharp), 1);
    EXPECT_GT(LargestDifference(faded, sharp), 40) << "the fade shows";
  }
  Settings.smoothGraphics = 1;
}

// A picture drawn over a line later in the frame covers it as it did: the
// line goes into the frame at the drawn size before it.
TEST_F(SharpTextTest, WhatIsDrawnOverALineStaysOverIt) {
  Texture black;
  black.glName = Draw().CreateTexture();
  const std::vector<uint8_t> texels(4 * 4 * 3, 0);
  Draw().BindTexture(black.glName);
  Draw().SetTextureMode(false, false);
  Draw().UploadTexture(4, 4, false, texels.data());
  const auto shown = Shown(1024, 768, [&] {
    Lines();
    SetAlphaState();
    DrawTexture(black, 0, 180, 800, 60);  // black over the shadowed line
  });
  Draw().DeleteTexture(black.glName);
  // Rows of the window from the bottom: the band from 180 to 240 of 600.
  int lit = 0, below = 0;
  for (int y = 0; y < WindowH; ++y) {
    const float fieldY = 600.0f - (float(y) + 0.5f) * 600.0f / float(WindowH);
    for (int x = ShownX; x < ShownX + ShownW; ++x) {
      const uint8_t* p = &shown[(size_t(y) * WindowW + size_t(x)) * 4];
      if (p[0] + p[1] + p[2] == 0) continue;
      if (fieldY > 182 && fieldY < 238) ++lit;
      if (fieldY > 400) ++below;
    }
  }
  EXPECT_EQ(lit, 0) << "the black band covers the first line";
  EXPECT_GT(below, 100) << "the second line shows";
}

}  // namespace
