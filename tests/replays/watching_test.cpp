// A replay watched on a window stops when the watcher closes the window, even
// in the middle of a long pause of the recording, and that is no mismatch;
// frames hurried past are shown to no one and keep no pace.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/replay_platform.h"
#include "testkit/fake_platform.h"

namespace {

// Reads the clock every frame, as the game does; counts what it was given.
class Frames : public WindowEvents {
 public:
  explicit Frames(Platform& platform) : platform_(platform) {}
  int timers = 0;
  bool destroyed = false;

  void OnTimer() override {
    ++timers;
    platform_.Ticks();
    platform_.Present();
  }
  void OnDestroy() override { destroyed = true; }

 private:
  Platform& platform_;
};

// Two quick frames, then frames an hour apart: played at the recorded pace to
// the end, it would take hours.
Replay HourlyFrames(int hourly = 4) {
  Replay replay;
  replay.width = 800;
  replay.height = 600;
  replay.items = {{ReplayKind::InitDialog}, {ReplayKind::Show},  {ReplayKind::Timer},
                  {ReplayKind::Tick, 5000}, {ReplayKind::Timer}, {ReplayKind::Tick, 3600000}};
  for (int i = 1; i < hourly; ++i) {
    replay.items.push_back({ReplayKind::Timer});
    replay.items.push_back({ReplayKind::Tick, 3600000});
  }
  return replay;
}

TEST(ReplayWatching, ClosingTheWindowStopsTheReplayWithoutAMismatch) {
  const Replay replay = HourlyFrames();
  // The window answers "close" at the given ask: it is asked once before each
  // of the two quick frames, then at every nap of the long wait for the third.
  for (const int closedAt : {1, 3, 6}) {
    FakePlatform window;
    int asks = 0;
    ReplayHooks hooks;
    hooks.stopWatching = [&] { return ++asks == closedAt; };
    ReplayPlatform platform(replay, hooks, &window, &window);
    Frames frames(platform);
    platform.RunDialog(frames);
    EXPECT_TRUE(platform.Stopped()) << closedAt;
    EXPECT_EQ(asks, closedAt);
    EXPECT_EQ(frames.timers, std::min(closedAt - 1, 2)) << closedAt;
    EXPECT_TRUE(frames.destroyed) << closedAt;
    // The game ending after the close reads a clock that stands still.
    const uint32_t now = platform.Ticks();
    EXPECT_EQ(platform.Ticks(), now);
    EXPECT_EQ(platform.Problem(), "") << closedAt;
  }
}

// The hurried frames, an hour apart in the recording, run at once and are
// not shown; the pace starts again from the first frame after them, which is
// shown at once, and the next waits its hour (in naps, until the close).
TEST(ReplayWatching, HurriedFramesGoUnseenAndThePaceStartsAfterThem) {
  const Replay replay = HourlyFrames(5);
  FakePlatform window;
  int hurried = 0;
  int waits = 0;
  double longestNap = 0;
  ReplayHooks hooks;
  hooks.hurry = [&hurried] { return ++hurried <= 4; };
  hooks.wait = [&waits, &longestNap](double ms) {
    ++waits;
    longestNap = std::max(longestNap, ms);
  };
  hooks.stopWatching = [&waits] { return waits >= 3; };
  ReplayPlatform platform(replay, hooks, &window, &window);
  Frames frames(platform);
  platform.RunDialog(frames);
  EXPECT_TRUE(platform.Stopped());
  EXPECT_EQ(frames.timers, 5);
  EXPECT_EQ(window.presents, 1);
  EXPECT_EQ(waits, 3);
  EXPECT_LE(longestNap, 20);
  EXPECT_EQ(platform.Problem(), "");
}

}  // namespace
