/*
 * Drives whole frames against a fake platform and a draw recorder to check the fade, the change of
 * screen and the presenting. Fade falls by 0.03 per frame unit until it is below zero, and a state
 * requested in NextState replaces GameState in the first frame that starts with Fade below 0.5,
 * when the overlay is near its darkest. The tests share global state, so the fixture resets it on
 * both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings.h"
#include "game/frame.h"
#include "testkit/draw_recorder.h"
#include "testkit/fake_platform.h"

namespace {

using Op = DrawRecorder::Op;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameState();
    Settings = GameSettings{};
    Settings.loading = 0;
    FirstActivation = false;
    // Start the clock so that every frame below is exactly one unit long.
    platform->now = 1000;
    AdvanceClock();
  }
  void TearDown() override {
    ResetFrameState();
    Settings = GameSettings{};
  }
  // One frame after ms milliseconds.
  void Frame(uint32_t ms = 33) {
    platform->now += ms;
    RunFrame();
  }
  ScopedFakePlatform platform;
  ScopedDrawRecorder draw;
};

TEST_F(FrameTest, RequestedStateWaitsUntilTheFadeIsBelowHalf) {
  GameState = StateMainMenu;
  Fade = 0.7f;
  NextState = StateGameMenu;
  int frames = 0;
  while (GameState != StateGameMenu && frames < 100) {
    // Kept from before the frame, because the frame itself lowers Fade and the change depends on
    // the starting value. From 0.7 the eighth frame starts at 0.49 and makes the change.
    float fadeAtStart = Fade;
    Frame();
    ++frames;
    if (GameState == StateGameMenu) {
      EXPECT_LT(fadeAtStart, 0.5f);
      EXPECT_GE(fadeAtStart + 0.03f, 0.5f);  // the first frame that starts below half
    } else {
      EXPECT_GE(fadeAtStart, 0.5f);
    }
  }
  EXPECT_EQ(GameState, uint32_t(StateGameMenu));
  // Zero means that no request is pending.
  EXPECT_EQ(NextState, 0u);
}

TEST_F(FrameTest, RequestWithoutFadeTakesEffectOnTheNextFrame) {
  GameState = StateOptions;
  Fade = -0.02f;
  NextState = StateMainMenu;
  Frame();
  EXPECT_EQ(GameState, uint32_t(StateMainMenu));
  EXPECT_FLOAT_EQ(Fade, -0.02f);  // a fade at rest stays where it is
}

TEST_F(FrameTest, FadeStopsAtItsFirstValueBelowZero) {
  GameState = StateMainMenu;
  Fade = 1;
  int frames = 0;
  while (Fade >= 0 && frames < 100) {
    Frame();
    ++frames;
  }
  // 33 steps leave 0.01, which is not yet below zero; the 34th ends at about -0.02.
  EXPECT_EQ(frames, 34);  // about 1.1 seconds at one frame unit per frame
  float resting = Fade;
  EXPECT_GT(resting, -0.03f);
  Frame();
  EXPECT_EQ(Fade, resting);
}

TEST_F(FrameTest, OverlayDarkensToHalfAndLightensAgain) {
  GameState = StateMainMenu;
  struct Case {
    float fadeBefore;
    float opacity;
  } cases[] = {{1.0f, 0.06f}, {0.78f, 0.5f}, {0.53f, 1.0f}, {0.28f, 0.5f}, {0.03f, 0.0f}};
  for (const Case& c : cases) {
    draw->calls.clear();
    Fade = c.fadeBefore;
    Frame();
    auto polygons = draw->Of(Op::Polygon);
    ASSERT_EQ(polygons.size(), 1u) << c.fadeBefore;
    // The opacity follows the fade after this frame's step: 1.0 becomes 0.97 and gives 2 * 0.03 =
    // 0.06, 0.53 becomes 0.5 and gives full black, and 0.28 becomes 0.25 and gives 0.5.
    EXPECT_NEAR(polygons[0].state.colour[3], c.opacity, 1e-4) << c.fadeBefore;
    EXPECT_EQ(polygons[0].state.colour[0], 0);
    EXPECT_TRUE(polygons[0].state.blending);
    EXPECT_FALSE(polygons[0].state.texturing);
    EXPECT_EQ(polygons[0].xy, (std::vector<float>{-1, -1, 801, -1, 801, 601, -1, 601}));
    EXPECT_EQ(draw->state.colour[3], 1);  // opaque white afterwards
  }
}

TEST_F(FrameTest, NoOverlayWithoutSmoothGraphicsButTheSameTiming) {
  auto framesUntilChange = [&](uint8_t smooth) {
    Settings.smoothGraphics = smooth;
    GameState = StateMainMenu;
    Fade = 0.8f;
    NextState = StateOptions;
    // Forgets the previous run's drawing, so that overlays() counts only the latest run.
    draw->calls.clear();
    int frames = 0;
    while (GameState != StateOptions && frames < 100) {
      Frame();
      ++frames;
    }
    return frames;
  };
  // The fade overlay is a polygon over the whole screen (the options screen
  // draws a small mark of its own).
  auto overlays = [&] {
    int count = 0;
    for (const auto& call : draw->Of(Op::Polygon)) {
      // The spread is taken over x and y together: the overlay runs from -1 to 801, a spread of
      // 802, far above the limit of 600.
      const auto [lo, hi] = std::minmax_element(call.xy.begin(), call.xy.end());
      if (*hi - *lo >= 600) ++count;
    }
    return count;
  };
  int withOverlay = framesUntilChange(1);
  EXPECT_GT(overlays(), 0);
  EXPECT_EQ(framesUntilChange(0), withOverlay);
  // Ten steps bring 0.8 to about 0.5, which does not yet count as below half, so the twelfth
  // frame, starting near 0.47, makes the change.
  EXPECT_EQ(withOverlay, 12);
  EXPECT_EQ(overlays(), 0);
}

TEST_F(FrameTest, EveryFrameFlushesAndPresents) {
  GameState = StateMainMenu;
  Fade = -0.01f;
  Frame();
  Frame();
  EXPECT_EQ(platform->presents, 2);
  EXPECT_EQ(draw->Of(Op::Flush).size(), 2u);
  EXPECT_FLOAT_EQ(FrameScale, 1.0f);
}

TEST_F(FrameTest, DrawingTheFadeLeavesItAsItStands) {
  Settings.smoothGraphics = 1;
  Fade = 0.6f;
  DrawFadeOverlay();
  EXPECT_FLOAT_EQ(Fade, 0.6f);
  EXPECT_TRUE(AdvanceFade());
  // No frame has run since SetUp, so FrameScale is still the 10 / 33 of the first clock call and
  // the step is about 0.009. AdvanceFade returns true while a fade is running and false once it
  // rests below zero.
  EXPECT_FLOAT_EQ(Fade, 0.6f - 0.03f * FrameScale);
  Fade = -0.01f;
  EXPECT_FALSE(AdvanceFade());
  EXPECT_FLOAT_EQ(Fade, -0.01f);
}

TEST_F(FrameTest, UnknownScreenIsCleared) {
  const uint32_t screenNothingSets = 40;
  GameState = screenNothingSets;
  // With the fade at rest no overlay is drawn.
  Fade = -0.01f;
  Frame();
  EXPECT_EQ(draw->Of(Op::Clear).size(), 1u);
  EXPECT_EQ(platform->presents, 1);
}

TEST_F(FrameTest, FirstFrameStartsLoadingOnce) {
  // SetUp clears this flag to keep the loading out of the other tests, so it is raised again here.
  FirstActivation = true;
  Frame();
  EXPECT_FALSE(FirstActivation);
  // A repaint nested in the loading sees FirstActivation cleared.
  platform->RequestRepaint();
  EXPECT_EQ(platform->presents, 2);
}

}  // namespace
