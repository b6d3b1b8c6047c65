/*
 * Holds the best times in one in-memory list that is filled from the file at the first lookup or
 * the first new time, whichever comes first. FindBestTime and KeepBestTime both go through
 * ReadTimesOnce, and a kept time rewrites the whole file from the list. ForgetBestTimes drops the
 * list together with its flags, so the next call reads again.
 */
#include "save/best_times.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/set_id.h"
#include "platform/small_file.h"
#include "save/progress.h"

namespace {

// Some 60 bytes a line at the most.
constexpr size_t BestTimesReadLimit = MaxBestTimes * 64;

// The whole text must be digits: "12x" stops short of the end and fails, as do a sign and a number
// too large for 32 bits.
bool ReadNumber(std::string_view text, uint32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Checks the shape only, so "2027-99-99" passes.
bool IsDate(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  for (size_t i = 0; i < date.size(); ++i) {
    if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return false;
  }
  return true;
}

// The line's four words, or false.
bool ParseLine(std::string_view line, BestTime& time) {
  std::string_view words[4];
  size_t count = 0;
  while (!line.empty()) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    // The last word has no blank after it; the npos then becomes the rest of the line.
    const size_t end = std::min(line.find_first_of(" \t\r"), line.size());
    if (count == 4) return false;
    words[count++] = line.substr(0, end);
    line.remove_prefix(end);
  }
  // The count is tested first: the words below it are then known to be filled, which front()
  // further down relies on.
  if (count != 4 || !IsSetId(words[0]) || !IsDate(words[3]) || !ReadNumber(words[2], time.ms)) return false;
  time.set = words[0];
  time.date = words[3];
  if (words[1].front() == 'c') {
    uint32_t chapter = 0;
    if (!ReadNumber(words[1].substr(1), chapter) || chapter < 1 || chapter > uint32_t(MaxSetChapters)) return false;
    // The file counts chapters from 1, the record from 0: "c1" gives 0. The level stays 0 because
    // SameRun compares it for chapters too.
    time.chapter = int32_t(chapter) - 1;
    time.level = 0;
    return true;
  }
  time.chapter = -1;
  return ReadNumber(words[1], time.level);
}

// A list of no fixed size, outside the run state's constant records.
struct HeldTimes {
  std::vector<BestTime> times;
  bool read = false;
  bool keepFile = false;  // the file was there but could not be read
};

HeldTimes& Held() {
  static HeldTimes held;
  return held;
}

std::vector<BestTime>& Times() { return Held().times; }

void ReadTimesOnce() {
  if (Held().read) return;
  // Set before the read, so a missing or unreadable file is not tried again until ForgetBestTimes.
  Held().read = true;
  if (!SaveFileInUse) return;
  RemoveLeftoverTemporaries(BestTimesFileName);
  std::string text;
  const FileReadResult result = ReadFileStart(BestTimesFileName, BestTimesReadLimit, text);
  if (result.status == FileReadStatus::Unreadable) {
    Held().keepFile = true;
    std::fprintf(stderr, "Zezad: %s cannot be read (%s); no best time is kept in this run\n", BestTimesFileName,
                 std::strerror(result.error));
  }
  if (result.status != FileReadStatus::Read) return;
  int bad = 0;
  Times() = ParseBestTimes(text, bad);
  if (bad > 0)
    std::fprintf(stderr, "Zezad: %s: %d line(s) could not be read and are left out\n", BestTimesFileName, bad);
}

bool SameRun(const BestTime& a, const BestTime& b) {
  return a.set == b.set && a.chapter == b.chapter && a.level == b.level;
}

}  // namespace

// The inverse of ParseLine: a change to the word order or the chapter offset has to be made in
// both.
std::string FormatBestTimes(const std::vector<BestTime>& times) {
  std::string out;
  for (const BestTime& time : times) {
    out += time.set + ' ';
    out += time.chapter < 0 ? std::to_string(time.level) : 'c' + std::to_string(time.chapter + 1);
    out += ' ' + std::to_string(time.ms) + ' ' + time.date + '\n';
  }
  return out;
}

std::vector<BestTime> ParseBestTimes(std::string_view text, int& badLines) {
  std::vector<BestTime> times;
  badLines = 0;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // A last line without a newline has no character to skip, hence the limit to the text's size.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    BestTime time;
    if (!ParseLine(line, time)) {
      ++badLines;
      continue;
    }
    // Of two lines for the same run, the better; the list stays bounded.
    bool merged = false;
    for (BestTime& held : times) {
      if (!SameRun(held, time)) continue;
      if (time.ms < held.ms) held = time;
      merged = true;
    }
    // In a full list a new run is dropped without counting as bad, while later lines can still
    // better the runs already held.
    if (!merged && times.size() < MaxBestTimes) times.push_back(time);
  }
  return times;
}

std::string BestRunFileName(std::string_view set, uint32_t level) {
  if (!IsSetId(set)) return {};
  return "best-" + std::string(set) + "-" + std::to_string(level) + ".zrp";
}

void ForgetBestTimes() { Held() = HeldTimes{}; }

// The pointer leads into the list: a later KeepBestTime or ForgetBestTimes can leave it dangling.
const BestTime* FindBestTime(std::string_view set, int32_t chapter, uint32_t level) {
  ReadTimesOnce();
  for (const BestTime& time : Times()) {
    if (time.set == set && time.chapter == chapter && (chapter >= 0 || time.level == level)) return &time;
  }
  return nullptr;
}

bool KeepBestTime(const BestTime& time) {
  ReadTimesOnce();
  BestTime* held = nullptr;
  for (BestTime& t : Times()) {
    if (SameRun(t, time)) held = &t;
  }
  // An equal time does not replace the held one, so the earlier date stays.
  if (held != nullptr && held->ms <= time.ms) return false;
  if (held != nullptr) {
    *held = time;
  } else if (Times().size() < MaxBestTimes) {
    Times().push_back(time);
  } else {
    return false;
  }
  // When the file is not in use or could not be read, the time lives in memory only.
  if (SaveFileInUse && !Held().keepFile) RewriteFile(BestTimesFileName, FormatBestTimes(Times()));
  return true;
}
