#pragma once
#include <cstdint>

// Folds what decides play in this frame (the screen, the level, the play
// stream of random numbers, where the player, every creature and every tomb
// stand and what they have left) into a running checksum. A replay stores the sum over all its frames, so a run that
// goes another way anywhere ends with another sum.
uint64_t FoldGameState(uint64_t sum);
