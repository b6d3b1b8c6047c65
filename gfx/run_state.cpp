/*
 * Restarts texture numbering, loading progress and paint debt together.
 */
#include "gfx/run_state.h"

void ResetGfxRunState() {
  ResetTextureRegistry();
  LoadProgress = 1.0f;
  PaintDebt = 0;
}
