#pragma once

// The heads-up display of a numbered level and the instruction panels of the
// training level, drawn over the play field.

// Pulses of the heads-up digits: set to 1 to start one, it fades by 0.02 per
// frame unit and rests below 0.
extern float CourageFlash;
extern float ChargeFlash;
extern float LevelFlash;

// The two panels with courage, charges and the level number, and their pulses.
void DrawHud();
// The training panels and their black masks, chosen by where the player is
// and how many foes are left.
void DrawTrainingPanels();
