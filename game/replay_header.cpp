/*
 * Fills a new Replay from the play seed, the given window size and Config.
 */
#include "game/replay_header.h"

#include "core/config.h"
#include "world/random.h"

Replay NewReplay(uint16_t width, uint16_t height) {
  Replay replay;
  replay.playSeed = PlaySeed;
  replay.width = width;
  replay.height = height;
  replay.aspect = uint8_t(Config.aspect);
  for (size_t key = 0; key < Config.keys.size(); ++key) {
    // A key with binding 0 is left out, and both numbers are cut to one byte.
    if (Config.keys[key] != 0) replay.bindings.push_back({uint8_t(key), uint8_t(Config.keys[key])});
  }
  return replay;
}
