#pragma once
#include <string>

struct Level;

// The rules of a level source that a loaded level still shows, checked on its
// loaded records: one player; walls all round the visible field; creatures
// numbered above 0, each number once, no more of a kind than its table holds;
// every tomb and waypoint naming a creature of its kind that the level holds,
// one tomb and one route end a creature; every scale from 0.2 to 3. False
// with "file: message" (naming the record at fault, counted from 1) for the
// first rule broken. Which walls are fences, and which scenery shows a wall,
// a loaded level no longer tells: those rules are the compiler's alone.
bool CheckLoadedLevel(const Level& level, const std::string& file, std::string& error);
