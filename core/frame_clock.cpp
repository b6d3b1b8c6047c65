/*
 * Turns tick counts into the step factors that movement and fades multiply by, so AdvanceClock
 * must run before them in a frame.
 */
#include "core/frame_clock.h"

#include "platform/platform.h"

uint32_t GameState = StateLoading;
uint32_t NextState = 0;
float Fade = 0.5f;
float FrameScale = 1.0f;
float AnimStep = 0.5f;
uint32_t LastTick = 0;
bool ClockStarted = false;

void AdvanceClock() {
  if (!ClockStarted) {
    ClockStarted = true;
    // The first frame counts at least 10 ms.
    LastTick = ThePlatform().Ticks() - 10;
  }
  uint32_t now = ThePlatform().Ticks();
  // Unsigned subtraction stays right when the tick count wraps past zero.
  uint32_t elapsed = now - LastTick;
  // 16 ms gives about 0.48, and AnimStep about 0.19.
  FrameScale = float(elapsed) / 33.0f;
  if (FrameScale < 0.03f)
    FrameScale = 0.03f;
  else if (FrameScale > 2.0f)
    FrameScale = 2.0f;
  AnimStep = FrameScale * 0.4f;
  LastTick = now;
}

void ApplyRequestedState() {
  if (Fade < 0.5f && NextState != 0) {
    GameState = NextState;
    NextState = 0;
  }
}

void ResetFrameState() {
  GameState = StateLoading;
  NextState = 0;
  Fade = 0.5f;
  FrameScale = 1.0f;
  AnimStep = 0.5f;
  LastTick = 0;
  ClockStarted = false;
}
