// Level files are outside input: read any text as a level file, sort its
// records, and let everything in it live for a few frames.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/fuzz/play_briefly.h"
#include "world/level.h"
#include "world/loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::unique_ptr<Level> level(NewLevel());
  ReadLevelText(*level, reinterpret_cast<const char*>(data), size);
  PlayBriefly(*level);
  return 0;
}
