#include <gtest/gtest.h>

#include <array>

#include "app/settings.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "platform/sdl_platform.h"
#include "../support/bmp_file.h"
#include "../support/temp_dir.h"

namespace {

using Rgba = std::array<int, 4>;

// A real OpenGL context on an 800x600 window (offscreen under the tests), so
// one play-field unit is one pixel.
class GlDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform.Init());
    ASSERT_TRUE(platform.OpenWindow(800, 600));
    ASSERT_TRUE(platform.CreateGLContext());
    SetDrawBackend(nullptr);
    Settings.smoothGraphics = 1;
    ResetTextureRegistry();
    WindowSize drawable = platform.DrawableSize();
    ASSERT_EQ(drawable.width, 800u);
    Draw().SetBaseState(800, 600);
    SetAlphaState();
    ClearScreen();
  }
  void TearDown() override {
    Settings.smoothGraphics = 1;
    ResetTextureRegistry();
  }

  // The pixel at play-field (x, y), y downward.
  Rgba Pixel(int x, int y) {
    uint8_t p[4];
    Draw().ReadPixels(x, 599 - y, 1, 1, p);
    return {p[0], p[1], p[2], p[3]};
  }

  void Fill(float r, float g, float b) {
    SetTexturing(false);
    SetBlending(false);
    SetAlphaTest(false);
    SetColour(r, g, b, 1);
    FillRect(0, 0, 800, 600);
    SetWhite();
  }

  TempWorkDir dir;
  SdlPlatform platform;
};

TEST_F(GlDrawTest, PicturesShowUpright) {
  testbmp::Write("up.bmp", testbmp::Make24(4, 4, [](int, int y) { return y < 2 ? 0xFF0000u : 0x0000FFu; }));
  Texture t;
  ASSERT_TRUE(LoadTexture("up.bmp", t, ""));
  DrawTexture(t, 0, 0, 800, 600);
  // Texel centres of the top and bottom rows (edges fade into the clamp border).
  Rgba top = Pixel(300, 75), bottom = Pixel(300, 525);
  EXPECT_GE(top[0], 250);
  EXPECT_EQ(top[2], 0);
  EXPECT_EQ(bottom[0], 0);
  EXPECT_GE(bottom[2], 250);
}

TEST_F(GlDrawTest, OpaquePictureIgnoresTheBlendingOfThePreviousDraw) {
  testbmp::Write("grey.bmp", testbmp::Solid(4, 4, 0x808080));
  Texture sprite, opaque;
  ASSERT_TRUE(LoadTexture("grey.bmp", sprite, "grey.bmp"));
  ASSERT_TRUE(LoadTexture("grey.bmp", opaque, ""));
  Fill(1, 0, 0);
  DrawTexture(sprite, 0, 0, 10, 10);  // leaves blending on
  SetColour(1, 1, 1, 0.5f);           // a blended draw would let half the red through
  DrawTexture(opaque, 100, 100, 100, 100);
  Rgba p = Pixel(150, 150);
  EXPECT_EQ(p[0], 128);
  EXPECT_EQ(p[1], 128);
}

TEST_F(GlDrawTest, SmoothGraphicsSwitchShowsOnTheNextDraw) {
  testbmp::Write("edge.bmp", testbmp::Make24(2, 2, [](int x, int) { return x ? 0xFFFFFFu : 0u; }));
  Texture t;
  ASSERT_TRUE(LoadTexture("edge.bmp", t, ""));
  auto middle = [&] {
    ClearScreen();
    DrawTexture(t, 0, 0, 800, 600);
    return Pixel(350, 300)[0];
  };
  int filtered = middle();
  EXPECT_GT(filtered, 20);
  EXPECT_LT(filtered, 235);
  Settings.smoothGraphics = 0;
  EXPECT_EQ(middle(), 0);  // nearest: the left texel, no reload needed
  Settings.smoothGraphics = 1;
  EXPECT_EQ(middle(), filtered);
}

TEST_F(GlDrawTest, AlphaTestCutsBelowFivePercentWithoutSmoothGraphics) {
  testbmp::Write("c.bmp", testbmp::Solid(2, 1, 0xFFFFFF));
  // Red 12 is 0.047 of full, red 13 is 0.051.
  testbmp::Write("a.bmp", testbmp::Make24(2, 1, [](int x, int) { return x ? 0x0D0000u : 0x0C0000u; }));
  Texture t;
  Settings.smoothGraphics = 0;
  ASSERT_TRUE(LoadTexture("c.bmp", t, "a.bmp"));
  SetAlphaState();
  Fill(0, 0, 1);
  DrawTexture(t, 0, 0, 800, 600);
  EXPECT_EQ(Pixel(200, 300), (Rgba{0, 0, 255, Pixel(200, 300)[3]}));      // cut out
  EXPECT_EQ(Pixel(600, 300), (Rgba{255, 255, 255, Pixel(600, 300)[3]}));  // drawn unblended
}

TEST_F(GlDrawTest, SmoothGraphicsBlendsPremultipliedColour) {
  testbmp::Write("c.bmp", testbmp::Solid(2, 2, 0x404040));
  testbmp::Write("a.bmp", testbmp::Solid(2, 2, 0x800000));
  Texture t;
  ASSERT_TRUE(LoadTexture("c.bmp", t, "a.bmp"));
  Fill(0, 0, 1);
  DrawTexture(t, 0, 0, 800, 600);
  Rgba p = Pixel(400, 300);
  EXPECT_NEAR(p[0], 64, 1);
  EXPECT_NEAR(p[2], 64 + 127, 2);  // half the blue below shows through
}

TEST_F(GlDrawTest, BackgroundCopyFillsATexture) {
  Fill(0, 1, 0);
  Texture tile;
  tile.glName = Draw().CreateTexture();
  SetTexturing(true);
  Draw().BindTexture(tile.glName);
  Draw().CopyScreenToTexture(0, 0, 512, 512);
  Fill(0, 0, 0);
  DrawTexture(tile, 0, 0, 100, 100);
  EXPECT_EQ(Pixel(50, 50)[1], 255);
}

}  // namespace
