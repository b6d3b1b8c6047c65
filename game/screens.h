#pragma once

// The screens that are not the play field: loading screen, menu background,
// menu panel with the overlays, chapter result and the hover highlight.
// RunFrame calls these in its fixed order.

void DrawLoadingScreen();
void UpdateMenuBackground();
void DrawMenuPanel();
void DrawChapterResult();
void UpdateHoverHighlight();
