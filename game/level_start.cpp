#include "game/level_start.h"

#include "game/level_flow.h"
#include "game/level_sets.h"

bool StartLevelWith(uint32_t level, int32_t charges, int32_t courage) {
  return StartLevelWith(PlayingSet(), level, charges, courage);
}

bool StartLevelWith(const LevelSet& set, uint32_t level, int32_t charges, int32_t courage) {
  if (level != 0 && ChapterOf(set, level) < 0) return false;
  StartLevel(set, level, charges);
  // The start carries courage 3; the loaded level gets the courage asked for.
  CarriedCourage = courage;
  return true;
}
