#pragma once
#include "gfx/assets.h"
#include "gfx/texture.h"

// The run state of this layer in one record whose member values are the start
// of a run; the game reads the members by their own names (TextureRegistry,
// LoadProgress, ...), and ResetGfxRunState is GfxRun = {}. The textures
// themselves (the texture arrays, the font's atlas) stay outside: they hold
// the drawing context's names and live as long as it does. So does the
// browser's queue of pictures still to load after the menu (gfx/assets.cpp),
// which points into them.
struct GfxRunState {
  Texture* TextureRegistry[MaxTextures] = {};
  int32_t TextureCount = 0;
  float LoadProgress = 1.0f;
  float PaintDebt = 0;

  bool operator==(const GfxRunState&) const = default;
};

extern GfxRunState GfxRun;

void ResetGfxRunState();
