#pragma once

// Game controller buttons (pad::Button). In the menus the d-pad moves the
// selection, A chooses, B goes back where Escape does (never out of the main
// menu), and Start opens and closes the pause menu. In play and on the
// chapter result the d-pad walks, the buttons do what the keys page bound
// them to (A throws unless bound otherwise), and Start acts as Escape. While
// the keys page waits, a bindable button is taken for the action.
void PadButtonDown(int button);
void PadButtonUp(int button);
