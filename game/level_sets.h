#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "world/level_set.h"

// The level sets the game plays: its own, read from Data\Levels\builtin.set,
// and the others it is given (a player's levels).

constexpr const char* BuiltinSetPath = "Data\\Levels\\builtin.set";
// Where a player's set lives: a folder of its identifier under this one in the
// working folder, holding SetManifestName and the set's level files.
constexpr const char* PlayerSetsFolder = "Levels";
constexpr const char* SetManifestName = "levels.set";
// The packs shipped with the game: a folder of its identifier under this one,
// laid out as a player's set is.
constexpr const char* ShippedPacksFolder = "Data\\Packs";

// The game's own set, read at its first use. Its chapters are those
// game_save.sav keeps, so a manifest of another shape is refused: the player
// is told once, and the set then has no levels.
const LevelSet& BuiltinSet();
bool IsBuiltinSet(const LevelSet& set);
// The run's reset forgets it, so that the next use reads it again (a test's
// working folder holds its own).
void ForgetBuiltinSet();

// The set LevelNumber counts in: the game's own until another is played.
const LevelSet& PlayingSet();
// Makes the set the one LevelNumber counts in, with its progress (another
// set's is read from its own file when it is not the one open).
void PlaySet(const LevelSet& set);

// Keeps a set for the rest of the run and returns the kept copy; one of the
// same identifier is replaced in place, so a pointer to it stays good.
const LevelSet& KeepLevelSet(LevelSet set);
// The set of this identifier: the game's own for "" or its own identifier, a
// kept one, or one read from the players' sets folder, or else from the
// shipped packs (and kept). Null, with the reason in error, when there is
// none that can be played.
const LevelSet* FindLevelSet(std::string_view id, std::string& error);
// Reads the set of the folder `id` under `parent` afresh and keeps it (a set
// kept before under its identifier is replaced in place). Null, with the
// reason in error, when its manifest cannot be played or names another set.
const LevelSet* ReadKeptSet(const char* parent, std::string_view id, std::string& error);

// 64-bit FNV-1a over a level file's bytes; 0 when it cannot be read.
uint64_t LevelFileHash(const std::string& path);
