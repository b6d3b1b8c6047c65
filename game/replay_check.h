#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/replay_file.h"

// Where a replayed run parted from its recording, from the sums it reached at
// each checkpoint's frame and at its end: empty when it ended as recorded and
// agreed at every checkpoint. The text follows the file's name in a message,
// and names the first checkpoint whose state differs and the one before it.
// A recording without checkpoints is judged by its end alone.
std::string WhereRunParted(const Replay& recorded, const std::vector<uint64_t>& reached, uint64_t sum);

// Where a timed run's times differ from the recorded ones (its header was
// edited): empty when they agree.
std::string WhereTimesDiffer(const std::vector<ReplayLevelTime>& recorded, const std::vector<ReplayLevelTime>& reached);

// Where the assists a recording notes as used in play differ from those the
// replayed run used (its header was edited): empty when they agree, or when
// the file is of a version that does not note them.
std::string WhereAssistsDiffer(const Replay& recorded, const std::vector<uint8_t>& used);

// What a checked run was: its levels (the set, when not the game's own), the
// time of each level it cleared, its player, the assists it began with and
// those it used in play, and the version that recorded it, a line each.
std::string RunSummary(const Replay& replay, const std::vector<ReplayLevelTime>& reached,
                       const std::vector<uint8_t>& used);

// A recorded clock no display gives: frames of play far shorter than any
// refresh, for a long stretch, play in slow motion at game time's cost.
struct FrameClockWatch {
  uint64_t frame = 0;
  uint64_t shortRun = 0;  // frames of play in a row shorter than ShortFrameMs
  uint64_t longestRun = 0;
  uint64_t longestEnd = 0;  // the frame that ended it
};
constexpr float ShortFrameMs = 3;  // a refresh of over 300 a second
constexpr uint64_t DoubtfulRun = 300;
// After every frame of the replayed run.
void WatchFrameClock(FrameClockWatch& watch);
// Empty for a plausible clock; otherwise the longest stretch, named.
std::string ClockDoubt(const FrameClockWatch& watch);
