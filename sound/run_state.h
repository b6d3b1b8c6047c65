#pragma once
#include "sound/sound.h"

// The run state of this layer in one record whose member values are the start
// of a run; the game reads the members by their own names, and
// ResetSoundRunState is SoundRun = {}. The audio device, the loaded effects
// and the music stay outside: they are the sound's resources, opened once at
// start-up and released at exit.
struct SoundRunState {
  float CurrentMusicVolume = 0.0f;
  int StartedVoiceLine = -1;

  bool operator==(const SoundRunState&) const = default;
};

extern SoundRunState SoundRun;

void ResetSoundRunState();
