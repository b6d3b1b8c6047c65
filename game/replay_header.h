#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/replay_file.h"

// A new replay holding what this run plays with: the play stream's seed, the
// window's size, the aspect rule, every bound key, whether the clock is
// shown, and the game's version and the player's name.
Replay NewReplay(uint16_t width, uint16_t height);

struct LevelSet;

// What a recording notes of the levels it plays: the set, when it is not the
// game's own, and the hash of every level file loaded, so that playing it back
// on other levels is refused. After every frame; a level is noted once.
struct LevelFileNotes {
  uint32_t loadsSeen = 0;
};
void NoteLevelFiles(LevelFileNotes& notes, Replay& replay);

// What a recording notes of the run itself: the progress it began with (read
// before its first frame), the set's progress as it was when the run first
// played it, every assist used in play so far, and with the clock on, the
// time of every level cleared. After every frame, after NoteLevelFiles.
struct RunNotes {
  bool progressNoted = false;
  uint32_t clearsSeen = 0;
};
void NoteRun(RunNotes& notes, Replay& replay);
// The time of each level cleared since the notes began, as NoteRun notes
// them: for a replay's run to be held to the recorded times.
void NoteClearedTimes(uint32_t& clearsSeen, std::vector<ReplayLevelTime>& times);

// The set a replay's level starts name: the game's own, or the one it notes
// (found as FindLevelSet finds it). Null, with the reason, when it is not here.
const LevelSet* ReplaySet(const Replay& replay, std::string& error);
// Every level file the replay noted is here with the same bytes. False, with
// the reason, for a replay recorded on another version of a level.
bool ReplayLevelsAreHere(const Replay& replay, std::string& error);
