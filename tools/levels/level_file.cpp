/*
 * Turns a compiled level into the text of a level file and puts that text on disk; WriteLevelFile
 * gets its content from LevelFileText and reports failure through its result and the error text.
 */
#include "tools/levels/level_file.h"

#include <cstdio>
#include <fstream>

#include "world/level_source.h"

std::string LevelFileText(const CompiledLevel& level) {
  std::string text = "1\n";
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      text += level.cell(cx, cy) ? '1' : '0';
      text += cy + 1 < GridRows ? ' ' : '\n';
    }
  }
  char buffer[512];
  for (const LevelRecord& r : level.records) {
    std::snprintf(buffer, sizeof buffer, "%u %u %u %u %u %.9g %.9g %d %d %d %.9g %.9g %d %d %d\n", r.pictures[0],
                  r.pictures[1], r.pictures[2], r.pictures[3], r.pictures[4], r.x, r.y, r.layer, r.mirror, r.facing,
                  r.yOffset, r.scale, r.shadow, r.ownId, r.linkId);
    text += buffer;
  }
  return text;
}

bool WriteLevelFile(const std::string& path, const CompiledLevel& level, std::string& error) {
  const std::string temporary = path + ".tmp";
  {
    // A stream that could not be opened also fails at flush, so one check covers both. The block
    // closes the file before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << LevelFileText(level);
    if (!out.flush()) {
      error = path + ": cannot write";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = path + ": cannot write";
    return false;
  }
  return true;
}
