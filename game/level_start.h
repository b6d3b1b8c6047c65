#pragma once
#include <cstdint>

// Starts a level the way the menus start one (through the fade and the
// reload path), with the charges given and, once it is loaded, the courage
// given. Used where a level is started without the menus: the simulation's
// tests and bot, and the replays they record. False for a level number that
// names no level.
bool StartLevelWith(uint32_t level, int32_t charges, int32_t courage);
