#include "game/level_flow.h"

uint32_t LevelNumber = 0;
float StartDelay = 0;
int32_t CarriedCourage = 3;
int32_t CarriedCharges = 3;

void RequestLevelStart() {}
void ReplaceLevel() {}
