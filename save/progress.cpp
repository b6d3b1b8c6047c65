#include "save/progress.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/settings.h"
#include "platform/small_file.h"

bool SaveFileInUse = true;

namespace {

// The game writes the 22 values in a few hundred bytes; this leaves room for
// other spacing, and a longer file is read only as far as this.
constexpr size_t SaveFileReadLimit = 4096;

// Set when a save file was there but could not be read: it may hold progress
// this run does not know, so it is not written over.
bool KeepUnreadSave = false;

// Reads values one after another; the first value that cannot be read stops
// the reader, and every later read fails too, leaving its value as it was.
class ValueReader {
 public:
  explicit ValueReader(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

  bool Read(bool& value) {
    int32_t number = 0;
    if (!ReadInteger(number)) return false;
    if (number != 0 && number != 1) return Stop();
    value = number == 1;
    return true;
  }

  bool Read(int32_t& value) { return ReadInteger(value); }

  bool Read(float& value) {
    if (!StartValue()) return false;
    const char* p = pos_;
    if (p < end_ && (*p == '+' || *p == '-')) ++p;
    // Ordinary decimal or exponent notation only: no inf, nan or hex.
    const bool digitFirst = p < end_ && IsDigit(*p);
    const bool pointFirst = p + 1 < end_ && *p == '.' && IsDigit(p[1]);
    if (!digitFirst && !pointFirst) return Stop();
    float number = 0;
    const auto [next, error] = std::from_chars(p, end_, number, std::chars_format::general);
    if (error != std::errc()) return Stop();
    value = *pos_ == '-' ? -number : number;
    pos_ = next;
    return true;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

  bool Stop() {
    stopped_ = true;
    return false;
  }

  bool StartValue() {
    if (stopped_) return false;
    while (pos_ < end_ && IsSpace(*pos_)) ++pos_;
    if (pos_ == end_) return Stop();
    return true;
  }

  bool ReadInteger(int32_t& value) {
    if (!StartValue()) return false;
    const char* p = pos_;
    if (*p == '+') ++p;
    // from_chars takes a minus sign itself, but not a plus.
    if (*pos_ == '+' && (p == end_ || !IsDigit(*p))) return Stop();
    int32_t number = 0;
    const auto [next, error] = std::from_chars(p, end_, number);
    if (error != std::errc()) return Stop();
    value = number;
    pos_ = next;
    return true;
  }

  const char* pos_;
  const char* end_;
  bool stopped_ = false;
};

// The game stores only these ranges; anything else in a file is pulled back
// into them so that no value from a file is used as an index as it is.
void ClampSavedValues() {
  EffectsVolume = std::clamp(EffectsVolume, 0.0f, 1.0f);
  MusicVolume = std::clamp(MusicVolume, 0.0f, 1.0f);
  for (int chapter = 0; chapter < ChapterCount; ++chapter) {
    ChapterRecord& record = ChapterProgress[chapter];
    record.bestMedal = std::clamp(record.bestMedal, 0, 3);
    record.lastCharges = std::clamp(record.lastCharges, 0, 9);
    record.bestCharges = std::clamp(record.bestCharges, 0, 9);
    record.continueCharges = std::clamp(record.continueCharges, 0, 9);
    record.continueCourage = std::clamp(record.continueCourage, 0, 9);
    const int32_t first = chapter * 10 + 1;
    if (record.continueLevel < first || record.continueLevel > first + 9) record.continueLevel = 0;
  }
}

void Append(std::string& out, bool value) { out += value ? "1 " : "0 "; }

void Append(std::string& out, int32_t value) {
  out += std::to_string(value);
  out += ' ';
}

// Six significant digits, no trailing zeros, no point without a fraction.
void Append(std::string& out, float value) {
  if (value == 0.0f) value = 0.0f;  // no "-0"
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 6);
  out.append(buffer, result.ptr);
  out += ' ';
}

}  // namespace

std::string FormatSaveFile() {
  std::string out;
  Append(out, Settings.smoothGraphics != 0);
  Append(out, EffectsVolume);
  Append(out, MusicVolume);
  Append(out, TrainingDone);
  for (const ChapterRecord& record : ChapterProgress) {
    Append(out, record.continueCourage);
    Append(out, record.bestMedal);
    Append(out, record.bestCharges);
    Append(out, record.lastCharges);
    Append(out, record.continueLevel);
    Append(out, record.continueCharges);
  }
  return out;
}

void ParseSaveFile(std::string_view text) {
  ValueReader reader(text);
  bool smooth = Settings.smoothGraphics != 0;
  if (reader.Read(smooth)) Settings.smoothGraphics = smooth;
  reader.Read(EffectsVolume);
  reader.Read(MusicVolume);
  reader.Read(TrainingDone);
  for (ChapterRecord& record : ChapterProgress) {
    reader.Read(record.continueCourage);
    reader.Read(record.bestMedal);
    reader.Read(record.bestCharges);
    reader.Read(record.lastCharges);
    reader.Read(record.continueLevel);
    reader.Read(record.continueCharges);
  }
  ClampSavedValues();
}

bool ReadSaveFile() {
  if (!SaveFileInUse) return false;
  // What a write killed halfway left beside the save.
  RemoveLeftoverTemporaries(SaveFileName);
  std::string text;
  const FileReadResult result = ReadFileStart(SaveFileName, SaveFileReadLimit, text);
  KeepUnreadSave = result.status == FileReadStatus::Unreadable;
  if (KeepUnreadSave) {
    std::fprintf(stderr,
                 "Zezad: %s cannot be read (%s); playing with the defaults, the file is left "
                 "as it is\n",
                 SaveFileName, std::strerror(result.error));
  }
  if (result.status != FileReadStatus::Read) return false;
  ParseSaveFile(text);
  return true;
}

void SaveProgress() {
  if (KeepUnreadSave || !SaveFileInUse) return;
  RewriteFile(SaveFileName, FormatSaveFile());
}
