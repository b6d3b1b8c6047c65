// Level sources are outside input too: players write their own. Compile any
// text as a source and hold what compiles to what the game makes of it: the
// level it loads is the one its level file reads as, it passes the checks on
// loaded levels unless its edge is left open or its tables overflow, and it
// plays for a few frames. A refusal names the file it is about.
//
// `use common` reads the shipped shared legend; any other shared legend is
// the input itself, so that shared legends get any text too.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "tests/fuzz/play_briefly.h"
#include "tests/fuzz/shipped_legend.h"
#include "tools/levels/level_file.h"
#include "world/level.h"
#include "world/level_checks.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "level_source_fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

bool SameLevel(const Level& a, const Level& b) {
  for (int cx = 0; cx < GridColumns; ++cx)
    for (int cy = 0; cy < GridRows; ++cy)
      if (a.grid[cx][cy] != b.grid[cx][cy]) return false;
  if (a.loadedCount != b.loadedCount) return false;
  for (uint32_t i = 0; i < a.loadedCount; ++i) {
    const Actor& r = *a.loaded[i];
    const Actor& s = *b.loaded[i];
    for (int slot = 0; slot < 5; ++slot)
      if (r.pictures[slot] != s.pictures[slot]) return false;
    if (r.x != s.x || r.y != s.y || r.layer != s.layer || r.mirror != s.mirror || r.facing != s.facing ||
        r.yOffset != s.yOffset || r.scale != s.scale || r.shadow != s.shadow || r.ownId != s.ownId ||
        r.linkId != s.linkId)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto readShared = [&](const std::string& path, std::string& shared) {
    shared = path == "./common.lvl" ? CommonLegend() : std::string(text);
    return true;
  };
  CompiledLevel compiled;
  std::string error;
  if (!CompileLevelText(text, "fuzz.lvl", readShared, compiled, error)) {
    if (error.rfind("fuzz.lvl:", 0) != 0 && error.rfind("./", 0) != 0) Fault("an error naming no file", error);
    return 0;
  }

  std::unique_ptr<Level> level(NewLevel());
  LoadCompiledLevel(*level, compiled);
  {
    std::unique_ptr<Level> fromFile(NewLevel());
    const std::string file = LevelFileText(compiled);
    ReadLevelText(*fromFile, file.data(), file.size());
    if (!SameLevel(*level, *fromFile)) Fault("the level file reads otherwise", file.substr(0, 200));
  }
  if (!CheckLoadedLevel(*level, "fuzz.it", error) && error.find("edge must be closed") == std::string::npos &&
      error.find("than a level holds") == std::string::npos)
    Fault("a compiled level fails the checks", error);
  PlayBriefly(*level);
  return 0;
}
