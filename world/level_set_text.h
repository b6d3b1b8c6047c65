#pragma once
#include <string>

#include "world/level_set.h"

// A set's manifest written out, in the form ParseLevelSet reads back into the
// same set (docs/levels.md); every value is written, defaults too.
std::string LevelSetText(const LevelSet& set);
