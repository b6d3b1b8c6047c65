#pragma once
#include "gfx/assets.h"
#include "gfx/texture.h"

// The run state of this layer, back to its start-of-run values with
// ResetGfxRunState.
//   texture.h: TextureRegistry, TextureCount
//   assets.h:  LoadProgress, PaintDebt
// The texture arrays keep their names: the textures live as long as the
// drawing context.
void ResetGfxRunState();
