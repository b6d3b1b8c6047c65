/*
 * Tests the sound module through its free functions, with a fake mixer in place of the real one.
 * The fixture installs the fake before a test body runs. The test then starts the sound, plays
 * slots or changes settings, and compares the fake's text log with the expected lines, so the
 * order and the absence of calls are checked as well as their arguments. Reading the log empties
 * it, which is why tests drain the start-up calls before the part they examine. Messages to the
 * user are read from the fake platform instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "sound/sound.h"
#include "sound/sound_device.h"
#include "sound/sound_table.h"
#include "testkit/fake_platform.h"

namespace {

// Records every mixer call as one line of text; effect handles are the
// effect's load number + 1, the music handle is 1000.
class RecordingDevice : public SoundDevice {
 public:
  bool opens = true;
  std::set<std::string> missing;  // paths whose load fails
  std::vector<std::string> calls;

  bool Open() override {
    calls.push_back("open");
    return opens;
  }
  void Close() override { calls.push_back("close"); }
  void AllocateChannels(int count) override { calls.push_back("channels " + std::to_string(count)); }
  Handle LoadEffect(const std::string& path) override {
    calls.push_back("load " + path);
    if (missing.count(path)) return nullptr;
    // Numbering starts at 1 because handle 0 would be the null that reports a failed load. A
    // failed load uses up no number, so the effects after it would no longer be slot + 1, as the
    // expected lines assume.
    return Tag(++loaded_);
  }
  void FreeEffect(Handle effect) override { calls.push_back("free " + Name(effect)); }
  void PlayEffect(int channel, Handle effect, int volume, int left, int right) override {
    calls.push_back("play " + std::to_string(channel) + " " + Name(effect) + " volume " + std::to_string(volume) +
                    " left " + std::to_string(left) + " right " + std::to_string(right));
  }
  void StopChannel(int channel) override { calls.push_back("stop " + std::to_string(channel)); }
  Handle LoadMusic(const std::string& path) override {
    calls.push_back("load music " + path);
    if (missing.count(path)) return nullptr;
    return Tag(1000);
  }
  void FreeMusic(Handle music) override { calls.push_back("free music " + Name(music)); }
  void PlayMusicLooped(Handle music) override { calls.push_back("loop music " + Name(music)); }
  void SetMusicVolume(int volume) override { calls.push_back("music volume " + std::to_string(volume)); }
  void Pause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

  // Returns the log and leaves it empty, so the next comparison sees only later calls.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

 private:
  static Handle Tag(intptr_t n) { return reinterpret_cast<Handle>(n); }
  static std::string Name(Handle h) { return std::to_string(reinterpret_cast<intptr_t>(h)); }
  intptr_t loaded_ = 0;
};

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setting is a global that the pan test leaves at 0, so it is put back to full here.
    EffectsVolume = 1.0f;
    UseSoundDevice(&device_);
  }
  // The device is a member of the fixture and dies after this, so the module must let go of its
  // pointer first.
  void TearDown() override { UseSoundDevice(nullptr); }

  // Starts the sound and forgets the start-up's calls.
  void Start() {
    StartSound();
    device_.Take();
  }

  RecordingDevice device_;
  ScopedFakePlatform platform_;
};

// An effect started with these channel levels; full on both sides by default,
// as from the centre.
std::string Play(int slot, int volume, int left = 255, int right = 255) {
  return "play " + std::to_string(slot) + " " + std::to_string(slot + 1) + " volume " + std::to_string(volume) +
         " left " + std::to_string(left) + " right " + std::to_string(right);
}

TEST_F(Sound, StartLoadsEverySlotOnItsOwnChannelThenStartsTheMusicSilent) {
  StartSound();
  const std::vector<std::string> calls = device_.Take();
  // Two opening calls, one load for each slot, and four music calls.
  ASSERT_EQ(calls.size(), 2u + SoundCount + 4u);
  EXPECT_EQ(calls[0], "open");
  EXPECT_EQ(calls[1], "channels 46");
  EXPECT_EQ(calls[2], "load Data/Sounds/dog0.wav");
  // Slots 39 and 40 name the same file, yet it is loaded twice, so both slots have a handle of
  // their own.
  EXPECT_EQ(calls[2 + 39], "load Data/Sounds/wfear4.wav");
  EXPECT_EQ(calls[2 + 40], "load Data/Sounds/wfear4.wav");
  EXPECT_EQ(calls[2 + 45], "load Data/Sounds/wwater4.wav");
  const std::vector<std::string> music(calls.end() - 4, calls.end());
  EXPECT_EQ(music, (std::vector<std::string>{"load music Data/Sounds/theme.ogg", "music volume 0", "loop music 1000",
                                             "music volume 0"}));
  EXPECT_TRUE(platform_->messages.empty());

  SetMusicVolume(0.6f);
  SetMusicVolume(1.0f);
  SetMusicVolume(0.0f);
  // Levels scale to 128 and round to nearest: 0.6 gives 76.8, logged as 77, where truncation would
  // give 76.
  EXPECT_EQ(device_.Take(), (std::vector<std::string>{"music volume 77", "music volume 128", "music volume 0"}));
}

TEST_F(Sound, NoDeviceShowsTheMessageAndKeepsEverythingSilent) {
  device_.opens = false;
  StartSound();
  ASSERT_EQ(platform_->messages.size(), 1u);
  EXPECT_EQ(platform_->messages[0].text, "Sound problems. The sound will be off.");
  EXPECT_EQ(platform_->messages[0].caption, "test_sound");
  StartMusic();
  PlaySound(3, 400);
  PlaySound(20, 400);
  SetMusicVolume(1.0f);
  ReleaseSound();
  // After a failed open nothing more reaches the device, not even a close from the release.
  EXPECT_EQ(device_.Take(), std::vector<std::string>{"open"});
}

TEST_F(Sound, MissingEffectStopsLoadingAndLeavesTheMusicOff) {
  device_.missing = {"Data/Sounds/gfear4.wav"};
  StartSound();
  ASSERT_EQ(platform_->messages.size(), 1u);
  EXPECT_EQ(platform_->messages[0].text, "Could not load the file Data\\Sounds\\gfear4.wav");
  const std::vector<std::string> calls = device_.Take();
  EXPECT_EQ(calls.back(), "load Data/Sounds/gfear4.wav");
  // Open and channels, then eight loads: slots 0 to 6 succeed and the eighth fails, ending the
  // loading.
  EXPECT_EQ(calls.size(), 2u + 8u);

  for (int slot = 0; slot < SoundCount; ++slot) PlaySound(slot, 400);
  std::vector<std::string> expected;
  // Only the seven slots loaded before the failure still play; the others leave no line at all.
  for (int slot = 0; slot < 7; ++slot) expected.push_back(Play(slot, 128));
  EXPECT_EQ(device_.Take(), expected);
  SetMusicVolume(1.0f);
  EXPECT_TRUE(device_.Take().empty());
}

TEST_F(Sound, MissingMusicIsSilent) {
  device_.missing = {"Data/Sounds/theme.ogg"};
  StartSound();
  // Unlike a missing effect, missing music shows no message, and the effects keep working.
  EXPECT_TRUE(platform_->messages.empty());
  device_.Take();
  SetMusicVolume(1.0f);
  PlaySound(0, 400);
  EXPECT_EQ(device_.Take(), std::vector<std::string>{Play(0, 128)});
}

TEST_F(Sound, VoiceLinesCutEachOtherOff) {
  Start();
  PlaySound(20, 400);
  PlaySound(24, 400);
  PlaySound(24, 400);  // the same line again starts over
  PlaySound(45, 400);
  // The stop comes before the new play and names the channel of the earlier line, even when both
  // are the same slot.
  EXPECT_EQ(device_.Take(), (std::vector<std::string>{Play(20, 128), "stop 20", Play(24, 128), "stop 24", Play(24, 128),
                                                      "stop 24", Play(45, 128)}));
}

TEST_F(Sound, CreatureSoundsNeverStopAnything) {
  Start();
  PlaySound(35, 400);
  PlaySound(0, 400);
  PlaySound(19, 400);
  PlaySound(19, 400);
  PlaySound(41, 400);
  // Slot 35 is still remembered as the current voice after three creature plays, so 41 stops it.
  // Slot 19 is tried twice because it lies just below voice slot 20, and even its repeat causes no
  // stop.
  EXPECT_EQ(device_.Take(), (std::vector<std::string>{Play(35, 128), Play(0, 128), Play(19, 128), Play(19, 128),
                                                      "stop 35", Play(41, 128)}));
}

TEST_F(Sound, EmptySlotLeavesTheCurrentVoiceAlone) {
  device_.missing = {"Data/Sounds/wwater4.wav"};
  StartSound();
  device_.Take();
  PlaySound(20, 400);
  PlaySound(45, 400);  // empty
  PlaySound(21, 400);
  // The empty slot 45 neither stops 20 nor becomes the current voice; otherwise the stop before 21
  // would be missing or name 45.
  EXPECT_EQ(device_.Take(), (std::vector<std::string>{Play(20, 128), "stop 20", Play(21, 128)}));
}

TEST_F(Sound, OutOfRangeIndexesPlayNothing) {
  Start();
  PlaySound(20, 400);
  PlaySound(-1, 400);
  PlaySound(SoundCount, 400);
  PlaySound(1 << 30, 400);
  // The bad indexes must not cut off the voice in slot 20 either, so no stop is expected.
  EXPECT_EQ(device_.Take(), std::vector<std::string>{Play(20, 128)});
}

TEST_F(Sound, PanFollowsTheSourceAndVolumeTheSetting) {
  Start();
  // The centre is heard at full volume on both sides; toward an edge only the
  // far side is turned down.
  const struct {
    float x;
    int left;
    int right;
  } cases[] = {{850, 0, 255}, {2000, 0, 255}, {-50, 255, 0},   {-1000, 255, 0}, {400, 255, 255},
               {0, 255, 28},  {800, 28, 255}, {625, 128, 255}, {175, 255, 128}};
  for (const auto& c : cases) {
    PlaySound(5, c.x);
    EXPECT_EQ(device_.Take(), std::vector<std::string>{Play(5, 128, c.left, c.right)}) << c.x;
  }
  EffectsVolume = 0.5f;
  PlaySound(5, 400);
  EffectsVolume = 0.0f;
  PlaySound(6, 400);
  // The setting is read at each play, so changes after the start count: 0.5 * 128 = 64. At 0 the
  // effect is still started, only with volume 0.
  EXPECT_EQ(device_.Take(), (std::vector<std::string>{Play(5, 64), Play(6, 0)}));
}

TEST_F(Sound, ReleaseFreesMusicThenEffectsThenDeviceOnce) {
  Start();
  ReleaseSound();
  const std::vector<std::string> calls = device_.Take();
  ASSERT_EQ(calls.size(), 1u + SoundCount + 1u);
  EXPECT_EQ(calls.front(), "free music 1000");
  // Effects are freed in slot order, which is also their load order.
  for (int slot = 0; slot < SoundCount; ++slot) EXPECT_EQ(calls[1 + slot], "free " + std::to_string(slot + 1));
  EXPECT_EQ(calls.back(), "close");
  ReleaseSound();
  PlaySound(3, 400);
  // A second release must not free or close again, and a play after release finds nothing to
  // start.
  EXPECT_TRUE(device_.Take().empty());
}

TEST_F(Sound, PauseHoldsMusicAndEffectsOnlyWhileSoundIsOn) {
  // The device is already installed here but the sound has not been started, so the pause must not
  // reach it.
  PauseSound(true);
  EXPECT_TRUE(device_.Take().empty());
  Start();
  PauseSound(true);
  PauseSound(false);
  EXPECT_EQ(device_.Take(), (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
