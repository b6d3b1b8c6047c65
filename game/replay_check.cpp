#include "game/replay_check.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

std::string Frame(size_t checkpoint) { return "frame " + std::to_string((checkpoint + 1) * ReplayCheckpointFrames); }

}  // namespace

std::string WhereRunParted(const Replay& recorded, const std::vector<uint64_t>& reached, uint64_t sum) {
  const std::vector<uint64_t>& kept = recorded.checkpoints;
  const bool endAgrees = sum == recorded.checksum;
  const std::string head = endAgrees ? "parts from the recording on its way"
                                     : "ends in another state than recorded (checksum " + Hex(sum) + ", recorded " +
                                           Hex(recorded.checksum) + ")";
  if (kept.empty()) return endAgrees ? "" : head;
  const size_t common = std::min(kept.size(), reached.size());
  const auto differs = std::mismatch(kept.begin(), kept.begin() + ptrdiff_t(common), reached.begin()).first;
  if (differs != kept.begin() + ptrdiff_t(common)) {
    const size_t at = size_t(differs - kept.begin());
    std::string where = head + ": the state differs from the recording by " + Frame(at);
    if (at > 0) where += " (it agreed at " + Frame(at - 1) + ")";
    return where;
  }
  // A recorder keeps one checkpoint for every 60 frames it ran.
  if (kept.size() != reached.size()) {
    return "holds " + std::to_string(kept.size()) + " checkpoints where the run reached " +
           std::to_string(reached.size());
  }
  if (!endAgrees)
    return head + ": the state differs from the recording after " + Frame(kept.size() - 1) + ", its last checkpoint";
  return {};
}
