#pragma once
#include <cstdint>

// The level being played and what is carried from one level to the next,
// members of GameRun (game/run_state.h).

extern uint32_t& LevelNumber;    // 0 training, 1 to 30 numbered levels
extern float& StartDelay;        // a fresh level stands still until this reaches 0
extern int32_t& CarriedCourage;  // courage given to the player when a level is loaded
extern int32_t& CarriedCharges;  // charges given to the player when a level is loaded

// Why the running fade darkens the level, for the line shown during it.
enum class LevelOutcome : uint8_t { None, Cleared, CourageGone, Restarted };
extern LevelOutcome& FadingOutcome;

// Chapter of a numbered level: levels 1-10 are chapter 0, 11-20 chapter 1,
// 21-30 chapter 2. The training level (and anything out of range) gives -1.
int32_t ChapterOf(uint32_t level);

// Starts LevelNumber with CarriedCharges through the fade and the reload path.
void RequestLevelStart();
// Destroys the current level and loads LevelNumber into a fresh one.
void ReplaceLevel();

// The lose and completion checks of a play frame, after the updates. Returns
// false when the frame must end at once: the level was replaced or the
// chapter ended.
bool RunLevelChecks();

// The continue point written when the player leaves a level through the
// leave-level confirmation: the first level of a chapter clears it, any other
// numbered level stores itself with the courage and charges it was started
// with; the training records nothing. The caller saves the progress.
void RecordContinuePoint();

// What a chapter's continue point would be once the player left the level now
// (0: none), and the continue point that leaving would forget (0: none is).
int32_t ContinueLevelAfterLeaving();
int32_t ContinueLevelLeavingForgets();

// The training level has no foes left and no transition runs: the next click
// or key release (other than Escape) leaves it.
bool TrainingFinished();
// Leaves the finished training for the game menu through a fade, marks the
// training done and saves the progress.
void LeaveTraining();
