/*
 * Turns the player's progress into one text and takes such a text back. The export puts each
 * non-blank line of a kept file behind that file's name, with the save formatted from memory and
 * the rest read from disk. The import first checks the whole text and gathers the files to write
 * in a list, so a bad line is found before any file is touched. Only then does it rewrite the
 * files and reload the run's state from them, so memory and disk agree.
 */
#include "save/progress_file.h"

#include "platform/set_id.h"
#include "platform/small_file.h"
#include "save/best_times.h"
#include "save/chapter_values.h"
#include "save/set_progress.h"

namespace {

// The kept files are a few hundred bytes; the best times at most
// MaxBestTimes lines.
constexpr size_t KeptFileReadLimit = MaxBestTimes * 64;

// Must match the names SetProgressFileName builds, or an exported set would be refused on import.
constexpr std::string_view SetFilePrefix = "progress-";
constexpr std::string_view SetFileSuffix = ".sav";

// A file that is missing or cannot be read gives an empty text, so the export has no line for it.
std::string FileText(const char* name) {
  std::string text;
  if (ReadFileStart(name, KeptFileReadLimit, text).status != FileReadStatus::Read) return {};
  return text;
}

void AppendLines(std::string& out, std::string_view name, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
      out.append(name);
      out += ' ';
      out.append(line.substr(0, line.find_last_not_of(" \t\r") + 1));
      out += '\n';
    }
    // The last line may lack a line break; going on would add 1 to npos, remove nothing and loop
    // forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// A chapter's six values as the game writes them: medals and counts in their
// ranges, a continue point (from firstLevel on, a chapter of ten levels; any
// level where firstLevel is 0) or none.
bool ReadSoundChapter(ValueReader& reader, int32_t firstLevel) {
  ChapterRecord record;
  // The order of the values in the file. lastMedal is not among them and stays 0.
  int32_t* values[] = {&record.continueCourage, &record.bestMedal,     &record.bestCharges,
                       &record.lastCharges,     &record.continueLevel, &record.continueCharges};
  for (int32_t* value : values)
    if (!reader.Read(*value)) return false;
  // Clamping serves as the range check here: a value it would change refuses the text instead of
  // being corrected.
  ChapterRecord clamped = record;
  ClampChapter(clamped);
  if (!(clamped == record)) return false;
  // Level 0 has to pass before the range test, which starts at firstLevel. The second chapter, for
  // example, has firstLevel 11 and takes 11 to 20.
  if (record.continueLevel == 0) return true;
  return firstLevel == 0 ? record.continueLevel > 0 : Within(record.continueLevel, firstLevel, firstLevel + 9);
}

bool SaveTextIsSound(std::string_view text) {
  ValueReader reader(text);
  bool smooth = false;
  bool training = false;
  float effects = 0;
  float music = 0;
  if (!reader.Read(smooth) || !reader.Read(effects) || !reader.Read(music) || !reader.Read(training)) return false;
  if (!(effects >= 0 && effects <= 1 && music >= 0 && music <= 1)) return false;
  for (int chapter = 0; chapter < ChapterCount; ++chapter)
    if (!ReadSoundChapter(reader, chapter * 10 + 1)) return false;
  return reader.AtEnd();
}

// The count decides how many values must follow: 1 needs exactly six more, and a seventh fails at
// AtEnd.
bool SetTextIsSound(std::string_view text) {
  ValueReader reader(text);
  int32_t count = 0;
  if (!reader.Read(count) || !Within(count, 0, MaxSetChapters)) return false;
  for (int32_t chapter = 0; chapter < count; ++chapter)
    if (!ReadSoundChapter(reader, 0)) return false;
  return reader.AtEnd();
}

bool IsSetFileName(std::string_view name) {
  // Prefix and suffix take 13 characters, so a longer name has at least one left for the
  // identifier.
  if (name.size() <= SetFilePrefix.size() + SetFileSuffix.size()) return false;
  if (name.substr(0, SetFilePrefix.size()) != SetFilePrefix) return false;
  if (name.substr(name.size() - SetFileSuffix.size()) != SetFileSuffix) return false;
  return IsSetId(name.substr(SetFilePrefix.size(), name.size() - SetFilePrefix.size() - SetFileSuffix.size()));
}

// A file to write: its name and its text.
struct ImportedFile {
  std::string name;
  std::string text;
};

// The files of a sound text, or false.
bool ReadImport(std::string_view text, std::vector<ImportedFile>& files) {
  bool first = true;
  std::string bestTimes;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts a text whose line ends became CR LF on the way.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != ProgressFileHeader) return false;
      first = false;
      continue;
    }
    if (line.empty()) continue;
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, space);
    const std::string_view values = line.substr(space + 1);
    // Best times take many lines, so they are collected and parsed together after the loop.
    if (name == BestTimesFileName) {
      bestTimes.append(values);
      bestTimes += '\n';
      continue;
    }
    const bool save = name == SaveFileName;
    if (!save && !IsSetFileName(name)) return false;
    if (!(save ? SaveTextIsSound(values) : SetTextIsSound(values))) return false;
    // A one-line file may be named only once; a second line would overwrite the first.
    for (const ImportedFile& file : files)
      if (file.name == name) return false;
    // Puts back the space after the last value, which AppendLines cut off.
    files.push_back({std::string(name), std::string(values) + ' '});
  }
  // Still set only when the text had no line at all.
  if (first) return false;
  if (!bestTimes.empty()) {
    int bad = 0;
    const std::vector<BestTime> times = ParseBestTimes(bestTimes, bad);
    if (bad > 0 || times.size() > MaxBestTimes) return false;
    files.push_back({BestTimesFileName, FormatBestTimes(times)});
  }
  return true;
}

}  // namespace

std::string FormatProgressFile(const std::vector<std::string>& setIds) {
  std::string out = std::string(ProgressFileHeader) + "\n";
  AppendLines(out, SaveFileName, FormatSaveFile());
  AppendLines(out, BestTimesFileName, FileText(BestTimesFileName));
  for (const std::string& id : setIds) {
    const std::string name = SetProgressFileName(id);
    if (!name.empty()) AppendLines(out, name, FileText(name.c_str()));
  }
  return out;
}

ProgressImport ImportProgressFile(std::string_view text) {
  // Compares only the start; ReadImport wants the whole first line. "zezad progress 12" thus
  // passes here and ends as Damaged.
  if (text.substr(0, std::string_view(ProgressFileHeader).size()) != ProgressFileHeader)
    return ProgressImport::NotProgress;
  std::vector<ImportedFile> files;
  if (text.size() > ProgressFileLimit || !ReadImport(text, files)) return ProgressImport::Damaged;
  bool written = true;
  // The rewrite stands before && so that one failure does not keep the later files from being
  // written.
  for (const ImportedFile& file : files) written = RewriteTextFile(file.name.c_str(), file.text) && written;
  // What the run holds comes from the files now.
  ReadSaveFile();
  ForgetBestTimes();
  // A copy, because OpenSetProgress clears OtherSetProgress before it uses the identifier, which
  // is a view into the record passed to SetIdOf.
  const SetProgress open = OtherSetProgress;
  if (!SetIdOf(open).empty()) OpenSetProgress(SetIdOf(open), open.chapterCount);
  return written ? ProgressImport::Done : ProgressImport::NotWritten;
}
