#pragma once

#include "core/frame_clock.h"

struct Level;

// One play update of everything in a level, in the play frame's order: the
// player, the water, the records loaded from the level file, then the tables
// in UpdateOrder (ghosts, tombs, horrors, phantoms, souls and dogs). The game,
// the level tests and the level fuzzer all run this one update. Everything it
// reads of the frame comes in step; the level need not be CurrentLevel.
void UpdateLevel(Level& level, const FrameStep& step);
