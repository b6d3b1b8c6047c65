#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/set_id.h"
#include "save/progress.h"

// Progress in a level set other than the game's own (whose progress stays in
// game_save.sav): a record per chapter, in a file of the set's own beside the
// save, written by the same safe rewrite.
// Plain values of fixed size, so that the run state stays constant-initialised.
struct SetProgress {
  std::array<char, MaxSetIdLength + 1> setId{};  // empty while no other set has been played
  uint32_t chapterCount = 0;
  ChapterRecord chapters[MaxSetChapters] = {};
  // The file was there but could not be read: it may hold progress this run
  // does not know, so it is not written over.
  bool keepFile = false;

  bool operator==(const SetProgress&) const = default;
};

// The set played last other than the game's own, a member of SaveRun
// (save/run_state.h); SaveProgress writes it beside game_save.sav.
extern SetProgress& OtherSetProgress;

// The set whose progress it is ("" for none).
std::string_view SetIdOf(const SetProgress& progress);

// "progress-<id>.sav"; empty for an identifier that is no set's.
std::string SetProgressFileName(std::string_view setId);

// The file's text: the chapter count, then each chapter's six values, every
// value followed by one space.
std::string FormatSetProgress(const SetProgress& progress);
// Reads such a text into the records already there, as far as it can be
// read; the rest keep their values. Medals and counts are clamped; a continue
// point is left for the caller, which knows the chapters' levels.
void ParseSetProgress(std::string_view text, SetProgress& progress);

// Makes OtherSetProgress the set's, with `chapters` records (at most
// MaxSetChapters), read from its file when there is one (unless the save file
// is not in use).
void OpenSetProgress(std::string_view setId, uint32_t chapters);
// Writes OtherSetProgress to its file, when there is a set and the save file
// is in use; failures are silent, as for the save.
void SaveSetProgress();

// The progress of a set as its file holds it, without opening it: the open
// set's own when it is that set. Empty records when there is none.
SetProgress PeekSetProgress(std::string_view setId, uint32_t chapters);
// The set's progress goes: its file is removed, and the open progress is
// closed when it is the set's. False when the file is still there.
bool ForgetSetProgress(std::string_view setId);
