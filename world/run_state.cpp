/*
 * Defines the run record and binds the game's plain names to its members, so one assignment resets
 * them all.
 */
#include "world/run_state.h"

// Constant-initialised, as in core/run_state.cpp.
constinit WorldRunState WorldRun;

constinit bool& MemoryMessageShown = WorldRun.MemoryMessageShown;
constinit float& CourageFlash = WorldRun.CourageFlash;
constinit float& ChargeFlash = WorldRun.ChargeFlash;
constinit float& LevelFlash = WorldRun.LevelFlash;
constinit bool& PracticeCourage = WorldRun.PracticeCourage;

void ResetWorldRunState() {
  delete CurrentLevel;
  // Keeps a second reset from deleting twice.
  CurrentLevel = nullptr;
  WorldRun = {};
  HideSplash();
}
