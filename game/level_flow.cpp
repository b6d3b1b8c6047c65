#include "game/level_flow.h"

uint32_t LevelNumber = 0;
float StartDelay = 0;
int32_t CarriedCourage = 3;
int32_t CarriedCharges = 3;

int32_t ChapterOf(uint32_t level) {
  if (level < 1 || level > 30) return -1;
  return static_cast<int32_t>((level - 1) / 10);
}

void RequestLevelStart() {}
void ReplaceLevel() {}
void RecordContinuePoint() {}
bool TrainingFinished() { return false; }
void LeaveTraining() {}
