// Level files are outside input: read any text as a level file, sort its
// records, and let everything in it live for a few frames.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/frame_clock.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/level_update.h"
#include "world/loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FrameScale = 1.0f;
  AnimStep = 0.4f;

  std::unique_ptr<Level> level(NewLevel());
  CurrentLevel = level.get();
  ReadLevelText(*level, reinterpret_cast<const char*>(data), size);
  ClassifyActors(*level);
  // The player throws and walks, so that the water and the commands reach
  // whatever the file put in front of it.
  level->playingPlayer().command(CmdThrow);
  level->playingPlayer().command(CmdRight);
  for (int frame = 0; frame < 4; ++frame) UpdateLevel(*level, ClockStep());
  CurrentLevel = nullptr;
  return 0;
}
