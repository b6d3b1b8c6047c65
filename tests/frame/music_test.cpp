/*
 * Tests one step at a time how ApplyMusicVolumeRule moves CurrentMusicVolume toward a target that
 * depends on GameState and MusicVolume. A recording device takes the place of a real one, so a
 * test can see both the stored ramp and the 0 to 128 value sent out. The volumes are global, so
 * the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "game/frame.h"
#include "sound/sound.h"
#include "sound/sound_device.h"
#include "testkit/fake_platform.h"

namespace {

// A device that loads everything and records the music volumes applied.
class VolumeRecorder : public SoundDevice {
 public:
  std::vector<int> volumes;
  // Its address serves as a non-null handle for every load.
  int dummy = 0;
  bool Open() override { return true; }
  void Close() override {}
  void AllocateChannels(int) override {}
  Handle LoadEffect(const std::string&) override { return &dummy; }
  void FreeEffect(Handle) override {}
  void PlayEffect(int, Handle, int, int, int) override {}
  void StopChannel(int) override {}
  Handle LoadMusic(const std::string&) override { return &dummy; }
  void FreeMusic(Handle) override {}
  void PlayMusicLooped(Handle) override {}
  void SetMusicVolume(int volume) override { volumes.push_back(volume); }
};

class MusicRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSoundDevice(&device);
    StartSound();
    // Drops whatever starting the sound applied, so the list holds only what a test causes.
    device.volumes.clear();
    ResetFrameState();
  }
  void TearDown() override {
    // The device is a member of the fixture and dies with it, so the sound code must let go of its
    // address here.
    UseSoundDevice(nullptr);
    MusicVolume = 0.6f;
    CurrentMusicVolume = 0;
    ResetFrameState();
  }
  // Runs the rule once; returns the volume applied (0 to 128), -1 for none.
  int Apply(uint32_t state) {
    GameState = state;
    device.volumes.clear();
    ApplyMusicVolumeRule();
    return device.volumes.empty() ? -1 : device.volumes.back();
  }
  VolumeRecorder device;
};

TEST_F(MusicRuleTest, QuietSettingSilencesEveryScreenAndKeepsTheRamp) {
  MusicVolume = 0.05f;
  CurrentMusicVolume = 0.3f;
  for (uint32_t state : {StateLoading, StateMainMenu, StateOptions, StateGameMenu, StateChapterResult, StatePlaying,
                         StatePauseOptions, StatePauseMenu}) {
    EXPECT_EQ(Apply(state), 0) << state;
    EXPECT_FLOAT_EQ(CurrentMusicVolume, 0.3f);
  }
  MusicVolume = 0.9f;
  EXPECT_EQ(Apply(StateMainMenu), int(0.305f * 128 + 0.5f));  // the ramp resumes from 0.3
}

TEST_F(MusicRuleTest, OptionsScreensFollowTheSliderAtOnce) {
  MusicVolume = 0.5f;
  CurrentMusicVolume = 0.1f;
  // 0.5 * 128 + 0.5 = 64.5 is cut to 64, while the ramp stays at 0.1.
  EXPECT_EQ(Apply(StateOptions), 64);
  EXPECT_EQ(Apply(StatePauseOptions), 64);
  EXPECT_FLOAT_EQ(CurrentMusicVolume, 0.1f);
}

TEST_F(MusicRuleTest, PlayAimsAtSeventyPercent) {
  // The target is 0.7 * 1.0, so a ramp at 1.0 lies above it and one at 0.5 below.
  MusicVolume = 1.0f;
  CurrentMusicVolume = 1.0f;
  Apply(StatePlaying);
  EXPECT_FLOAT_EQ(CurrentMusicVolume, 0.95f);  // down by 0.05 a frame
  CurrentMusicVolume = 0.5f;
  Apply(StatePlaying);
  EXPECT_FLOAT_EQ(CurrentMusicVolume, 0.52f);  // up by 0.02 a frame
  CurrentMusicVolume = 0.7f;
  EXPECT_EQ(Apply(StatePlaying), -1);  // at the target: nothing applied
}

TEST_F(MusicRuleTest, MenusFadeInSlowlyThenFaster) {
  MusicVolume = 0.6f;
  struct Case {
    float before, after;
  } cases[] = {
      {0.0f, 0.001f},                   // below a third of the setting
      {0.19f, 0.191f}, {0.2f, 0.205f},  // from a third on
      {0.59f, 0.595f}, {0.7f, 0.68f},   // above the setting: down by 0.02
  };
  // With the setting at 0.6 the step grows from 0.001 to 0.005 at 0.2, and 0.2 itself already
  // takes the larger one. The first case applies 0.001 * 128 + 0.5, cut to 0, which still differs
  // from the -1 of no call.
  for (const Case& c : cases) {
    CurrentMusicVolume = c.before;
    int applied = Apply(StateMainMenu);
    EXPECT_NEAR(CurrentMusicVolume, c.after, 1e-6) << c.before;
    EXPECT_EQ(applied, int(c.after * 128 + 0.5f)) << c.before;
  }
  CurrentMusicVolume = 0.6f;
  EXPECT_EQ(Apply(StateChapterResult), -1);
}

}  // namespace
