#pragma once
#include <filesystem>
#include <string>

#include "world/classify.h"
#include "world/level.h"
#include "world/loader.h"

// The training and the thirty numbered levels as the build writes them.
constexpr int ShippedLevelCount = 31;

inline std::string ShippedLevelName(int n) { return n == 0 ? "training" : "lev" + std::to_string(n); }

inline std::filesystem::path ShippedLevelFile(int n) {
  return std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / (ShippedLevelName(n) + ".it");
}

// A new current level from shipped level n, loaded and sorted as a level
// start does; false when its file cannot be read.
inline bool StartShippedLevel(int n) {
  CurrentLevel = NewLevel();
  if (!LoadLevel(*CurrentLevel, LevelPaths[n])) return false;
  ClassifyActors(*CurrentLevel);
  return true;
}

inline void EndShippedLevel() {
  delete CurrentLevel;
  CurrentLevel = nullptr;
}
