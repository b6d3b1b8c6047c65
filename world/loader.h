#pragma once
#include <cstddef>
#include <string>

struct Level;
struct CompiledLevel;

// Resets the level and reads the level file into it: the wall grid and the
// loaded records in file order. False when the file cannot be opened (the
// level is then empty).
bool LoadLevel(Level& level, const char* path);

// Reads the text of a level file into a level that has just been reset.
// Reading stops at the end of the text, at the first value that cannot be
// read as what its place in the file asks for, or once the level holds all
// the records it can; whatever was read before stays.
void ReadLevelText(Level& level, const char* text, std::size_t size);

// Loads a level for play, with an error a player can act on. A level source
// (a path ending in ".lvl", data/levels/README.md) is compiled by the rules of
// the build's level compiler; any other file is read as LoadLevel reads it.
// Either is then held to the rules its loaded records can show
// (CheckLoadedLevel in world/level_checks.h). False with "file:line:column:
// message" or "file: message"; the level is then empty.
bool LoadLevelFile(Level& level, const std::string& path, std::string& error);

// Resets the level and puts a compiled source into it as reading the level
// file written from it would (records past the level's capacity are left out).
void LoadCompiledLevel(Level& level, const CompiledLevel& compiled);
