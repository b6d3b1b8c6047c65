#pragma once
#include <cstdint>

#include "core/screen_info.h"

// The frame clock and the screen state every layer reads: how long this frame
// is, which screen shows, and the fade between screens.

// Members of CoreRun (core/run_state.h).
extern uint32_t& GameState;  // the current screen
extern uint32_t& NextState;  // a requested screen, 0 = none; applied while Fade < 0.5
extern float& Fade;          // counts down while 0 or more, darkening the screen
extern float& FrameScale;    // elapsed ms / 33 of this frame, clamped to [0.03, 2]
extern float& AnimStep;      // 0.4 x FrameScale
extern uint32_t& LastTick;   // tick count at the start of the previous frame
extern bool& ClockStarted;

// What an update reads of its frame, built once a frame from the clock and
// handed down: the frame's length in frame units and the animation frames an
// actor advances in it. The defaults are a frame of one frame unit.
struct FrameStep {
  float frameScale = 1.0f;
  float animStep = 0.4f;
};

// Measures this frame against the previous one and sets FrameScale and AnimStep.
void AdvanceClock();
// The step of the frame the clock last measured.
FrameStep ClockStep();
// Moves to the requested screen once the fade has passed its middle.
void ApplyRequestedState();

// Puts the frame state back to its start-of-run values (tests).
void ResetFrameState();
