#pragma once
#include <cstdint>
#include <string_view>

// The settings page's pair "export progress" / "import progress": the
// progress goes out as one small file (save/progress_file.h) and comes back
// from one, natively zezad-progress.txt in the working folder, in the
// browser a download and the page's file picker. A line under the panel says
// how it went until the page is opened again.

enum class ProgressNote : uint8_t {
  None,
  Exported,
  NotExported,
  Imported,
  Missing,      // natively: there is no zezad-progress.txt to import
  NotProgress,  // the file chosen is no progress file
  Damaged,      // the file is damaged: nothing was taken
  NotWritten,   // taken, but not every file could be written
};

// A click on the settings page: true when it was on one of the pair.
bool ClickProgressTransfer(float px, float py);
// The browser's file chosen in its picker, checked and taken (or not).
void TakeBroughtProgress(std::string_view text);
// The pair's words in their places and the line of how it went.
void DrawProgressTransfer();
// The line's text, empty while there is none.
const char* ProgressNoteText();
// The line goes (the settings page opened again).
void ForgetProgressNote();
