#pragma once

// A line of zezad.ini the game could not use is shown to the player on the
// main menu (a player who starts the game from the desktop never sees
// standard error), until the main menu is left once.
void DrawMenuNote();
