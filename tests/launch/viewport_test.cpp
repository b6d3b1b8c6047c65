#include <gtest/gtest.h>

#include "app/picture_place.h"
#include "core/settings.h"
#include "game/menu_pointer.h"
#include "platform/viewport.h"
#include "testkit/draw_recorder.h"
#include "testkit/fake_platform.h"

namespace {

TEST(Viewport, PictureByAspectRule) {
  struct Case {
    AspectRule rule;
    int w, h;
    PixelRect want;
  } cases[] = {
      {AspectRule::Stretch, 1920, 1080, {0, 0, 1920, 1080}},
      {AspectRule::Keep, 1920, 1080, {240, 0, 1440, 1080}},
      {AspectRule::Keep, 1024, 768, {0, 0, 1024, 768}},
      {AspectRule::Keep, 1000, 1000, {0, 125, 1000, 750}},
      {AspectRule::Keep, 1366, 768, {171, 0, 1024, 768}},
      {AspectRule::Integer, 1920, 1080, {560, 240, 800, 600}},
      {AspectRule::Integer, 3840, 2160, {720, 180, 2400, 1800}},
      {AspectRule::Integer, 1600, 1200, {0, 0, 1600, 1200}},
      {AspectRule::Integer, 1599, 1200, {399, 300, 800, 600}},
      {AspectRule::Integer, 640, 480, {0, 0, 640, 480}},  // below 800x600: as keep
      {AspectRule::Integer, 700, 300, {150, 0, 400, 300}},
      {AspectRule::Keep, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const PixelRect r = PictureRect(c.rule, c.w, c.h);
    EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.width, c.want.width) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, c.want.height) << c.w << "x" << c.h;
  }
}

TEST(Viewport, WindowIsTheLargestMultipleInMostOfTheDesktop) {
  struct Case {
    int w, h, wantW, wantH;
  } cases[] = {
      {1920, 1080, 800, 600}, {3840, 2160, 2400, 1800}, {1778, 1334, 1600, 1200},
      {1777, 1334, 800, 600}, {800, 600, 720, 540},     {0, 0, 800, 600},
  };
  for (const Case& c : cases) {
    const PixelRect r = WindowedSize(c.w, c.h);
    EXPECT_EQ(r.width, c.wantW) << c.w;
    EXPECT_EQ(r.height, c.wantH) << c.w;
  }
}

