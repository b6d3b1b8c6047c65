#include "gfx/run_state.h"

#include "gfx/texture_arrays.h"

void ResetGfxRunState() {
  ResetTextureRegistry();
  // Its names may belong to a context that is gone; loading makes new ones.
  for (Texture& tile : SceneryCache) tile.glName = 0;
  LoadProgress = 1.0f;
  PaintDebt = 0;
}
