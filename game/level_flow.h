#pragma once
#include <cstdint>

struct ChapterRecord;
struct LevelSet;
class Player;

// The level being played and what is carried from one level to the next,
// members of GameRun (game/run_state.h).

extern uint32_t& LevelNumber;  // 0 training, then the levels of the set in play from 1
// The set LevelNumber counts in (null: the game's own); game/level_sets.h
// reads it as PlayingSet().
extern const LevelSet*& PlayingLevelSet;
// A level start waits for the fade's darkest point, where the play frame
// loads LevelNumber of the set in play.
extern bool& LevelStartPending;
// Levels loaded in this run: a recording notes each new level's file.
extern uint32_t& LevelLoads;
extern float& StartDelay;        // a fresh level stands still until this reaches 0
extern int32_t& CarriedCourage;  // courage given to the player when a level is loaded
extern int32_t& CarriedCharges;  // charges given to the player when a level is loaded

// Why the running fade darkens the level, for the line shown during it.
enum class LevelOutcome : uint8_t { None, Cleared, CourageGone, Restarted };
extern LevelOutcome& FadingOutcome;

// Chapter of a level of the set in play, from 0 (the game's own: levels
// 1-10 chapter 0, 11-20 chapter 1, 21-30 chapter 2). The training level (and
// anything out of range) gives -1.
int32_t ChapterOf(uint32_t level);
// The progress record of that chapter: game_save.sav's for the game's own set,
// the set's own file's for another; null for the training.
ChapterRecord* ChapterRecordOf(uint32_t level);

// Starts LevelNumber of the set in play with CarriedCharges: the fade
// darkens, and at its darkest point the play frame loads the level.
void RequestLevelStart();
// The same for a level of a set, which becomes the set in play.
void StartLevel(const LevelSet& set, uint32_t level, int32_t charges);
// The pause menu's restart: no courage left, so the level darkens and starts
// over as a lost one does, said as a restart.
void RestartLevel();
// The courage the heads-up display shows: hers, and while a restart darkens
// the level the courage she had when she chose it, not the 0 that restarts it.
int32_t CourageShown(const Player& player);
// Destroys the current level and loads LevelNumber into a fresh one. False
// for a level of a player's set (or a level source) that does not pass the
// level checks: the player is told, and the fade goes back to the main menu.
bool ReplaceLevel();

// The level start, lose and completion checks of a play frame, after the
// updates. Returns false when the frame must end at once: the level was
// replaced or the chapter ended.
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

// A finished chapter's medal by the charges left: bronze below SilverCharges,
// silver below GoldCharges, gold from there.
constexpr int32_t SilverCharges = 3;
constexpr int32_t GoldCharges = 7;

// The water the training starts with, however it is reached: enough to try
// every throw its panels teach.
constexpr int32_t TrainingCharges = 9;
// Starts the training with its water.
void StartTraining();

// The training level has no foes left and no transition runs: the next click
// or key release (other than Escape) leaves it.
bool TrainingFinished();
// Leaves the finished training for the game menu through a fade, marks the
// training done and saves the progress.
void LeaveTraining();
