#pragma once
#include <string>

// The lines the continue and leave questions write over their pictures: the
// levels the chapter would go on from, and a warning where a continue point
// would be forgotten.
struct DialogLine {
  std::string text;  // empty: no line
  bool warning = false;
};
// Under the continue question's two items; empty when the saved level is
// not of the chapter chosen.
DialogLine ContinueNote();
DialogLine StartAgainNote();
// Under the leave question.
DialogLine LeaveLine();

void DrawContinueNotes();
void DrawLeaveLine();

// Where a line of that height has its top so that its baseline is at y.
float TopForBaseline(float baseline, float height);
