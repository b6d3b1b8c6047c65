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

// Measures this frame against the previous one and sets FrameScale and AnimStep.
void AdvanceClock();
// Moves to the requested screen once the fade has passed its middle.
void ApplyRequestedState();

// Puts the frame state back to its start-of-run values (tests).
void ResetFrameState();
