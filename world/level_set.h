#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"
#include "platform/set_id.h"

// A level set: levels in chapters, named by a manifest beside their files
// (docs/levels.md gives its format). The game's own levels are one such set;
// a player's are others. Levels are numbered from 1 in the order the manifest
// lists them; 0 is the training, which belongs to no set.

constexpr int SetLanguages = 2;           // a title in every language the game ships
constexpr uint32_t MaxSetLevels = 99;     // the heads-up display shows two digits
constexpr int32_t MaxCarriedCharges = 9;  // one digit on the heads-up display

struct LevelChapter {
  std::array<std::string, SetLanguages> title;
  int32_t startCharges = 3;  // charges its first level starts with
  int32_t gain = 1;          // charges added on to the next level
  int32_t cap = MaxCarriedCharges;
  uint32_t firstLevel = 1;  // number of its first level
  uint32_t levelCount = 0;

  bool operator==(const LevelChapter&) const = default;
};

struct LevelSet {
  std::string id;  // IsSetId: it names the set's own files
  std::array<std::string, SetLanguages> title;
  std::string author;  // who made it, as the manifest writes it; may be empty
  std::string folder;  // the manifest's folder, as the game names files ("Data\\Levels")
  std::vector<LevelChapter> chapters;
  std::vector<std::string> levels;  // file names beside the manifest, level n at n - 1

  bool operator==(const LevelSet&) const = default;
};

// The training's file, the same for every set.
constexpr const char* TrainingLevelPath = "Data\\Levels\\training.it";

uint32_t LastLevel(const LevelSet& set);
// The chapter (from 0) that holds level n; -1 for the training and for a
// number the set does not have.
int32_t ChapterOf(const LevelSet& set, uint32_t level);
// The file of level n (the training's for 0); empty for a number the set does
// not have.
std::string LevelPath(const LevelSet& set, uint32_t level);
// Level n is the last of its chapter.
bool EndsChapter(const LevelSet& set, uint32_t level);
const char* SetTitle(const LevelSet& set, GameLanguage language);

// A plain file name beside the manifest: no folder, nothing hidden, a level
// file's ending (.it or .lvl).
bool IsLevelFileName(std::string_view name);

// Reads a manifest's text; `path` names it in errors and gives the folder.
// False, with "path:line: what is wrong" in error, for one the game cannot
// play.
bool ParseLevelSet(std::string_view text, const std::string& path, LevelSet& set, std::string& error);
// The same for a manifest file, named as the game names files.
bool ReadLevelSet(const std::string& path, LevelSet& set, std::string& error);
