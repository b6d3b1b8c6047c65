#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "creatures/actor.h"
#include "level/level.h"
#include "sound/sound_device.h"

// Records which effect slots were started; every file "loads".
class RecordingSoundDevice : public SoundDevice {
 public:
  bool Open() override { return true; }
  void Close() override {}
  void AllocateChannels(int) override {}
  Handle LoadEffect(const std::string&) override { return this; }
  void FreeEffect(Handle) override {}
  void PlayEffect(int channel, Handle, int, int) override { played.push_back(channel); }
  void StopChannel(int) override {}
  Handle LoadMusic(const std::string&) override { return this; }
  void FreeMusic(Handle) override {}
  void PlayMusicLooped(Handle) override {}
  void SetMusicVolume(int) override {}

  std::vector<int> played;
};

// A fresh level in play at FrameScale 1, with the player parked far away in a
// corner and the sounds recorded.
class FoesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Player& player() { return CurrentLevel->players[1]; }
  // Stands the player at (px, py), ready to be frightened again.
  void PutPlayer(float px, float py);
  // The sounds started since the last call that lie in first..last.
  std::vector<int> SoundsIn(int first, int last);
  void ForgetSounds() { sound.played.clear(); }

  // Gives creature a level placement at (px, py), as the level loader does.
  template <class Creature>
  Creature& Place(Creature& creature, float px, float py, float placedScale = 1.0f) {
    Actor source;
    source.x = px;
    source.y = py;
    source.scale = placedScale;
    source.layer = 2;
    source.facing = FacingDown;
    creature.copyPlacement(source);
    return creature;
  }

  // Parks the player far away and runs updates (at most limit) until the
  // creature has grown back to its placed size after the shrink of its first
  // update. Returns the number run.
  int Settle(Actor& creature, int limit = 20);

  RecordingSoundDevice sound;
};

constexpr float FarX = 760.0f;
constexpr float FarY = 560.0f;
