#pragma once
#include <string>

// The line that tells the player a file the game keeps could not be written
// (core/keeping.h), and why, in the player's language: shown for a few
// seconds over whatever screen is up, once for each file in a run.

// A step of the frame: the note's time goes on, and a still screen is drawn
// again when the note comes or goes.
void AdvanceKeepingNote();
void DrawKeepingNote();
// The note's text, empty while there is none.
std::string KeepingNoteText();
