#pragma once

// With captions on, the voice line that plays is written near the bottom of
// the screen, in the chosen language, over the play field or the menu, clear
// of the heads-up panels at the top.

// Takes a voice line just started, counts the shown one down and draws it.
void DrawCaption();
// The words the caption shows now, null while none shows.
const char* CaptionText();
// The caption's line and how long it still shows, in frame units; members of
// GameRun (game/run_state.h).
extern int& CaptionSlot;
extern float& CaptionTime;
// Where it is written, in play-field units.
constexpr float CaptionTop = 556;
constexpr float CaptionHeight = 22;
// The dark band behind a caption reaches this far past its words.
constexpr float CaptionBandPadding = 10;
