#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The best run's heroine as a translucent ghost ("ghost" option, with the
// time option): while a level runs, where she is at each moment of the
// level's clock is written down; the run that makes the level's best keeps
// that path beside its replay (best-<set>-<level>.ghost, written with it),
// and a timed attempt draws the heroine of the best run where she was at the
// same moment. The ghost is only drawn: it never touches play.

struct GhostStep {
  uint32_t ms = 0;  // the level's clock
  float x = 0;
  float y = 0;
  int32_t facing = 0;
  float frame = 0;
  int32_t mirror = 1;

  bool operator==(const GhostStep&) const = default;
};

constexpr size_t MaxGhostSteps = 200000;  // more than an hour at 60 frames a second

// The path's file: one step a line, "ms x y facing frame mirror".
std::string FormatGhostPath(const std::vector<GhostStep>& path);
// False for a text that is not a whole path (a bad line, too many, out of
// order in time, a facing out of 0..4).
bool ParseGhostPath(std::string_view text, std::vector<GhostStep>& path);
std::string GhostFileName(std::string_view set, uint32_t level);

// The level was (re)loaded: the path written down starts again, and with both
// options on the best run's path of this level is read for its ghost.
void RestartGhostRun();
// A frame in which the level ran: where she is now.
void NoteGhostStep();
// The level was cleared in a best time: its path is kept.
void KeepGhostRun();
// The best run's heroine at the level's clock, translucent.
void DrawGhostRun();
// Both paths forgotten (a reset of the run state).
void ForgetGhostRuns();
