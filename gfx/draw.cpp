/*
 * Routes drawing to one process-wide backend and builds filled quads on its polygon call.
 */
#include "gfx/draw.h"

namespace {
// Not owned: the backend must outlive its time here.
DrawBackend* current = nullptr;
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