// Larger pictures are drawn at a whole fraction of their size where that
// keeps at least 800x600 pixels, and otherwise at their own proportions.
// A window asked for (by zezad.ini or a replay) never exceeds the desktop.
TEST(Viewport, WindowsAreFittedToTheDesktop) {
  const struct {
    int width, height, boundsWidth, boundsHeight;
    uint32_t fittedWidth, fittedHeight;
  } cases[] = {
      {1000, 750, 1024, 768, 1000, 750},  // fits: as asked
      {16384, 16384, 1024, 768, 768, 768},
      {8192, 8192, 1920, 1050, 1050, 1050},
      {20000, 100, 1024, 768, 1024, 5},
      {100, 20000, 1024, 768, 3, 768},
      {65535, 65535, 1024, 768, 768, 768},
      {65535, 1, 1024, 768, 1024, 1},  // never thinner than a pixel
      {0, 0, 1024, 768, 1, 1},
  };
  for (const auto& c : cases) {
    const WindowSize fitted = FittedWindow(c.width, c.height, c.boundsWidth, c.boundsHeight);
    EXPECT_EQ(fitted.width, c.fittedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(fitted.height, c.fittedHeight) << c.width << "x" << c.height;
  }
}

TEST(Viewport, FramesAreDrawnAtMost1024x768) {
  struct Case {
    int w, h;
    uint32_t wantW, wantH;
  } cases[] = {
      {800, 600, 800, 600},    {1024, 768, 1024, 768},  {1920, 1080, 960, 540}, {3840, 2160, 960, 540},
      {1600, 1200, 800, 600},  {2400, 1800, 800, 600},  {1920, 1200, 960, 600}, {2048, 1536, 1024, 768},
      {1440, 1080, 1024, 768},  // half would be 720x540, fewer pixels than the play field
      {2560, 1440, 1024, 576},  // a third is not whole
      {1366, 768, 1024, 576},  {3200, 1800, 1024, 576}, {1000, 1000, 768, 768}, {640, 480, 640, 480},
      {4812, 3606, 802, 601},  // a fifth is not whole, a sixth is and keeps enough pixels
  };
  for (const Case& c : cases) {
    const WindowSize s = DrawnSize(c.w, c.h);
    EXPECT_EQ(s.width, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(s.height, c.wantH) << c.w << "x" << c.h;
  }
}

// The common displays under keep and integer: the shown picture and the size
// it is drawn at, directly (the same size) or repeated a whole number of times
// where a fraction exists, filtered only where none does.
TEST(Viewport, CommonDisplaysTakeTheFastPathUnderKeepAndInteger) {
  struct Case {
    AspectRule rule;
    int w, h;
    int shownW, shownH;
    uint32_t drawnW, drawnH;
  } cases[] = {
      {AspectRule::Keep, 1024, 768, 1024, 768, 1024, 768},     {AspectRule::Keep, 1366, 768, 1024, 768, 1024, 768},
      {AspectRule::Keep, 1280, 720, 960, 720, 960, 720},       {AspectRule::Keep, 1920, 1080, 1440, 1080, 1024, 768},
      {AspectRule::Keep, 2560, 1440, 1920, 1440, 960, 720},    {AspectRule::Keep, 3840, 2160, 2880, 2160, 960, 720},
      {AspectRule::Keep, 1920, 1200, 1600, 1200, 800, 600},    {AspectRule::Keep, 1200, 700, 933, 700, 933, 700},
      {AspectRule::Integer, 1920, 1080, 800, 600, 800, 600},   {AspectRule::Integer, 2560, 1440, 1600, 1200, 800, 600},
      {AspectRule::Integer, 3840, 2160, 2400, 1800, 800, 600},
  };
  for (const Case& c : cases) {
    const PixelRect shown = PictureRect(c.rule, c.w, c.h);
    EXPECT_EQ(shown.width, c.shownW) << c.w << "x" << c.h;
    EXPECT_EQ(shown.height, c.shownH) << c.w << "x" << c.h;
    const WindowSize drawn = DrawnSize(shown.width, shown.height);
    EXPECT_EQ(drawn.width, c.drawnW) << c.w << "x" << c.h;
    EXPECT_EQ(drawn.height, c.drawnH) << c.w << "x" << c.h;
  }
}

class PointerOnPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform);
    SetDrawBackend(&recorder);
  }
  void TearDown() override {
    PlacePicture({800, 600}, {800, 600}, AspectRule::Stretch);
    SetDrawBackend(nullptr);
    SetPlatform(nullptr);
  }
  bool PointAt(int x, int y, float& px, float& py) {
    platform.pointerX = x;
    platform.pointerY = y;
    return ReadPointer(px, py);
  }
  FakePlatform platform;
  DrawRecorder recorder;
};

