#pragma once
#include <cstdint>

#include "game/level_flow.h"
#include "world/level.h"

// The shipped level with the most records in its file (the last level is
// left loaded).
inline uint32_t DensestLevel() {
  uint32_t densest = 0;
  uint32_t most = 0;
  for (uint32_t level = 0; level <= 30; ++level) {
    LevelNumber = level;
    ReplaceLevel();
    if (CurrentLevel->loadedCount > most) {
      most = CurrentLevel->loadedCount;
      densest = level;
    }
  }
  return densest;
}
