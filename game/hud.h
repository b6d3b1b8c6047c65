#pragma once
#include <string>
#include <vector>

#include "world/hud_pulses.h"

// The heads-up display of a numbered level and the instruction panels of the
// training level, drawn over the play field.

// The two panels with courage, charges and the level number, and their pulses.
void DrawHud();
// The training panels and their black masks, chosen by where the player is
// and how many foes are left.
void DrawTrainingPanels();

// The training's panels name the keys the player uses. Their pictures name
// the arrows and Space: those are drawn while the keyboard is in use and
// those keys do what the pictures say. Otherwise panels 1 and 3 are drawn
// without key names, and these lines are written over them: the walking
// keys (or the controller's, or a tap), and what throws.
bool PicturesNameTheKeys();
std::vector<std::string> TrainingWalkLines();
std::string TrainingThrowText();
