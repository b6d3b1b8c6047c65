#include <cstdio>
#include <fstream>
#include <string>

#include "world/level_file_text.h"
#include "world/level_source.h"

namespace {

// Writes beside the file and renames, so that a build stopped halfway never
// leaves a level file cut short.
bool WriteLevelFile(const std::string& path, const CompiledLevel& level, std::string& error) {
  const std::string temporary = path + ".tmp";
  {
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

}  // namespace

// Compiles level sources into the game's level files:
//   level_compiler <source folder> <output folder> <name>...
// reads <source folder>/<name>.lvl and writes <output folder>/<name>.it.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder> <name>...\n", argv[0]);
    return 2;
  }
  std::string sources = argv[1];
  std::string output = argv[2];
  int failures = 0;
  for (int i = 3; i < argc; ++i) {
    CompiledLevel level;
    std::string error;
    if (!CompileLevelSource(sources + "/" + argv[i] + ".lvl", level, error) ||
        !WriteLevelFile(output + "/" + argv[i] + ".it", level, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
