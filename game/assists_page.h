#pragma once

// The options' page of assists and clarity, reached from the second page:
// the game's speed, extra courage, practice, the captions' size and band,
// flashing, and large text. Like the second page, a click on a word chooses
// it, a click elsewhere on its row the next value, and left and right step
// through the values; every choice is written to zezad.ini at once.

// A click on the page (the back button aside).
void ClickAssistsPage(float px, float py);
// The value before (-1) or after (1) the shown one on row item, 1 to
// AssistRowCount (gfx/assists_layout.h), the row's place among the page's
// items after back.
void StepAssist(int item, int direction);
// The page's words and the marks of the chosen values.
void DrawAssistsPage();
