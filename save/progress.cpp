#include "save/progress.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/keeping.h"
#include "core/settings.h"
#include "platform/small_file.h"
#include "save/chapter_values.h"
#include "save/set_progress.h"
#include "save/start_progress.h"

bool SaveFileInUse = true;

namespace {

// The game writes the 22 values in a few hundred bytes; this leaves room for
// other spacing, and a longer file is read only as far as this.
constexpr size_t SaveFileReadLimit = 4096;

// Set when a save file was there but could not be read: it may hold progress
// this run does not know, so it is not written over.
bool KeepUnreadSave = false;
int UnreadSaveError = 0;

// The game stores only these ranges; anything else in a file is pulled back
// into them so that no value from a file is used as an index as it is.
void ClampProgress() {
  for (int chapter = 0; chapter < ChapterCount; ++chapter) {
    ChapterRecord& record = ChapterProgress[chapter];
    ClampChapter(record);
    const int32_t first = chapter * 10 + 1;
    if (record.continueLevel < first || record.continueLevel > first + 9) record.continueLevel = 0;
  }
}

void AppendProgress(std::string& out) {
  AppendValue(out, TrainingDone);
  for (const ChapterRecord& record : ChapterProgress) AppendChapter(out, record);
}

void ReadProgress(ValueReader& reader) {
  reader.Read(TrainingDone);
  for (ChapterRecord& record : ChapterProgress) ReadChapter(reader, record);
  ClampProgress();
}

}  // namespace

std::string FormatSaveFile() {
  std::string out;
  AppendValue(out, Settings.smoothGraphics != 0);
  AppendValue(out, EffectsVolume);
  AppendValue(out, MusicVolume);
  AppendProgress(out);
  return out;
}

void ParseSaveFile(std::string_view text) {
  ValueReader reader(text);
  bool smooth = Settings.smoothGraphics != 0;
  if (reader.Read(smooth)) Settings.smoothGraphics = smooth;
  reader.Read(EffectsVolume);
  reader.Read(MusicVolume);
  EffectsVolume = std::clamp(EffectsVolume, 0.0f, 1.0f);
  MusicVolume = std::clamp(MusicVolume, 0.0f, 1.0f);
  ReadProgress(reader);
}

GivenProgress ReplayedProgress;

std::string FormatStartProgress() {
  std::string out;
  AppendProgress(out);
  return out;
}

void ParseStartProgress(std::string_view text) {
  ValueReader reader(text);
  ReadProgress(reader);
}

bool ReadSaveFile() {
  if (!SaveFileInUse) {
    ParseStartProgress(ReplayedProgress.progress);
    return false;
  }
  // What a write killed halfway left beside the save.
  RemoveLeftoverTemporaries(SaveFileName);
  std::string text;
  const FileReadResult result = ReadFileStart(SaveFileName, SaveFileReadLimit, text);
  KeepUnreadSave = result.status == FileReadStatus::Unreadable;
  UnreadSaveError = result.error;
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
  if (!SaveFileInUse) return;
  if (KeepUnreadSave) {
    NoteNotKept(KeptFile::Progress, UnreadSaveError);
  } else {
    errno = 0;
    if (!RewriteTextFile(SaveFileName, FormatSaveFile())) NoteNotKept(KeptFile::Progress, errno);
  }
  SaveSetProgress();
}
