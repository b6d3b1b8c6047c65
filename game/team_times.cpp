/*
 * Loads a set's times file and answers what the team's time for a level is. ReadTeamTimes fetches
 * the text, ParseTeamTimes cuts it into lines, and ReadNumber takes numbers off the front of a
 * line. A line that doesn't fit is skipped, and a file that can't be read gives an empty list.
 */
#include "game/team_times.h"

#include <charconv>
#include <string>

#include "platform/small_file.h"
#include "world/level_set.h"

namespace {

constexpr size_t TeamTimesReadLimit = 64 * 1024;

bool ReadNumber(std::string_view& text, uint32_t& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A minus sign or a value past 32 bits is an error here, so "-5" and "4294967296" both fail.
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(size_t(end - text.data()));
  return true;
}

}  // namespace

std::vector<TeamTime> ParseTeamTimes(std::string_view text) {
  std::vector<TeamTime> times;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    line = line.substr(0, line.find(';'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    TeamTime time;
    // Zero is left out because TeamTimeOf returns 0 for no time.
    if (!ReadNumber(line, time.level) || !ReadNumber(line, time.ms) || time.ms == 0) continue;
    if (line.find_first_not_of(" \t") != std::string_view::npos) continue;
    times.push_back(time);
  }
  return times;
}

std::vector<TeamTime> ReadTeamTimes(const LevelSet& set) {
  // Beside the manifest, joined the way the set's folder is written.
  const char separator = set.folder.find('/') != std::string::npos ? '/' : '\\';
  const std::string path =
      set.folder.empty() ? std::string(TeamTimesFileName) : set.folder + separator + TeamTimesFileName;
  std::string text;
  if (ReadFileStart(path.c_str(), TeamTimesReadLimit, text).status != FileReadStatus::Read) return {};
  return ParseTeamTimes(text);
}

uint32_t TeamTimeOf(const std::vector<TeamTime>& times, uint32_t level) {
  // The first entry wins where a level is listed twice.
  for (const TeamTime& time : times)
    if (time.level == level) return time.ms;
  return 0;
}
