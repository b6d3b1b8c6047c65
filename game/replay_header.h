#pragma once
#include <cstdint>
#include <string>

#include "platform/replay_file.h"

// A new replay holding what this run plays with: the play stream's seed, the
// window's size, the aspect rule and every bound key.
Replay NewReplay(uint16_t width, uint16_t height);

struct LevelSet;

// What a recording notes of the levels it plays: the set, when it is not the
// game's own, and the hash of every level file loaded, so that playing it back
// on other levels is refused. After every frame; a level is noted once.
struct LevelFileNotes {
  uint32_t loadsSeen = 0;
};
void NoteLevelFiles(LevelFileNotes& notes, Replay& replay);

// The set a replay's level starts name: the game's own, or the one it notes
// (found as FindLevelSet finds it). Null, with the reason, when it is not here.
const LevelSet* ReplaySet(const Replay& replay, std::string& error);
// Every level file the replay noted is here with the same bytes. False, with
// the reason, for a replay recorded on another version of a level.
bool ReplayLevelsAreHere(const Replay& replay, std::string& error);
