#include <gtest/gtest.h>

#include <array>

#include "../support/bmp_file.h"
#include "../support/temp_dir.h"
#include "core/settings.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "platform/sdl_platform.h"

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

// Drawing only the content of a sprite must leave exactly the pixels the
// whole quad leaves, at any position, size, mirroring and colour, in both modes.
TEST_F(GlDrawTest, DrawingOnlyTheContentChangesNoPixel) {
  // A round sprite with a soft rim, and a patch of light (colour without
  // alpha) beside it; the rest is empty.
  auto alpha = [](int x, int y) {
    int d = (x - 30) * (x - 30) + (y - 36) * (y - 36);
    return d < 120 ? 0xFF0000u : d < 200 ? 0x300000u : d < 260 ? 0x080000u : 0u;
  };
  auto colour = [&](int x, int y) {
    if (x >= 46 && x < 50 && y >= 20 && y < 23) return 0x203040u;
    if (!alpha(x, y)) return 0u;
    return uint32_t((x * 37 + y * 11) & 0xFF) << 16 | uint32_t(x * 5) << 8 | uint32_t(y * 4);
  };
  testbmp::Write("c.bmp", testbmp::Make24(64, 64, colour));
  testbmp::Write("a.bmp", testbmp::Make24(64, 64, alpha));
  Texture t;
  ASSERT_TRUE(LoadTexture("c.bmp", t, "a.bmp"));
  ASSERT_LT(t.content.u1 - t.content.u0, 0.6f);

  struct Case {
    int smooth;
    int viewportWidth;  // the play field scaled onto it
    float x, y, w, h;
    float colour[4];
  };
  const Case cases[] = {
      {1, 800, 10.3f, 20.7f, 128, 128, {1, 1, 1, 1}},
      {1, 800, 300.5f, 100.25f, -153.6f, 153.6f, {1, 1, 1, 1}},   // mirrored, scaled
      {1, 800, 500.1f, 400.9f, 97.3f, -48.65f, {0, 0, 0, 0.5f}},  // a shadow
      {1, 800, 600, 50, 200, 200, {0.33f, 0.4f, 0.44f, 0.1f}},
      {1, 700, 731.3f, 555.5f, -100, 100, {1, 1, 1, 1}},
      {0, 800, 10.3f, 20.7f, 128, 128, {1, 1, 1, 1}},
      {0, 800, 300.5f, 100.25f, -153.6f, 153.6f, {1, 1, 1, 1}},
      {0, 700, 731.3f, 555.5f, -100, 100, {1, 1, 1, 1}},
  };
  std::vector<uint8_t> trimmed(800 * 600 * 4), whole(800 * 600 * 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "smooth " << c.smooth << ", viewport " << c.viewportWidth << ", at " << c.x
                                    << ", " << c.y << " size " << c.w << " x " << c.h);
    Settings.smoothGraphics = c.smooth;
    Draw().SetBaseState(c.viewportWidth, c.viewportWidth * 3 / 4);
    SetAlphaState();
    const TexturePart content = t.content;
    for (std::vector<uint8_t>* out : {&trimmed, &whole}) {
      Fill(51 / 255.0f, 102 / 255.0f, 153 / 255.0f);
      SetColour(c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
      DrawTexture(t, c.x, c.y, c.w, c.h);
      Draw().ReadPixels(0, 0, 800, 600, out->data());
      t.content = TexturePart{};
    }
    t.content = content;
    Draw().SetBaseState(800, 600);
    size_t differing = 0;
    for (size_t i = 0; i < trimmed.size(); ++i) differing += trimmed[i] != whole[i];
    EXPECT_EQ(differing, 0u);
  }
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
