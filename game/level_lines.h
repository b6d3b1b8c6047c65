#pragma once
#include <string>

struct Level;

// The lines play writes over the field: why the running fade darkens the
// level, and how many spirits and gravestones are left.

// The line for the fade under way; empty when there is none.
std::string OutcomeLine();
// While a level's fade runs over the field, its line in the middle of the
// screen, fading out with the last of the fade; forgets the outcome once the
// fade is over.
void ShowLevelOutcome();

// Gravestones not yet visited (or still sinking), and spirits not yet at
// rest: a level is won when both are none.
int TombsLeft(const Level& level);
int SpiritsLeft(const Level& level);
std::string FoesLeftLine(const Level& level);
// That line in a small panel at the middle of the top edge, and where the
// panel ends (lower with large text).
void DrawFoesLeft(const Level& level);
float FoesPanelBottomNow();
