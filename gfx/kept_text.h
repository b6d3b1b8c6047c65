#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/draw.h"

// Lines of text that a frame drawn smaller than it shows keeps back, to draw
// them over the scaled-up picture at the shown size, where they are as sharp
// as the display: a line stays kept as long as nothing is drawn over it, and
// is drawn in its place in the frame as soon as something is.

// Drawn pixels from the lower left; right and top are past the box.
struct PixelBox {
  int left = 0, bottom = 0, right = 0, top = 0;
};

bool Overlap(const PixelBox& a, const PixelBox& b);
bool Inside(const PixelBox& inner, const PixelBox& outer);
// The smallest box holding both; an empty box holds nothing.
PixelBox Union(const PixelBox& a, const PixelBox& b);

struct GlyphQuad {
  float x, y, w, h;  // the quad of DrawBackend::TexturedQuad
  TexturePart part;
};

struct KeptLine {
  uint32_t texture = 0;
  float colour[4] = {1, 1, 1, 1};
  std::vector<GlyphQuad> quads;
  PixelBox box;  // the pixels the line's glyphs may touch in the drawn frame
};

// Before a draw over box: how many lines, from the first, are to be drawn in
// place first. The last line the draw touches goes, and every line before it
// (one may lie under it, as a shadow does); the lines after it stay kept,
// since they were drawn over it and over what came before.
size_t LinesUnder(const std::vector<KeptLine>& lines, const PixelBox& box);

// Before a black fill of the given opacity over fill, blended over what is
// there (as the fades are): a kept line wholly inside it is darkened as the
// fill darkens the pixels under it, its colour scaled and its opacity kept,
// since a darkened line over darkened pixels is the line over them darkened.
// Returns how many lines, from the first, are to be drawn in place before
// the fill: through the last one it covers only in part. Those are not
// darkened here; the fill darkens them.
size_t DarkenUnder(std::vector<KeptLine>& lines, const PixelBox& fill, float opacity);
