/*
 * Frees the level and nulls its pointer, so a repeated reset deletes nothing.
 */
#include "world/run_state.h"

void ResetWorldRunState() {
  delete CurrentLevel;
  CurrentLevel = nullptr;
  MemoryMessageShown = false;
  HideSplash();
  CourageFlash = ChargeFlash = LevelFlash = 1.0f;
}
