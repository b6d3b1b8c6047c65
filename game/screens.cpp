/*
 * Gives the screen functions empty bodies, so calling them changes nothing.
 */
#include "game/screens.h"

void DrawLoadingScreen() {}
void UpdateMenuBackground() {}
void DrawMenuPanel() {}
void DrawChapterResult() {}
void UpdateHoverHighlight() {}
