#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../support/bmp_file.h"
#include "../support/temp_dir.h"
#include "app/picture_place.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/play.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/sdl_platform.h"
#include "play_fixture.h"
#include "world/level.h"

namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

// The play field drawn by OpenGL into an offscreen window of 1024 x 768.
class PixelTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    if (!sdl_.Init() || !sdl_.OpenWindow(window_.width, window_.height) || !sdl_.CreateGLContext()) {
      GTEST_SKIP() << "no offscreen OpenGL context";
    }
    gl_ = std::make_unique<Simulation>(SimulationSetup{33, 1024, 768, SimulationDrawing::OpenGl});
    Draw().SetBaseState(1024, 768);
    SetAlphaState();
    FreshLevel();
    LevelNumber = 0;
    GameState = StatePlaying;
  }

  void TearDown() override {
    for (uint32_t name : created_) Draw().DeleteTexture(name);
    gl_.reset();
    sdl_.DeleteGLContext();
    PlayFixture::TearDown();
  }

  // A texture of one colour (with its alpha when the picture has one).
  void Solid(Texture& texture, Rgba colour, bool alpha, uint32_t size = 4) {
    std::vector<uint8_t> texels;
    for (uint32_t i = 0; i < size * size; ++i) {
      texels.insert(texels.end(), {colour.r, colour.g, colour.b});
      if (alpha) texels.push_back(colour.a);
    }
    Upload(texture, size, alpha, texels);
  }

  void Upload(Texture& texture, uint32_t size, bool alpha, const std::vector<uint8_t>& texels) {
    DrawBackend& draw = Draw();
    texture.glName = draw.CreateTexture();
    texture.hasAlpha = alpha;
    draw.BindTexture(texture.glName);
    draw.SetTextureMode(true, true);
    draw.SetTextureClamp(!alpha);
    draw.UploadTexture(size, size, alpha, texels.data());
    created_.push_back(texture.glName);
    Named(texture, texture.glName);
  }

  // Four quarters of one colour each, an empty cache, and one upright post
  // of white with the given alpha at (x, y).
  void QuartersAndPost(float x, float y, uint8_t alpha) {
    Solid(BackgroundTextures[0], {200, 0, 0, 255}, false);
    Solid(BackgroundTextures[1], {0, 200, 0, 255}, false);
    Solid(BackgroundTextures[2], {0, 0, 200, 255}, false);
    Solid(BackgroundTextures[3], {200, 200, 0, 255}, false);
    for (int i = 0; i < 4; ++i) Solid(BackgroundCache[i], {0, 0, 0, 255}, false, 512);
    Actor& post = *CurrentLevel->loaded[0];
    post.layer = 2;
    post.x = x;
    post.y = y;
    Solid(TreeTextures[0], {255, 255, 255, alpha}, true);
    post.pictures[0] = Registered(TreeTextures[0]);
    CurrentLevel->loadedCount = 1;
    CurrentLevel->playingPlayer().x = 400;  // no training panel
  }

  // RGBA rows from the bottom of the window's lower-left width x height.
  static std::vector<uint8_t> Read(uint32_t width, uint32_t height) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    Draw().ReadPixels(0, 0, int(width), int(height), pixels.data());
    return pixels;
  }

  // Draws the play field twice, the first time capturing the background.
  static void DrawFrameTwice() {
    Settings.rebuildBackground = 1;
    ClearScreen();
    DrawPlayField();
    ClearScreen();
    Draw().ClearBars();
    DrawPlayField();
  }

  std::vector<uint8_t> Screen() {
    std::vector<uint8_t> pixels(1024 * 768 * 4);
    Draw().ReadPixels(0, 0, 1024, 768, pixels.data());
    return pixels;
  }

  // The pixel at (x, y) counted from the top-left corner.
  static Rgba At(const std::vector<uint8_t>& screen, int x, int y) {
    const size_t i = (static_cast<size_t>(767 - y) * 1024 + static_cast<size_t>(x)) * 4;
    return {screen[i], screen[i + 1], screen[i + 2], screen[i + 3]};
  }

  WindowSize window_{1024, 768};

 private:
  SdlPlatform sdl_;
  std::unique_ptr<Simulation> gl_;
  std::vector<uint32_t> created_;
};

