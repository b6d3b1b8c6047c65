#pragma once
#include <cstdint>

#include "platform/replay_file.h"

// Folds what decides play in this frame (the screen, the level, the play
// stream of random numbers, where the player, every creature and every tomb
// stand and what they have left) into a running checksum. A replay stores the sum over all its frames, so a run that
// goes another way anywhere ends with another sum.
uint64_t FoldGameState(uint64_t sum);

// A run's checksum as it goes: the state folded after every frame, and the
// sum after every ReplayCheckpointFrames-th frame kept as a checkpoint.
struct RunChecksum {
  uint64_t sum = ChecksumStart;
  uint64_t frames = 0;
};
// Folds the frame that has just run; true when its sum is a checkpoint.
bool FoldFrame(RunChecksum& run);
