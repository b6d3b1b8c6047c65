#pragma once
#include <array>
#include <cstdint>

#include "core/settings.h"
#include "game/level_flow.h"
#include "game/play.h"
#include "gfx/draw.h"
#include "gfx/texture_arrays.h"
#include "testkit/draw_recorder.h"
#include "world/level.h"

// A frame's cost follows its glows far more than its records, so the
// benchmarks run the level whose first frame draws the most glows.
constexpr uint32_t ShippedLevels = 31;

// The glows a frame of the level as it starts draws with smooth graphics.
inline int GlowDrawsOf(uint32_t level) {
  LevelNumber = level;
  ReplaceLevel();
  DrawRecorder recorder;
  SetDrawBackend(&recorder);
  const uint8_t smooth = Settings.smoothGraphics;
  Settings.smoothGraphics = 1;
  // A frame that rebuilds the background cache leaves the creatures out.
  Settings.rebuildBackground = 0;
  DrawPlayField();
  Settings.smoothGraphics = smooth;
  Settings.rebuildBackground = 1;
  SetDrawBackend(nullptr);
  int glows = 0;
  for (const auto& call : recorder.Of(DrawRecorder::Op::TexturedQuad)) {
    const uint32_t name = call.state.boundTexture;
    glows += name != 0 && (name == GlowTexture.glName || name == FilteredGlowTexture.glName);
  }
  return glows;
}

// Glow draws of every shipped level (the last level is left loaded).
inline std::array<int, ShippedLevels> GlowDrawsOfEveryLevel() {
  std::array<int, ShippedLevels> glows{};
  for (uint32_t level = 0; level < ShippedLevels; ++level) glows[level] = GlowDrawsOf(level);
  return glows;
}

// The shipped level with the most glow draws.
inline uint32_t CostliestLevel() {
  const auto glows = GlowDrawsOfEveryLevel();
  uint32_t costliest = 0;
  for (uint32_t level = 1; level < ShippedLevels; ++level)
    if (glows[level] > glows[costliest]) costliest = level;
  return costliest;
}