TEST_F(PixelTest, CachedBackgroundLooksLikeTheCapturedFrame) {
  // An opaque white post in the lower left quarter, with its shadow below it.
  QuartersAndPost(200, 400, 255);

  Settings.rebuildBackground = 1;
  Settings.smoothGraphics = 0;
  ClearScreen();
  DrawPlayField();
  const std::vector<uint8_t> captured = Screen();
  EXPECT_FALSE(Settings.rebuildBackground);

  ClearScreen();
  DrawPlayField();
  const std::vector<uint8_t> cached = Screen();

  int worst = 0;
  for (size_t i = 0; i < captured.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(captured[i + c] - cached[i + c]));
  }
  EXPECT_LE(worst, 2);
  // Upright tiles in their places, the overlapping second row included.
  EXPECT_EQ(At(cached, 100, 100).r, 200);
  EXPECT_EQ(At(cached, 900, 100).g, 200);
  EXPECT_EQ(At(cached, 100, 700).b, 200);
  EXPECT_EQ(At(cached, 900, 700).r, 200);
  EXPECT_EQ(At(cached, 900, 700).g, 200);
  // The post (screen x 256, y 422 to 550) and, just below it, its shadow
  // halving the background: smooth graphics are off, but the capture drew it.
  EXPECT_EQ(At(cached, 256, 480).r, 255);
  // The strip is a few pixels high and filtered, so it is darker than the
  // background without reaching the full half.
  const Rgba shadow = At(cached, 256, 552);
  EXPECT_GT(shadow.b, 90);
  EXPECT_LT(shadow.b, 160);
  EXPECT_EQ(shadow.r, 0);
}

// At 1024 x 768 the picture is drawn straight onto the window, whatever the
// aspect rule, exactly as it always was; with integer it is a centred
// 800 x 600 with black bars.
TEST_F(PixelTest, PlacedPictureAt1024x768IsTheSamePixels) {
  QuartersAndPost(300, 200, 160);
  auto frame = [&] {
    DrawFrameTwice();
    FlushDrawing();
    return Screen();
  };
  const std::vector<uint8_t> before = frame();
  for (AspectRule rule : {AspectRule::Stretch, AspectRule::Keep}) {
    PlacePicture({1024, 768}, {1024, 768}, rule);
    EXPECT_EQ(ScreenWidth, 1024u);
    EXPECT_TRUE(frame() == before);
  }

  PlacePicture({1024, 768}, {1024, 768}, AspectRule::Integer);
  EXPECT_EQ(ScreenWidth, 800u);
  frame();
  Draw().SetBaseState(1024, 768);  // reads the whole window again
  const std::vector<uint8_t> bars = Screen();
  EXPECT_EQ(At(bars, 50, 384).r, 0);                // left bar
  EXPECT_EQ(At(bars, 1000, 384).g, 0);              // right bar
  EXPECT_EQ(At(bars, 512, 40).b, 0);                // bar above
  EXPECT_EQ(At(bars, 112 + 100, 84 + 100).r, 200);  // first quarter
  EXPECT_EQ(At(bars, 112 + 700, 84 + 500).g, 200);  // last quarter
  Draw().SetBaseState(1024, 768);
}

// A window large enough for pictures shown larger than they are drawn.
class LargePixelTest : public PixelTest {
 protected:
  LargePixelTest() { window_ = {1920, 1200}; }
};

