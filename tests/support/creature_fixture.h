#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/frame_clock.h"
#include "game/frame.h"
#include "game/run_state.h"
#include "sound/sound.h"
#include "sound/sound_device.h"
#include "world/level.h"
#include "world/player.h"

// Effects started through the sound module, in order; every file "loads".
class RecordingSound : public SoundDevice {
 public:
  bool Open() override { return true; }
  void Close() override {}
  void AllocateChannels(int) override {}
  Handle LoadEffect(const std::string&) override { return this; }
  void FreeEffect(Handle) override {}
  void PlayEffect(int channel, Handle, int, int, int) override { played.push_back(channel); }
  void StopChannel(int) override {}
  Handle LoadMusic(const std::string&) override { return this; }
  void FreeMusic(Handle) override {}
  void PlayMusicLooped(Handle) override {}
  void SetMusicVolume(int) override {}

  std::vector<int> played;
};

// A fresh current level at a frame length of one frame unit, with sounds
// recorded instead of played.
class CreatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    FrameScale = 1.0f;
    AnimStep = 0.4f;
    UseSoundDevice(&sound);
    StartSound();
    sound.played.clear();
    level.reset(NewLevel());
    CurrentLevel = level.get();
  }
  void TearDown() override {
    CurrentLevel = nullptr;
    level.reset();
    ReleaseSound();
    UseSoundDevice(nullptr);
  }

  Player& player() { return level->playingPlayer(); }
  // One play update of an actor in the level, at the fixture's step.
  void Update(Actor& actor) { actor.update(*level, step); }

  RecordingSound sound;
  std::unique_ptr<Level> level;
  FrameStep step;  // one frame unit
};
