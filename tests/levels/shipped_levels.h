#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "world/classify.h"
#include "world/level.h"
#include "world/level_set.h"
#include "world/loader.h"

// The levels the level checks hold to their rules: the game's own set as the
// build writes it, or the set whose manifest ZEZAD_LEVEL_SET names (a
// player's levels); level 0 is the training either way.
inline const LevelSet& CheckedSet() {
  static const LevelSet set = [] {
    const char* chosen = std::getenv("ZEZAD_LEVEL_SET");
    const std::string path =
        chosen != nullptr && *chosen != '\0' ? chosen : std::string(ZEZAD_BINARY_DIR) + "/Data/Levels/builtin.set";
    LevelSet read;
    std::string error;
    if (!ReadLevelSet(path, read, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return read;
  }();
  return set;
}

// The training and the set's levels.
inline int CheckedLevelCount() { return 1 + static_cast<int>(LastLevel(CheckedSet())); }

inline std::filesystem::path CheckedLevelFile(int n) {
  if (n == 0) return std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "training.it";
  return LevelPath(CheckedSet(), static_cast<uint32_t>(n));
}

// The level's file name without its ending: "training", "lev12".
inline std::string CheckedLevelName(int n) {
  std::string name = CheckedLevelFile(n).stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// A new current level from level n (a level file or a source), loaded and
// sorted as a level start does; false when it cannot be read.
inline bool StartCheckedLevel(int n) {
  CurrentLevel = NewLevel();
  std::string error;
  if (!LoadLevelFile(*CurrentLevel, CheckedLevelFile(n).string(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  ClassifyActors(*CurrentLevel);
  return true;
}

inline void EndCheckedLevel() {
  delete CurrentLevel;
  CurrentLevel = nullptr;
}

// A test of each checked level (its parameter), loaded and sorted afresh
// from the build folder.
class CheckedLevelTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(CheckedLevelFile(GetParam()))) GTEST_SKIP() << "level data not built";
    ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
    ASSERT_TRUE(StartCheckedLevel(GetParam()));
    level = CurrentLevel;
  }
  void TearDown() override { EndCheckedLevel(); }

  Level* level = nullptr;
};
