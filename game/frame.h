#pragma once
#include "core/frame_clock.h"

// The frame driver: one call of RunFrame is one frame of the game.

void RunFrame();

// The steps of a frame, separately for tests.
void ApplyMusicVolumeRule();
// Counts a running fade down; false when none runs, and then no overlay shows.
bool AdvanceFade();
// Darkens the screen for the fade as it now stands, with smooth graphics only.
void DrawFadeOverlay();
