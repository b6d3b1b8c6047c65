#pragma once
#include "core/frame_clock.h"
#include "core/settings.h"

// The run state of this layer: what a run of the game changes, back to its
// start-of-run values with ResetCoreRunState.
//   frame_clock.h: GameState, NextState, Fade, FrameScale, AnimStep, LastTick,
//                  ClockStarted
//   settings.h:    Settings, FirstActivation, ShutdownDone, EffectsVolume,
//                  MusicVolume
//   input_device.h: LastInputDevice
// The picture's measures (ScreenWidth to TileSize) belong to the window and the
// settings file's Config to the start-up; a reset leaves them alone.
void ResetCoreRunState();
