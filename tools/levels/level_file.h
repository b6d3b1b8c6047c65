#pragma once
#include <string>

struct CompiledLevel;

// The game's level file of a compiled level, as ReadLevelText
// (world/loader.h) reads it: a header, the grid column by column, then
// fifteen values per record, each float with the digits that read back to the
// same float. The game writes no level files; the build does, from the
// sources.
std::string LevelFileText(const CompiledLevel& level);

// Writes the level file at path, beside it first and then renamed over it, so
// that a build stopped halfway never leaves a level file cut short. False with
// "path: cannot write".
bool WriteLevelFile(const std::string& path, const CompiledLevel& level, std::string& error);
