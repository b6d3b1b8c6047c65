#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "sound/sound.h"
#include "sound/sound_device.h"
#include "sound/sound_table.h"
#include "testkit/fake_platform.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit tone of the given length.
void WriteTone(const fs::path& path, double seconds) {
  const uint32_t rate = 22050;
  const uint32_t frames = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> samples(frames);
  for (uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440.0 * i / rate));
  }
  auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<char*>(&v), 2); };
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  u32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, rate);
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, frames * 2);
  out.write(reinterpret_cast<const char*>(samples.data()), frames * 2);
}

// Runs the real SDL2_mixer device in a working folder holding a tone for
// every effect slot (and no music).
class SdlMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    char name[] = "/tmp/zezad_sound_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    fs::create_directories(folder_ / "Data" / "Sounds");
    for (const char* file : SoundFiles) {
      std::string path = file;
      for (char& c : path) c = c == '\\' ? '/' : c;
      WriteTone(folder_ / path, 1.0);
    }
    fs::current_path(folder_);
    const char* driver = getenv("SDL_AUDIODRIVER");
    hadDriver_ = driver != nullptr;
    driver_ = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EffectsVolume = 1.0f;
    UseSoundDevice(nullptr);
  }

  void TearDown() override {
    ReleaseSound();
    UseSoundDevice(nullptr);
    if (hadDriver_) {
      setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path previous_;
  fs::path folder_;
  std::string driver_;
  bool hadDriver_ = false;
  ScopedFakePlatform platform_;
};

TEST_F(SdlMixer, EffectsPlayOnTheirOwnChannelsAndVoicesCutOff) {
  StartSound();
  EXPECT_TRUE(platform_->messages.empty());
  ASSERT_GE(Mix_AllocateChannels(-1), SoundCount);
  PlaySound(3, 100);
  PlaySound(20, 400);
  EXPECT_TRUE(Mix_Playing(3));
  EXPECT_TRUE(Mix_Playing(20));
  PlaySound(24, 700);
  EXPECT_TRUE(Mix_Playing(3));
  EXPECT_FALSE(Mix_Playing(20));
  EXPECT_TRUE(Mix_Playing(24));
  PlaySound(24, 700);
  EXPECT_TRUE(Mix_Playing(24));
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlMixer, PausedEffectsHoldAndGoOn) {
  StartSound();
  PlaySound(3, 100);
  PauseSound(true);
  EXPECT_EQ(Mix_Paused(3), 1);
  PauseSound(false);
  EXPECT_EQ(Mix_Paused(3), 0);
  EXPECT_TRUE(Mix_Playing(3));
}

TEST_F(SdlMixer, MissingEffectNamesItsFileAndKeepsTheOnesBefore) {
  fs::remove("Data/Sounds/gfear4.wav");
  StartSound();
  ASSERT_EQ(platform_->messages.size(), 1u);
  EXPECT_EQ(platform_->messages[0].text, "Could not load the file Data\\Sounds\\gfear4.wav");
  PlaySound(6, 400);
  PlaySound(7, 400);
  PlaySound(20, 400);
  EXPECT_TRUE(Mix_Playing(6));
  EXPECT_FALSE(Mix_Playing(7));
  EXPECT_FALSE(Mix_Playing(20));
}

TEST_F(SdlMixer, NoDeviceLeavesTheGameSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  StartSound();
  ASSERT_EQ(platform_->messages.size(), 1u);
  EXPECT_EQ(platform_->messages[0].text, "Sound problems. The sound will be off.");
  PlaySound(3, 400);
  PlaySound(20, 400);
  SetMusicVolume(1.0f);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The disk driver writes the mix to a file: a source past the right edge must
// be heard on the right only, and restarting the same effect from past the
// left edge moves it wholly to the left, with no unpanned moment between.
TEST_F(SdlMixer, PanReachesTheMix) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  const fs::path raw = folder_ / "mix.raw";
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  StartSound();
  ASSERT_TRUE(platform_->messages.empty());
  PlaySound(5, 850);
  SDL_Delay(250);
  PlaySound(5, -50);
  SDL_Delay(250);
  ReleaseSound();
  unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(raw, std::ios::binary);
  std::vector<int16_t> mix;
  int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) mix.insert(mix.end(), frame, frame + 2);
  int rightOnly = 0, leftOnly = 0, both = 0;
  bool leftSeen = false, rightAfterLeft = false;
  for (size_t i = 0; i + 1 < mix.size(); i += 2) {
    const bool left = std::abs(mix[i]) > 1000;
    const bool right = std::abs(mix[i + 1]) > 1000;
    rightOnly += right && mix[i] == 0;
    leftOnly += left && mix[i + 1] == 0;
    both += left && right;
    leftSeen = leftSeen || left;
    rightAfterLeft = rightAfterLeft || (leftSeen && right);
  }
  EXPECT_GT(rightOnly, 2000);
  EXPECT_GT(leftOnly, 2000);
  EXPECT_EQ(both, 0);
  EXPECT_FALSE(rightAfterLeft);
}

// Peaks of the two channels in the mix of one effect started from x.
struct Peaks {
  int left = 0;
  int right = 0;
};

Peaks RecordPeaks(const fs::path& raw, float x) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  StartSound();
  PlaySound(5, x);
  SDL_Delay(200);
  ReleaseSound();
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(raw, std::ios::binary);
  Peaks peaks;
  int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    peaks.left = std::max(peaks.left, std::abs(int{frame[0]}));
    peaks.right = std::max(peaks.right, std::abs(int{frame[1]}));
  }
  return peaks;
}

// An effect at the centre of the field is as loud on each side as an effect
// at an edge is on its own side; the edge turns the far side down.
TEST_F(SdlMixer, CentreIsHeardAtFullVolume) {
  const Peaks centre = RecordPeaks(folder_ / "centre.raw", 400);
  const Peaks edge = RecordPeaks(folder_ / "edge.raw", 0);
  ASSERT_GT(edge.left, 5000);
  EXPECT_NEAR(centre.left, edge.left, edge.left / 20);
  EXPECT_NEAR(centre.right, edge.left, edge.left / 20);
  EXPECT_LT(edge.right, edge.left / 5);
}

}  // namespace