TEST_F(PointerOnPicture, BarsPointAtNothingAndThePictureMapsExactly) {
  PlacePicture({1920, 1080}, {1920, 1080}, AspectRule::Keep);
  EXPECT_EQ(ScreenWidth, 1024u);  // drawn at most 1024x768, shown at 1440x1080
  EXPECT_EQ(ScreenHeight, 768u);
  float px = 0, py = 0;
  EXPECT_FALSE(PointAt(100, 500, px, py));  // left bar
  EXPECT_LT(px, -100.0f);
  EXPECT_FALSE(PointAt(1800, 500, px, py));  // right bar
  EXPECT_TRUE(PointAt(240, 0, px, py));
  EXPECT_FLOAT_EQ(px, 0);
  EXPECT_FLOAT_EQ(py, 0);
  EXPECT_TRUE(PointAt(240 + 720, 540, px, py));
  EXPECT_FLOAT_EQ(px, 400);
  EXPECT_FLOAT_EQ(py, 300);
  EXPECT_FALSE(PointAt(240 + 1440, 540, px, py));

  // Integer: a centred 800x600 on 1920x1080, bars on all four sides.
  PlacePicture({1920, 1080}, {1920, 1080}, AspectRule::Integer);
  EXPECT_FALSE(PointAt(960, 100, px, py));
  EXPECT_TRUE(PointAt(560 + 10, 240 + 20, px, py));
  EXPECT_FLOAT_EQ(px, 10);
  EXPECT_FLOAT_EQ(py, 20);

  // Stretched (the default) covers the window: no bars, every point maps.
  PlacePicture({1920, 1080}, {1920, 1080}, AspectRule::Stretch);
  EXPECT_EQ(ScreenWidth, 960u);  // drawn at half size, pointed at in window pixels
  EXPECT_FLOAT_EQ(ScaleX, 2.4f);
  EXPECT_FLOAT_EQ(ScaleY, 1.8f);
  EXPECT_TRUE(PointAt(1919, 1079, px, py));
  EXPECT_FLOAT_EQ(px, 1919 / 2.4f);
}

TEST_F(PointerOnPicture, HiDpiDrawsInPixelsAndPointsInWindowUnits) {
  PlacePicture({600, 450}, {1200, 900}, AspectRule::Keep);
  EXPECT_EQ(ScreenWidth, 1024u);  // from the surface's pixels, not the window's units
  EXPECT_EQ(ScreenHeight, 768u);
  PlacePicture({480, 270}, {960, 540}, AspectRule::Keep);
  EXPECT_EQ(ScreenWidth, 720u);
  EXPECT_EQ(ScreenHeight, 540u);
  EXPECT_EQ(TilesX, 2u);
  PlacePicture({960, 540}, {1920, 1080}, AspectRule::Keep);
  float px = 0, py = 0;
  EXPECT_TRUE(PointAt(120 + 360, 270, px, py));
  EXPECT_FLOAT_EQ(px, 400);
  EXPECT_FLOAT_EQ(py, 300);
  EXPECT_FALSE(PointAt(50, 270, px, py));
}

// The pointer's units and the surface's pixels differ (a HiDPI display, or a
// browser canvas of fewer pixels than the page shows): the picture is pointed
// at where it shows, also where the rule puts it at a whole multiple of pixels.
TEST_F(PointerOnPicture, PointerUnitsFollowTheShownPicture) {
  struct Case {
    WindowSize window, drawable;
    AspectRule rule;
    int x, y;  // pointer, in window units
    bool inside;
    float wantX, wantY;  // play field
  } cases[] = {
      // HiDPI, integer: 3 x 800x600 pixels centred on 2880x2160, half as many units.
      {{1440, 1080}, {2880, 2160}, AspectRule::Integer, 120, 90, true, 0, 0},
      {{1440, 1080}, {2880, 2160}, AspectRule::Integer, 120 + 600, 90 + 450, true, 400, 300},
      {{1440, 1080}, {2880, 2160}, AspectRule::Integer, 110, 540, false, 0, 0},
      // A canvas of 1024x768 pixels shown over 1440x1080 of the page.
      {{1440, 1080}, {1024, 768}, AspectRule::Keep, 1080, 810, true, 600, 450},
      {{1440, 1080}, {1024, 768}, AspectRule::Integer, 720, 540, true, 400, 300},
      {{1440, 1080}, {1024, 768}, AspectRule::Integer, 200, 200, true, 30.2222f, 58.2222f},
      {{1440, 1080}, {1024, 768}, AspectRule::Integer, 150, 540, false, 0, 0},
  };
  for (const Case& c : cases) {
    PlacePicture(c.window, c.drawable, c.rule);
    float px = 0, py = 0;
    EXPECT_EQ(PointAt(c.x, c.y, px, py), c.inside) << c.x << "," << c.y;
    if (!c.inside) continue;
    EXPECT_NEAR(px, c.wantX, 0.01f) << c.x << "," << c.y;
    EXPECT_NEAR(py, c.wantY, 0.01f) << c.x << "," << c.y;
  }
}

}  // namespace
