#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A level as the game reads it: the wall grid and one record per actor.
// The level source (data/levels/*.lvl) is compiled into this and written out
// as the game's level file.

namespace levelc {

constexpr int GridColumns = 41;
constexpr int GridRows = 31;
constexpr int MapColumns = 40;  // the visible field; column 40 and row 30 lie outside it
constexpr int MapRows = 30;
constexpr int CellSize = 20;

struct LevelRecord {
  std::array<int, 5> textures{};
  float x = 0;
  float y = 0;
  int layer = 2;
  int mirror = 1;
  int facing = 0;
  float yOffset = 0;
  float scale = 1;
  int shadow = 1;
  int ownId = 0;
  int linkId = 0;
};

struct CompiledLevel {
  std::array<uint8_t, GridColumns * GridRows> grid{};  // column after column; 1 = wall
  std::vector<LevelRecord> records;

  uint8_t& cell(int cx, int cy) { return grid[cx * GridRows + cy]; }
  uint8_t cell(int cx, int cy) const { return grid[cx * GridRows + cy]; }
};

// Compiles the level source at path. Shared legends named by `use` are read
// from the same folder. On failure returns false with "file:line: message".
bool CompileLevelSource(const std::string& path, CompiledLevel& level, std::string& error);

// Writes the level file: a header, the grid column by column, then fifteen
// values per record.
bool WriteLevelFile(const std::string& path, const CompiledLevel& level, std::string& error);

}  // namespace levelc
