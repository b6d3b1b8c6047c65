#pragma once
#include <cstdint>
#include <string>

// The level's clock: game time, the frames' lengths as the game counts them
// (clamped as FrameScale is), so that a slow or paused machine neither gains
// nor loses. It runs only while the level itself runs: not while it stands
// at its start, fades, or another screen (the pause menu, the menus) shows.
// It always runs; the "time" option shows it and keeps the best times.

// Members of GameRun (game/run_state.h).
extern double& LevelTimeMs;      // of the attempt in play; a level starting over starts it again
extern double& ChapterTimeMs;    // every attempt's time since the chapter's first level started
extern bool& ChapterTimeWhole;   // the chapter was started at its first level
extern uint32_t& LevelsCleared;  // levels cleared in this run
// The level cleared last, its time and the best before it (0: none).
extern uint32_t& ClearedLevel;
extern uint32_t& ClearedMs;
extern uint32_t& ClearedBestMs;
// With the option on, the level cleared last beat its best (or had none).
extern bool& ClearedIsBest;

// A frame of play in which the level ran: its length counts.
void AdvanceLevelClock();
// The level was (re)loaded: its attempt starts at 0.
void RestartLevelClock();
// A level is started from the menus (or as the menus start one): the
// chapter's total starts again, whole when it is the chapter's first level
// of the set in play.
void StartChapterClock(uint32_t level);
// The level is cleared: its time is noted (and, with the option on, kept as a
// best time); the chapter's total too when the level ends it.
void NoteLevelCleared();

// A time in whole milliseconds, as the replays and the best times keep it.
uint32_t WholeMs(double ms);
// "1:02.35": minutes, seconds and hundredths; seconds alone under a minute.
std::string FormatTime(uint32_t ms);
// "+1.20" or "-0.35": how far a time is from another.
std::string FormatTimeDifference(uint32_t ms, uint32_t than);

// With the option on: the clock under the foes' panel during play, the
// time, the best and the difference while a cleared level fades, and the
// chapter's total and best on the chapter's result.
void DrawLevelClock();
void DrawClearedTime();
void DrawChapterTimes();
