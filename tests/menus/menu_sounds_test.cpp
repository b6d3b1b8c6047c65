/*
 * Checks the sounds of the menu background: a decorative ghost speaks once as its countdown passes
 * 99, and the menu ghost chatters when its own countdown runs out. The fixture puts a recording
 * device behind the sound code, and each test sets the global timers, runs UpdateMenuBackground
 * and reads which channel played and how it was panned.
 */
#include <cmath>

#include "sound/sound_device.h"
#include "tests/menus/screen_fixture.h"
#include "world/menu_ghost.h"

namespace {

// Records which effects start, and where they are panned.
class RecordingDevice : public SoundDevice {
 public:
  struct Played {
    int channel;
    int left;
  };
  std::vector<Played> played;

  bool Open() override { return true; }
  void Close() override {}
  void AllocateChannels(int) override {}
  // Its own address serves as a non-null handle; PlayEffect ignores it, so tests tell sounds apart
  // by channel.
  Handle LoadEffect(const std::string&) override { return this; }
  void FreeEffect(Handle) override {}
  void PlayEffect(int channel, Handle, int, int left, int) override { played.push_back({channel, left}); }
  void StopChannel(int) override {}
  Handle LoadMusic(const std::string&) override { return nullptr; }
  void FreeMusic(Handle) override {}
  void PlayMusicLooped(Handle) override {}
  void SetMusicVolume(int) override {}
};

// Expected left volume for a sound at x. Up to x = 400 it stays at 255; further right it falls, so
// 625 gives pan 0.5 and 128, and 850 or more gives 0.
int LeftOf(float x) {
  const float pan = std::fmin(1.0f, std::fmax(-1.0f, (x - 400) / 450));
  return static_cast<int>(std::lround(std::fmin(1.0f, 1 - pan) * 255));
}

class MenuSoundsTest : public ScreenTest {
 protected:
  RecordingDevice device;
  void SetUp() override {
    ScreenTest::SetUp();
    UseSoundDevice(&device);
    StartSound();
  }
  void TearDown() override {
    // The device is a member of the fixture, so the sound code must let go of it before the
    // fixture is destroyed.
    UseSoundDevice(nullptr);
    ScreenTest::TearDown();
  }
  // Sets the countdowns far from their triggers, so that a count of one played sound can come only
  // from the timer a test then lowers.
  void QuietTimers() {
    for (float& timer : SpookTimer) timer = 1500;
    ChatterTimer = 1500;
  }
};

TEST_F(MenuSoundsTest, DecorativeGhostSpeaksOnTheFrameItsCountdownPasses99) {
  QuietTimers();
  SpookTimer[0] = 100;
  SpookX[0] = -40;
  UpdateMenuBackground();  // 100 - 1 = 99
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_GE(device.played[0].channel, 3);
  EXPECT_LE(device.played[0].channel, 10);
  EXPECT_EQ(device.played[0].left, LeftOf(-40));

  // The small ghosts count 2 a unit, and a 60 Hz display gives frames of about
  // half a unit: neither lands on 99, each speaks once as it passes.
  struct Case {
    int ghost;
    float start;
    float frameScale;
  };
  // Ghost 0 drops from 99.5 to 98.8 in one frame. Ghost 3 moves so little per frame that several
  // frames fall just around 99, and it must still speak once.
  for (Case c : {Case{2, 102, 1}, Case{0, 99.5f, 0.7f}, Case{1, 103, 0.505f}, Case{3, 100.3f, 0.03f}}) {
    SCOPED_TRACE(c.ghost);
    device.played.clear();
    QuietTimers();
    SpookTimer[c.ghost] = c.start;
    FrameScale = c.frameScale;
    while (SpookTimer[c.ghost] > 90) UpdateMenuBackground();
    EXPECT_EQ(device.played.size(), 1u);
  }
}

TEST_F(MenuSoundsTest, MenuGhostChattersWhenItsCountdownRunsOut) {
  QuietTimers();
  ChatterTimer = 1;
  UpdateMenuBackground();
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_GE(device.played[0].channel, 11);
  EXPECT_LE(device.played[0].channel, 19);
  EXPECT_EQ(device.played[0].left, LeftOf(MenuGhostOrNull()->x + 150));
  // The frame that chatters also starts a new countdown, so the next frame does not chatter again.
  EXPECT_GE(ChatterTimer, 200);
}

}  // namespace
