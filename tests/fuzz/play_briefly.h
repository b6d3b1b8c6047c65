#pragma once

#include "core/frame_clock.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/level_update.h"

// Sorts a loaded level's records and lets everything in it live for a few
// frames. The player throws and walks, so that the water and the commands
// reach whatever the level put in front of it.
inline void PlayBriefly(Level& level) {
  FrameScale = 1.0f;
  AnimStep = 0.4f;
  CurrentLevel = &level;
  ClassifyActors(level);
  level.playingPlayer().command(CmdThrow);
  level.playingPlayer().command(CmdRight);
  for (int frame = 0; frame < 4; ++frame) UpdateLevel(level, ClockStep());
  CurrentLevel = nullptr;
}
