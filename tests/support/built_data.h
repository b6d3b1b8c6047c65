#pragma once
#include <filesystem>
#include <memory>

#include "tests/support/temp_dir.h"

// A fresh working folder with the build's data linked in as Data/, for tests
// that play the game's own screens and levels; null when the level data is
// not built (the test then skips).
inline std::unique_ptr<TempWorkDir> FolderWithBuiltData() {
  const std::filesystem::path data = std::filesystem::path(ZEZAD_BINARY_DIR) / "Data";
  if (!std::filesystem::exists(data / "Levels" / "common.lvl")) return nullptr;
  auto folder = std::make_unique<TempWorkDir>();
  std::filesystem::create_symlink(data, "Data");
  return folder;
}
