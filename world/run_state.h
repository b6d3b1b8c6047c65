#pragma once
#include "world/hud_pulses.h"
#include "world/level.h"
#include "world/splash.h"

// The run state of this layer, back to its start-of-run values with
// ResetWorldRunState.
//   level.h:      CurrentLevel (deleted), MemoryMessageShown
//   splash.h:     Splash (hidden)
//   hud_pulses.h: CourageFlash, ChargeFlash, LevelFlash
// The random numbers run on: a reset does not repeat a run's draws.
void ResetWorldRunState();
