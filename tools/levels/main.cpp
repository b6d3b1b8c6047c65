#include <cstdio>
#include <string>

#include "tools/levels/level_file.h"
#include "world/level_source.h"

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
