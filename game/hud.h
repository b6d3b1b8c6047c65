#pragma once
#include "world/hud_pulses.h"

// The heads-up display of a numbered level and the instruction panels of the
// training level, drawn over the play field.


// The two panels with courage, charges and the level number, and their pulses.
void DrawHud();
// The training panels and their black masks, chosen by where the player is
// and how many foes are left.
void DrawTrainingPanels();
