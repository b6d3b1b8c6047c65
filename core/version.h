#pragma once

// The game's version: the build takes it from the project's one version
// number, which the packages and the metadata use too.
extern const char* const GameVersion;
