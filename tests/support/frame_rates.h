#pragma once
// A recorded run as a display of another rate would have given it: every
// frame of 33 ms becomes as many frames as the rate shows in that time, their
// lengths whole milliseconds adding up to 33, so every click still comes at
// the same moment of game time. With a jitter seed the cuts between them
// wander by a millisecond either way, as a real clock's reads do.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/replay_file.h"

inline Replay AtFrameRate(const Replay& recorded, int rate, uint32_t jitterSeed = 0) {
  Replay out = recorded;
  out.items.clear();
  uint64_t frame = 0;
  uint32_t jitter = jitterSeed;
  for (size_t i = 0; i < recorded.items.size(); ++i) {
    const ReplayItem& item = recorded.items[i];
    const bool timerFrame = item.kind == ReplayKind::Timer && i + 1 < recorded.items.size() &&
                            recorded.items[i + 1].kind == ReplayKind::Tick && recorded.items[i + 1].a == 33;
    if (!timerFrame) {
      out.items.push_back(item);
      continue;
    }
    const auto shown = [rate](uint64_t f) { return f * uint64_t(rate) * 33 / 1000; };
    const int count = std::max<int>(1, int(shown(frame + 1) - shown(frame)));
    ++frame;
    std::vector<int> cuts(size_t(count) + 1);
    for (int part = 0; part <= count; ++part) cuts[size_t(part)] = 33 * part / count;
    for (int part = 1; part < count && jitterSeed != 0; ++part) {
      jitter = jitter * 1103515245u + 12345u;
      const int moved = cuts[size_t(part)] + int((jitter >> 16) % 3) - 1;
      cuts[size_t(part)] = std::clamp(moved, cuts[size_t(part) - 1] + 1, cuts[size_t(part) + 1] - 1);
    }
    for (int part = 0; part < count; ++part) {
      out.items.push_back({ReplayKind::Timer});
      out.items.push_back({ReplayKind::Tick, cuts[size_t(part) + 1] - cuts[size_t(part)]});
    }
    ++i;
  }
  return out;
}
