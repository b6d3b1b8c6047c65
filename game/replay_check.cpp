/*
 * Compares a replayed run with what its recording notes and words the first difference found; an
 * empty string means agreement. The checks of checkpoints, times and assists work on finished
 * lists handed in by the caller. The clock check is spread over the run instead: WatchFrameClock
 * gathers stretches of short frames in the caller's FrameClockWatch, and ClockDoubt judges the
 * longest one.
 */
#include "game/replay_check.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "core/assists.h"
#include "core/config.h"
#include "core/frame_clock.h"
#include "game/level_clock.h"
#include "game/level_flow.h"

namespace {

std::string Hex(uint64_t value) {
  // Sixteen digits and the closing zero; 255 becomes 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// Checkpoints are counted from 0 and taken at the end of their stretch: with 60 frames to a
// checkpoint, index 0 is frame 60 and index 2 is frame 180.
std::string Frame(size_t checkpoint) { return "frame " + std::to_string((checkpoint + 1) * ReplayCheckpointFrames); }

// "speed 75 %, practice"
std::string AssistNames(const std::vector<uint8_t>& assists) {
  std::string names;
  for (uint8_t number : assists) names += (names.empty() ? "" : ", ") + std::string(AssistName(number));
  return names;
}

}  // namespace

std::string WhereRunParted(const Replay& recorded, const std::vector<uint64_t>& reached, uint64_t sum) {
  const std::vector<uint64_t>& kept = recorded.checkpoints;
  const bool endAgrees = sum == recorded.checksum;
  const std::string head = endAgrees ? "parts from the recording on its way"
                                     : "ends in another state than recorded (checksum " + Hex(sum) + ", recorded " +
                                           Hex(recorded.checksum) + ")";
  if (kept.empty()) return endAgrees ? "" : head;
  // Only the length both lists share is compared, so neither is read past its end; a difference in
  // length is reported further down, once the shared part agrees.
  const size_t common = std::min(kept.size(), reached.size());
  const auto differs = std::mismatch(kept.begin(), kept.begin() + ptrdiff_t(common), reached.begin()).first;
  if (differs != kept.begin() + ptrdiff_t(common)) {
    // Recorded A, B, C against reached A, B, D gives at = 2: differs by frame 180, agreed at frame
    // 120. At index 0 there is no earlier checkpoint to name.
    const size_t at = size_t(differs - kept.begin());
    std::string where = head + ": the state differs from the recording by " + Frame(at);
    if (at > 0) where += " (it agreed at " + Frame(at - 1) + ")";
    return where;
  }
  // A recorder keeps one checkpoint for every 60 frames it ran.
  if (kept.size() != reached.size()) {
    // Reported without the head, and even when the end sums agree.
    return "holds " + std::to_string(kept.size()) + " checkpoints where the run reached " +
           std::to_string(reached.size());
  }
  // All checkpoints agree here and there is at least one, since an empty list returned above;
  // kept.size() - 1 therefore cannot wrap.
  if (!endAgrees)
    return head + ": the state differs from the recording after " + Frame(kept.size() - 1) + ", its last checkpoint";
  return {};
}

std::string WhereTimesDiffer(const std::vector<ReplayLevelTime>& recorded,
                             const std::vector<ReplayLevelTime>& reached) {
  // Runs to the end of the longer list, so that a surplus entry on either side is found; the two
  // checks for a missing entry must come before both lists are read at i.
  for (size_t i = 0; i < std::max(recorded.size(), reached.size()); ++i) {
    if (i >= recorded.size())
      return "clears level " + std::to_string(reached[i].level) + " where the recording notes no time";
    if (i >= reached.size())
      return "notes a time for level " + std::to_string(recorded[i].level) + " that the run did not clear";
    if (recorded[i].level != reached[i].level || recorded[i].ms != reached[i].ms) {
      return "notes level " + std::to_string(recorded[i].level) + " in " + FormatTime(recorded[i].ms) +
             " where the run cleared level " + std::to_string(reached[i].level) + " in " + FormatTime(reached[i].ms);
    }
  }
  return {};
}

std::string WhereAssistsDiffer(const Replay& recorded, const std::vector<uint8_t>& used) {
  // The lists are compared in order: the same numbers in another order count as a difference.
  if (!recorded.assistsUsedNoted || recorded.assistsUsed == used) return {};
  const std::string noted = recorded.assistsUsed.empty() ? std::string("none") : AssistNames(recorded.assistsUsed);
  return "notes the assists used in play as " + noted + " where the run used " +
         (used.empty() ? std::string("none") : AssistNames(used));
}

std::string RunSummary(const Replay& replay, const std::vector<ReplayLevelTime>& reached,
                       const std::vector<uint8_t>& used) {
  std::string out;
  const std::string levels = replay.levelSet.empty() ? std::string("the game's own levels") : "set " + replay.levelSet;
  for (const ReplayLevelTime& time : reached)
    out += "level " + std::to_string(time.level) + " (" + levels + "): " + FormatTime(time.ms) + "\n";
  if (!replay.playerName.empty()) out += "player: " + replay.playerName + "\n";
  if (!replay.assists.empty()) out += "assists: " + AssistNames(replay.assists) + "\n";
  if (!used.empty()) out += "assists used in play: " + AssistNames(used) + "\n";
  if (!replay.gameVersion.empty()) out += "recorded by version " + replay.gameVersion + "\n";
  return out;
}

void WatchFrameClock(FrameClockWatch& watch) {
  ++watch.frame;
  // Frames of the start delay, of a fade or outside play end the stretch, but longestRun keeps
  // what was reached.
  const bool playing = GameState == StatePlaying && StartDelay <= 0 && Fade <= 0;
  if (!playing) {
    watch.shortRun = 0;
    return;
  }
  // The frame's own length, before a slower game's speed shortened its step.
  watch.shortRun = FrameScale / GameSpeedScale(Config) * 33 < ShortFrameMs ? watch.shortRun + 1 : 0;
  // While the longest stretch grows, its end moves along with it; a later one of equal length does
  // not replace it.
  if (watch.shortRun > watch.longestRun) {
    watch.longestRun = watch.shortRun;
    watch.longestEnd = watch.frame;
  }
}

std::string ClockDoubt(const FrameClockWatch& watch) {
  // 299 short frames in a row still pass, 300 do not: that many, each under 3 ms, make less than
  // 0.9 seconds.
  if (watch.longestRun < DoubtfulRun) return {};
  return std::to_string(watch.longestRun) + " frames of play in a row, up to frame " +
         std::to_string(watch.longestEnd) + ", were each shorter than " + std::to_string(int(ShortFrameMs)) +
         " ms: no display refreshes that fast";
}
