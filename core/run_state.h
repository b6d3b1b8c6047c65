#pragma once
#include "core/frame_clock.h"
#include "core/input_device.h"
#include "core/keeping.h"
#include "core/settings.h"

// The run state of this layer: what a run of the game changes, in one record
// whose member values are the start of a run. The rest of the game reads the
// members by their own names (GameState, Fade, Settings, ...), references
// declared beside the code that owns them; ResetCoreRunState is CoreRun = {}.
// The picture's measures (ScreenWidth to TileSize) belong to the window and the
// settings file's Config to the start-up; they stay outside.

// The frame clock and the screen state, on their own for ResetFrameState.
struct FrameClockState {
  uint32_t GameState = StateLoading;
  uint32_t NextState = 0;
  float Fade = 0.5f;
  float FrameScale = 1.0f;
  float AnimStep = 0.5f;
  uint32_t LastTick = 0;
  bool ClockStarted = false;

  bool operator==(const FrameClockState&) const = default;
};

struct CoreRunState {
  FrameClockState Clock;
  GameSettings Settings;
  bool FirstActivation = true;
  bool ShutdownDone = false;
  float EffectsVolume = 1.0f;
  float MusicVolume = 0.6f;
  InputDevice LastInputDevice = InputDevice::Keyboard;
  NotKeptNote NotKept;  // keeping.cpp

  bool operator==(const CoreRunState&) const = default;
};

extern CoreRunState CoreRun;

void ResetCoreRunState();
