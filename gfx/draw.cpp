/*
 * Sends drawing to one replaceable backend and builds the rectangle helpers on its polygon call.
 */
#include "gfx/draw.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {
// Not owned: an installed backend must outlive its use or be replaced first.
DrawBackend* current = nullptr;
}

void DrawBackend::UploadBgraTexture(uint32_t width, uint32_t height, const uint8_t* pixels) {
  // Works on a copy because the caller's pixels are const; swapping bytes 0 and 2 turns blue,
  // green, red into red, green, blue.
  std::vector<uint8_t> rgba(pixels, pixels + size_t(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
  UploadTexture(width, height, true, rgba.data());
}

DrawBackend& Draw() { return current ? *current : OpenGlBackend(); }

void SetDrawBackend(DrawBackend* backend) { current = backend; }

void FillQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
  const float xy[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
  Draw().FillPolygon(xy, 4);
}

void FillRect(float left, float top, float right, float bottom) {
  FillQuad(left, top, right, top, right, bottom, left, bottom);
}
