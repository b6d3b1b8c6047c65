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
  Handle LoadEffect(const std::string&) override { return this; }
  void FreeEffect(Handle) override {}
  void PlayEffect(int channel, Handle, int, int left) override { played.push_back({channel, left}); }
  void StopChannel(int) override {}
  Handle LoadMusic(const std::string&) override { return nullptr; }
  void FreeMusic(Handle) override {}
  void PlayMusicLooped(Handle) override {}
  void SetMusicVolume(int) override {}
};

int LeftOf(float x) {
  const float pan = std::fmin(1.0f, std::fmax(-1.0f, (x - 400) / 450));
  return static_cast<int>(std::lround((1 - pan) * 127.5f));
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
    UseSoundDevice(nullptr);
    ScreenTest::TearDown();
  }
  void QuietTimers() {
    for (float& timer : SpookTimer) timer = 1500;
    ChatterTimer = 1500;
  }
};

TEST_F(MenuSoundsTest, DecorativeGhostSpeaksOnlyWhenItsCountdownHitsNinetyNine) {
  QuietTimers();
  SpookTimer[0] = 100;
  SpookX[0] = -40;
  UpdateMenuBackground();  // 100 - 1 = 99
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_GE(device.played[0].channel, 3);
  EXPECT_LE(device.played[0].channel, 10);
  EXPECT_EQ(device.played[0].left, LeftOf(-40));

  // The small ghosts count 2 a unit: from an even start they skip 99.
  device.played.clear();
  QuietTimers();
  SpookTimer[2] = 102;
  UpdateMenuBackground();
  UpdateMenuBackground();
  EXPECT_TRUE(device.played.empty());
  SpookTimer[2] = 101;
  UpdateMenuBackground();
  EXPECT_EQ(device.played.size(), 1u);

  // A fractional frame misses 99.
  device.played.clear();
  QuietTimers();
  SpookTimer[0] = 99.5f;
  FrameScale = 0.7f;
  UpdateMenuBackground();
  EXPECT_TRUE(device.played.empty());
}

TEST_F(MenuSoundsTest, MenuGhostChattersWhenItsCountdownRunsOut) {
  QuietTimers();
  ChatterTimer = 1;
  UpdateMenuBackground();
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_GE(device.played[0].channel, 11);
  EXPECT_LE(device.played[0].channel, 19);
  EXPECT_EQ(device.played[0].left, LeftOf(MenuGhostOrNull()->x + 150));
  EXPECT_GE(ChatterTimer, 200);
}

}  // namespace
