#pragma once
#include <filesystem>
#include <string>

// The training and the thirty numbered levels as the build writes them.
constexpr int ShippedLevelCount = 31;

inline std::string ShippedLevelName(int n) { return n == 0 ? "training" : "lev" + std::to_string(n); }

inline std::filesystem::path ShippedLevelFile(int n) {
  return std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / (ShippedLevelName(n) + ".it");
}
