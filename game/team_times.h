#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

struct LevelSet;

// The team's own times to beat: the playthrough bot's runs of a set's levels
// (the game's own and the shipped packs), kept beside its manifest in
// team_times.txt, one level a line,
// "<level> <ms>" (";" starts a comment). A set without the file has none.

struct TeamTime {
  uint32_t level = 0;
  uint32_t ms = 0;

  bool operator==(const TeamTime&) const = default;
};

constexpr const char* TeamTimesFileName = "team_times.txt";

// The lines that read as a level and a time; the others are left out.
std::vector<TeamTime> ParseTeamTimes(std::string_view text);
std::vector<TeamTime> ReadTeamTimes(const LevelSet& set);
// The level's team time, 0 when there is none.
uint32_t TeamTimeOf(const std::vector<TeamTime>& times, uint32_t level);
