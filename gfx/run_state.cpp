/*
 * Keeps the run state in one record and aliases its members by reference, so resetting it shows
 * through them.
 */
#include "gfx/run_state.h"

// Constant-initialised, as in core/run_state.cpp.
constinit GfxRunState GfxRun;

constinit Texture* (&TextureRegistry)[MaxTextures] = GfxRun.TextureRegistry;
constinit int32_t& TextureCount = GfxRun.TextureCount;
constinit float& LoadProgress = GfxRun.LoadProgress;
constinit float& PaintDebt = GfxRun.PaintDebt;

void ResetGfxRunState() { GfxRun = {}; }
