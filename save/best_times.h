#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The best times of timed runs: per level of every set and per chapter, in a
// file of their own beside the save (game_save.sav keeps its format), written
// by the same safe rewrite. One line a time:
//   <set> <level> <ms> <date>      a level's best, "builtin 12 41270 2027-01-04"
//   <set> c<chapter> <ms> <date>   a chapter's (from 1), "builtin c1 352100 2027-01-04"
// A line that cannot be read is left out (and said once on standard error);
// the others are kept.

struct BestTime {
  std::string set;       // the set's identifier
  int32_t chapter = -1;  // -1 for a level's time; otherwise the chapter, from 0
  uint32_t level = 0;
  uint32_t ms = 0;
  std::string date;  // the day it was made, "YYYY-MM-DD"

  bool operator==(const BestTime&) const = default;
};

constexpr const char* BestTimesFileName = "best_times.sav";
constexpr size_t MaxBestTimes = 4096;

// The file's text, and the reading of one into records (bad lines counted).
std::string FormatBestTimes(const std::vector<BestTime>& times);
std::vector<BestTime> ParseBestTimes(std::string_view text, int& badLines);

// The replay kept of a level's best run: "best-<set>-<level>.zrp" beside the
// save; empty for a set named otherwise.
std::string BestRunFileName(std::string_view set, uint32_t level);

// The best of a level (chapter -1) or of a chapter; null when there is none.
// The file is read at the first question after a reset, unless the save file
// is not in use (a replay plays): then there are none.
const BestTime* FindBestTime(std::string_view set, int32_t chapter, uint32_t level);
// The times read and kept so far are forgotten (a reset of the run state):
// the next question reads the file again.
void ForgetBestTimes();
// Keeps a time when it beats the best (or there is none) and writes the file;
// true when it was kept.
bool KeepBestTime(const BestTime& time);
