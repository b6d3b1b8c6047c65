#pragma once
#include <string>
#include <string_view>

// The progress a run began with, which a recording keeps so that its replay
// starts where the player started: the training and the game's own chapters
// as the save held them, and another set's chapters as its file held them.

// The progress alone, as game_save.sav writes it after the settings.
std::string FormatStartProgress();
// Reads such a text into TrainingDone and ChapterProgress, clamped as the
// save's values are.
void ParseStartProgress(std::string_view text);

// While a replay plays (the save file is not in use), the progress its
// recording began with, given in place of the files: ReadSaveFile takes the
// save's, OpenSetProgress the set's when it opens the set named here. Empty
// texts give the defaults, as a fresh save does.
struct GivenProgress {
  std::string progress;
  std::string setId;
  std::string setProgress;
};
extern GivenProgress ReplayedProgress;
