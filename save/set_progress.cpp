/*
 * Keeps the progress of one open level set in OtherSetProgress and moves it to and from that set's
 * own file. Opening fills the record, saving writes it back, and peeking reads another set without
 * disturbing the open one. An identifier that yields no file name stops each of these before a
 * file is touched. While the save file is not in use, opening takes its values from
 * ReplayedProgress and no file is read, written or removed.
 */
#include "save/set_progress.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/keeping.h"
#include "platform/folders.h"
#include "platform/set_id.h"
#include "platform/small_file.h"
#include "save/chapter_values.h"
#include "save/start_progress.h"

namespace {

// Nine chapters of six values, with room for other spacing.
constexpr size_t SetProgressReadLimit = 4096;

}  // namespace

// The view ends at the first zero character and points into progress, so it must not outlive it.
std::string_view SetIdOf(const SetProgress& progress) { return progress.setId.data(); }

std::string SetProgressFileName(std::string_view setId) {
  if (!IsSetId(setId)) return {};
  return "progress-" + std::string(setId) + ".sav";
}

std::string FormatSetProgress(const SetProgress& progress) {
  std::string out;
  AppendValue(out, static_cast<int32_t>(progress.chapterCount));
  for (uint32_t c = 0; c < progress.chapterCount && c < uint32_t(MaxSetChapters); ++c)
    AppendChapter(out, progress.chapters[c]);
  return out;
}

void ParseSetProgress(std::string_view text, SetProgress& progress) {
  ValueReader reader(text);
  int32_t count = 0;
  // A file of another shape (the set gained or lost chapters) is read as far
  // as both agree.
  reader.Read(count);
  // If the count could not be read it is still 0 and no record is read. A negative count must not
  // reach the cast, where -1 would become 4294967295.
  const uint32_t stored = count < 0 ? 0 : static_cast<uint32_t>(count);
  for (uint32_t c = 0; c < progress.chapterCount && c < uint32_t(MaxSetChapters) && c < stored; ++c)
    ReadChapter(reader, progress.chapters[c]);
  for (ChapterRecord& record : progress.chapters) ClampChapter(record);
}

void OpenSetProgress(std::string_view setId, uint32_t chapters) {
  // Cleared first, so an invalid identifier leaves no set open.
  OtherSetProgress = SetProgress{};
  const std::string name = SetProgressFileName(setId);
  if (name.empty()) return;
  // The array is zeroed and one longer than the copy limit, so the identifier stays terminated.
  setId.copy(OtherSetProgress.setId.data(), MaxSetIdLength);
  OtherSetProgress.chapterCount = std::min(chapters, uint32_t(MaxSetChapters));
  if (!SaveFileInUse) {
    if (ReplayedProgress.setId == setId) ParseSetProgress(ReplayedProgress.setProgress, OtherSetProgress);
    return;
  }
  RemoveLeftoverTemporaries(name.c_str());
  std::string text;
  const FileReadResult result = ReadFileStart(name.c_str(), SetProgressReadLimit, text);
  if (result.status == FileReadStatus::Unreadable) {
    // Stops SaveSetProgress from replacing the file with the empty records played from here.
    OtherSetProgress.keepFile = true;
    std::fprintf(stderr, "Zezad: %s cannot be read (%s); the set is played from the start, the file is left as it is\n",
                 name.c_str(), std::strerror(result.error));
  }
  if (result.status == FileReadStatus::Read) ParseSetProgress(text, OtherSetProgress);
}

void SaveSetProgress() {
  if (!SaveFileInUse || OtherSetProgress.keepFile) return;
  const std::string name = SetProgressFileName(SetIdOf(OtherSetProgress));
  if (name.empty()) return;
  // Cleared so that the error noted below is not one left by an earlier call.
  errno = 0;
  if (!RewriteTextFile(name.c_str(), FormatSetProgress(OtherSetProgress))) NoteNotKept(KeptFile::Progress, errno);
}

SetProgress PeekSetProgress(std::string_view setId, uint32_t chapters) {
  // The open set's records in memory may be newer than its file; chapters is not used for them.
  if (!setId.empty() && SetIdOf(OtherSetProgress) == setId) return OtherSetProgress;
  SetProgress progress;
  const std::string name = SetProgressFileName(setId);
  if (name.empty()) return progress;
  setId.copy(progress.setId.data(), MaxSetIdLength);
  progress.chapterCount = std::min(chapters, uint32_t(MaxSetChapters));
  std::string text;
  if (SaveFileInUse && ReadFileStart(name.c_str(), SetProgressReadLimit, text).status == FileReadStatus::Read)
    ParseSetProgress(text, progress);
  return progress;
}

bool ForgetSetProgress(std::string_view setId) {
  // Closed before the file goes, so a later SaveSetProgress does not create it again.
  if (!setId.empty() && SetIdOf(OtherSetProgress) == setId) OtherSetProgress = SetProgress{};
  const std::string name = SetProgressFileName(setId);
  return name.empty() || !SaveFileInUse || RemoveGameFile(name.c_str());
}
