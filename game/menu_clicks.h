#pragma once

// What a left click at (px, py), in play-field units, does on each screen.

void ClickMainMenu(float px, float py);
void ClickOptions(float px, float py);
void ClickContinue(float px, float py);
void ClickGameMenu(float px, float py);
void ClickChapterResult();
void ClickPlaying(float px, float py);
void ClickPauseMenu(float px, float py);
void ClickLeaveLevel(float px, float py);

// Options screens: the volume under the pointer, when it is on a slider row.
void DragSlider(float px, float py);

// The back button of every menu screen (wider than its highlight).
bool OnBack(float px, float py);

// The heads-up panels at the top of the play field, which open the pause menu.
bool OnHudPanels(float px, float py);
