#pragma once
#include <string>

struct CompiledLevel;

// The text of the level file of a compiled level, as the build writes it and
// ReadLevelText (world/loader.h) reads it: a header, the grid column by
// column, then fifteen values per record, each float with the digits that
// read back to the same float.
std::string LevelFileText(const CompiledLevel& level);
