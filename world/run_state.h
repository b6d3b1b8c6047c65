#pragma once
#include "world/hud_pulses.h"
#include "world/level.h"
#include "world/splash.h"

// The run state of this layer in one record whose member values are the start
// of a run; the game reads the members by their own names, and
// ResetWorldRunState assigns WorldRun = {}. Outside the record, and put back
// by the reset on their own:
//   CurrentLevel, the level in play: an owned object on the heap, deleted.
//   Splash, the water of a throw: an Actor, a class with virtual calls, whose
//           speed the start-up sets; it is only hidden.
// The random numbers run on: a reset does not repeat a run's draws.
struct WorldRunState {
  bool MemoryMessageShown = false;
  float CourageFlash = 1.0f;
  float ChargeFlash = 1.0f;
  float LevelFlash = 1.0f;
  bool PracticeCourage = false;

  bool operator==(const WorldRunState&) const = default;
};

extern WorldRunState WorldRun;

void ResetWorldRunState();
