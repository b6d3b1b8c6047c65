#pragma once
#include "core/frame_clock.h"

// The frame driver: one call of RunFrame is one frame of the game.

void RunFrame();

// The steps of a frame, separately for tests.
void ApplyMusicVolumeRule();
void DrawFadeOverlay();