// Shown larger than drawn, every shown pixel is the drawn pixel under its
// centre, nothing filtered: at a whole multiple every drawn pixel becomes a
// block of the same colour (stretched over 1920 x 1080, the window's lower
// part, from 960 x 540; integer on 1920 x 1200 as 1600 x 1200 from 800 x 600
// between black bars), and keep's 1440 x 1080 on 1920 x 1080 repeats some
// columns and rows of its 1024 x 768 twice and the others once.
TEST_F(LargePixelTest, ScaledPicturesRepeatEveryDrawnPixel) {
  QuartersAndPost(300, 200, 160);
  struct Case {
    WindowSize surface;
    AspectRule rule;
    int left, width;  // the picture's columns; it has every row
    uint32_t drawnWidth, drawnHeight;
  } cases[] = {
      {{1920, 1080}, AspectRule::Stretch, 0, 1920, 960, 540},
      {{1920, 1200}, AspectRule::Integer, 160, 1600, 800, 600},
      {{1920, 1080}, AspectRule::Keep, 240, 1440, 1024, 768},
  };
  for (const Case& c : cases) {
    PlacePicture(c.surface, c.surface, c.rule);
    ASSERT_EQ(ScreenWidth, c.drawnWidth);
    ASSERT_EQ(ScreenHeight, c.drawnHeight);
    DrawFrameTwice();
    const std::vector<uint8_t> drawn = Read(c.drawnWidth, c.drawnHeight);
    FlushDrawing();
    const std::vector<uint8_t> shown = Read(c.surface.width, c.surface.height);
    const double factorX = double(c.width) / c.drawnWidth;
    const double factorY = double(c.surface.height) / c.drawnHeight;
    int wrong = 0;
    for (int y = 0; y < int(c.surface.height); ++y) {
      for (int x = 0; x < int(c.surface.width); ++x) {
        const uint8_t* got = &shown[(size_t(y) * c.surface.width + size_t(x)) * 4];
        const bool inside = x >= c.left && x < c.left + c.width;
        static const uint8_t black[4] = {0, 0, 0, 0};
        // A centre on the edge between two drawn pixels takes the first.
        const auto column = size_t(std::ceil((x - c.left + 0.5) / factorX) - 1);
        const auto row = size_t(std::ceil((y + 0.5) / factorY) - 1);
        const uint8_t* want = inside ? &drawn[(row * c.drawnWidth + column) * 4] : black;
        if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.surface.width << "x" << c.surface.height;
    // The frame is not one colour: the quarters and the post are in it.
    EXPECT_NE(std::memcmp(&drawn[0], &drawn[drawn.size() - 4], 3), 0);
  }
  PlacePicture({1024, 768}, {1024, 768}, AspectRule::Stretch);
}

// The background's quarters and the cached tiles meet without a seam at any
// size: a quarter edge that falls on a pixel centre (1200x700 kept, 933
// pixels wide) must not take the texture's border. The quarters are loaded
// as the game loads its pictures.
TEST_F(LargePixelTest, BackgroundHasNoSeamAtOddSizes) {
  const Rgba grey{120, 130, 140, 255};
  TempWorkDir dir;
  testbmp::Write("quarter.bmp", testbmp::Solid(16, 8, 0x78828C));
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(LoadTexture("quarter.bmp", BackgroundTextures[i], ""));
    Solid(BackgroundCache[i], {0, 0, 0, 255}, false, 512);
  }
  CurrentLevel->playingPlayer().x = 400;
  struct Case {
    WindowSize surface;
    AspectRule rule;
  } cases[] = {
      {{1200, 700}, AspectRule::Keep},    {{700, 900}, AspectRule::Stretch}, {{1366, 768}, AspectRule::Keep},
      {{1001, 751}, AspectRule::Stretch}, {{933, 700}, AspectRule::Stretch}, {{1017, 603}, AspectRule::Keep},
      {{1199, 899}, AspectRule::Integer}, {{1920, 1080}, AspectRule::Keep},
  };
  for (const Case& c : cases) {
    const PixelRect shown = PictureRect(c.rule, int(c.surface.width), int(c.surface.height));
    for (bool cached : {false, true}) {
      PlacePicture(c.surface, c.surface, c.rule);
      Settings.rebuildBackground = 1;
      ClearScreen();
      DrawPlayField();
      if (cached) {
        ClearScreen();
        DrawPlayField();
      }
      FlushDrawing();
      Draw().SetBaseState(int(c.surface.width), int(c.surface.height));  // reads the whole surface
      const std::vector<uint8_t> pixels = Read(c.surface.width, c.surface.height);
      // The picture's outermost pixels are left out: where the frame is scaled
      // up by filtering, they may take a little of what lies past it.
      int off = 0, first = -1;
      for (int y = 1; y + 1 < shown.height; ++y) {
        for (int x = 1; x + 1 < shown.width; ++x) {
          const size_t row = size_t(int(c.surface.height) - shown.y - shown.height + y);
          const uint8_t* p = &pixels[(row * c.surface.width + size_t(shown.x + x)) * 4];
          if (std::abs(p[0] - grey.r) > 2 || std::abs(p[1] - grey.g) > 2 || std::abs(p[2] - grey.b) > 2) {
            if (first < 0) first = x;
            ++off;
          }
        }
      }
      EXPECT_EQ(off, 0) << c.surface.width << "x" << c.surface.height << (cached ? " cached" : " drawn")
                        << ", first at column " << first;
    }
  }
  PlacePicture({1024, 768}, {1024, 768}, AspectRule::Stretch);
  for (Texture& quarter : BackgroundTextures) {
    if (quarter.glName != 0) Draw().DeleteTexture(quarter.glName);
    quarter.glName = 0;
  }
}

}  // namespace
