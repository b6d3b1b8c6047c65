#pragma once
#include <cstdint>

struct LevelSet;

// Starts a level the way the menus start one (through the fade, loaded at
// its darkest point), with the charges given and, once it is loaded, the
// courage given. Used where a level is started without the menus: the
// simulation's tests and bot, and the replays they record. False for a level
// number that names no level of the set in play (the first form), or of the
// set given, which becomes the set in play (the second).
bool StartLevelWith(uint32_t level, int32_t charges, int32_t courage);
bool StartLevelWith(const LevelSet& set, uint32_t level, int32_t charges, int32_t courage);
