#pragma once
#include <cstdint>

// The frame driver: one call of RunFrame is one frame of the game.

// Screen numbers of GameState.
enum : uint32_t {
  StateLoading = 0,
  StateMainMenu = 1,
  StateOptions = 2,
  StateContinue = 3,
  StateGameMenu = 5,
  StateChapterResult = 13,
  StatePlaying = 14,
  StatePauseOptions = 15,
  StatePauseMenu = 16,
  StateLeaveLevel = 17,
};

extern uint32_t GameState;   // the current screen
extern uint32_t NextState;   // a requested screen, 0 = none; applied while Fade < 0.5
extern float Fade;           // counts down while 0 or more, darkening the screen
extern float FrameScale;     // elapsed ms / 33 of this frame, clamped to [0.03, 2]
extern float AnimStep;       // 0.4 x FrameScale
extern uint32_t LastTick;    // tick count at the start of the previous frame
extern bool ClockStarted;

void RunFrame();

// The steps of a frame, separately for tests.
void AdvanceClock();
void ApplyRequestedState();
void ApplyMusicVolumeRule();
void DrawFadeOverlay();

// Puts the frame state back to its start-of-run values (tests).
void ResetFrameState();
