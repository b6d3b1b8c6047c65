#pragma once
#include <cstdint>

// The level being played and what is carried from one level to the next.

extern uint32_t LevelNumber;     // 0 training, 1 to 30 numbered levels
extern float StartDelay;         // a fresh level stands still until this reaches 0
extern int32_t CarriedCourage;   // courage given to the player when a level is loaded
extern int32_t CarriedCharges;   // charges given to the player when a level is loaded

// Starts LevelNumber with CarriedCharges through the fade and the reload path.
void RequestLevelStart();
// Destroys the current level and loads LevelNumber into a fresh one.
void ReplaceLevel();
