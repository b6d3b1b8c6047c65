#include "game/level_start.h"

#include "game/level_flow.h"

bool StartLevelWith(uint32_t level, int32_t charges, int32_t courage) {
  if (level != 0 && ChapterOf(level) < 0) return false;
  LevelNumber = level;
  CarriedCharges = charges;
  RequestLevelStart();
  // The start sets the courage of the level still in play to 0; the loaded
  // level has the carried courage again.
  CarriedCourage = courage;
  return true;
}
