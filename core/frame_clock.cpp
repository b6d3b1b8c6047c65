/*
 * Turns platform ticks into the frame's clamped step and enters a requested screen once the fade
 * is below half.
 */
#include "core/frame_clock.h"

#include "core/run_state.h"
#include "platform/platform.h"

void AdvanceClock() {
  if (!ClockStarted) {
    ClockStarted = true;
    // The first frame counts at least 10 ms.
    LastTick = ThePlatform().Ticks() - 10;
  }
  uint32_t now = ThePlatform().Ticks();
  // Unsigned subtraction keeps the elapsed time right when the 32-bit tick count wraps round to 0.
  uint32_t elapsed = now - LastTick;
  FrameScale = float(elapsed) / 33.0f;
  if (FrameScale < 0.03f)
    FrameScale = 0.03f;
  else if (FrameScale > 2.0f)
    FrameScale = 2.0f;
  AnimStep = FrameScale * 0.4f;
  LastTick = now;
}

FrameStep ClockStep() { return {FrameScale, AnimStep}; }

void ApplyRequestedState() {
  if (Fade < 0.5f && NextState != 0) {
    GameState = NextState;
    NextState = 0;
  }
}

void ResetFrameState() { CoreRun.Clock = {}; }
