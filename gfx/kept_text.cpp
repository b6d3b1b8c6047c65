/*
 * Works out from box tests how many kept lines a coming draw forces into the frame, searching from
 * the last line back so that the first hit settles the count.
 */
#include "gfx/kept_text.h"

#include <algorithm>

namespace {
bool Empty(const PixelBox& b) { return b.left >= b.right || b.bottom >= b.top; }
}  // namespace

bool Overlap(const PixelBox& a, const PixelBox& b) {
  // Edges are exclusive: a box ending at 10 and one starting at 10 do not overlap.
  return !Empty(a) && !Empty(b) && a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
         inner.top <= outer.top;
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

size_t LinesUnder(const std::vector<KeptLine>& lines, const PixelBox& box) {
  for (size_t i = lines.size(); i > 0; --i)
    if (Overlap(lines[i - 1].box, box)) return i;
  return 0;
}

size_t DarkenUnder(std::vector<KeptLine>& lines, const PixelBox& fill, float opacity) {
  size_t inPlace = 0;
  for (size_t i = lines.size(); i > 0; --i) {
    if (Overlap(lines[i - 1].box, fill) && !Inside(lines[i - 1].box, fill)) {
      inPlace = i;
      break;
    }
  }
  const float keep = 1 - std::clamp(opacity, 0.0f, 1.0f);
  for (size_t i = inPlace; i < lines.size(); ++i) {
    if (!Inside(lines[i].box, fill)) continue;
    for (int c = 0; c < 3; ++c) lines[i].colour[c] *= keep;
  }
  return inPlace;
}
