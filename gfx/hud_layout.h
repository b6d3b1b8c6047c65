#pragma once

// Where the heads-up panels show their parts. The game draws the panels and
// their numbers, and the picture generator paints each panel's pause mark in
// this place, which the numbers' pulses keep clear of.

// The left and right panels, 100 x 50 at the top edge of the screen.
constexpr float HudPanelLeftX = 100;
constexpr float HudPanelRightX = 600;

// The level number's digits begin this far into the right panel; the label
// before them keeps HudLabelMargin from the panel's left edge and from them.
constexpr float HudLevelDigitsLeft = 50;
constexpr float HudLabelMargin = 5;

// The pause mark of both panels (two upright bars), in the panel's units.
struct HudBox {
  float left, top, right, bottom;
};
constexpr HudBox PauseMark = {86, 11, 93.5f, 23};
