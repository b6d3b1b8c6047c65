#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Saved progress: the options, the training flag and one record per chapter,
// kept in game_save.sav in the working folder.

struct ChapterRecord {
  int32_t bestMedal = 0;        // 0 none, 1 to 3
  int32_t lastMedal = 0;        // medal of the latest completion in this run; not saved
  int32_t lastCharges = 0;      // charges left at the latest completion
  int32_t bestCharges = 0;      // most charges left at any completion
  int32_t continueCharges = 0;  // charges carried into the continue point
  int32_t continueCourage = 0;  // courage carried into the continue point
  int32_t continueLevel = 0;    // level to continue at; 0 nothing to continue

  bool operator==(const ChapterRecord&) const = default;
};

// The chapters game_save.sav holds: those of the game's own level set.
constexpr int ChapterCount = 3;
constexpr const char* SaveFileName = "game_save.sav";

// TrainingDone and ChapterProgress are members of SaveRun (save/run_state.h).
extern bool& TrainingDone;
// False while a replay plays: the save file is neither read nor written, so a
// replay starts from the defaults and leaves the player's progress alone.
extern bool SaveFileInUse;
extern ChapterRecord (&ChapterProgress)[ChapterCount];

// Reads game_save.sav (its first few kilobytes) into the saved values; false
// when there is none or it cannot be read. One that is there but cannot be
// read is reported on standard error and not written over in this run.
bool ReadSaveFile();
// Writes every saved value to game_save.sav, replacing it whole (see
// RewriteFile: a save this user may not write is left as it is), and the
// progress of the other level set played (save/set_progress.h) to its own
// file. Failures are silent: the game goes on and the progress is kept in
// memory.
void SaveProgress();

// The file's text for the current values, and the reading of such a text into
// them; the two halves of the operations above.
std::string FormatSaveFile();
void ParseSaveFile(std::string_view text);
