#pragma once

// Game controller buttons (pad::Button). In the menus the d-pad moves the
// selection, A chooses, B goes back where Escape does (never out of the main
// menu), and Start opens and closes the pause menu. In play and on the
// chapter result the d-pad and A act as the arrows and Space, and Start as
// Escape.
void PadButtonDown(int button);
void PadButtonUp(int button);
