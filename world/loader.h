#pragma once
#include <cstddef>

struct Level;

// Resets the level and reads the level file into it: the wall grid and the
// loaded records in file order. False when the file cannot be opened (the
// level is then empty).
bool LoadLevel(Level& level, const char* path);

// Reads the text of a level file into a level that has just been reset.
// Reading stops at the end of the text, at the first value that cannot be
// read as what its place in the file asks for, or once the level holds all
// the records it can; whatever was read before stays.
void ReadLevelText(Level& level, const char* text, std::size_t size);
