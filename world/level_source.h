#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/level.h"
#include "world/picture_numbers.h"

// The level source (data/levels/*.lvl, the format of data/levels/README.md)
// and what it compiles into: the wall grid and the records of the level file.
// The build writes the compiled levels out as the game's level files; the game
// also compiles sources as it loads them (LoadLevelFile in world/loader.h).

// One record of a level file: the fifteen values the loader reads per actor.
struct LevelRecord {
  std::array<PictureNumber, 5> pictures{};
  float x = 0;
  float y = 0;
  int32_t layer = 2;
  int32_t mirror = 1;
  int32_t facing = 0;
  float yOffset = 0;
  float scale = 1;
  int32_t shadow = 1;
  int32_t ownId = 0;
  int32_t linkId = 0;
};

struct CompiledLevel {
  std::array<std::array<uint8_t, GridRows>, GridColumns> grid{};  // [column][row]; 1 = wall
  std::vector<LevelRecord> records;                               // ground, then upright scenery, then what lives

  uint8_t& cell(int cx, int cy) { return grid[cx][cy]; }
  uint8_t cell(int cx, int cy) const { return grid[cx][cy]; }
};

// Fetches the text of a shared legend that a source names with `use`: the file
// of that name with ".lvl" beside the source ("levels/lev3.lvl" using common
// reads "levels/common.lvl"). False when there is no such legend.
using SharedLegendReader = std::function<bool(const std::string& path, std::string& text)>;

// Compiles the source text of the file at path (the name errors give and the
// folder shared legends come from). On failure returns false with
// "file:line:column: message", or "file: message" for a fault of the whole
// file; lines and columns count from 1.
bool CompileLevelText(std::string_view text, const std::string& path, const SharedLegendReader& readShared,
                      CompiledLevel& level, std::string& error);

// Compiles the source at path, reading it and its shared legends through the
// game's files (platform/files.h).
bool CompileLevelSource(const std::string& path, CompiledLevel& level, std::string& error);
