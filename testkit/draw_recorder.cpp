/*
 * Turns drawing calls into a list of Call records that a test can inspect afterwards. Each
 * recording method builds its entry through Record, which copies the current state into it, so
 * setters made before a draw show in that draw's entry and later ones leave it untouched.
 */
#include "testkit/draw_recorder.h"

#include <cstring>

DrawRecorder::Call DrawRecorder::Record(Op op, std::vector<float> xy) {
  Call call;
  call.op = op;
  call.state = state;
  call.xy = std::move(xy);
  return call;
}

std::vector<DrawRecorder::Call> DrawRecorder::Of(Op op) const {
  std::vector<Call> result;
  for (const Call& call : calls) {
    if (call.op == op) result.push_back(call);
  }
  return result;
}

void DrawRecorder::SetColour(float r, float g, float b, float a) {
  state.colour[0] = r;
  state.colour[1] = g;
  state.colour[2] = b;
  state.colour[3] = a;
}

void DrawRecorder::Clear() { calls.push_back(Record(Op::Clear)); }

void DrawRecorder::FillPolygon(const float* xy, int count) {
  // count is in points of two floats each, so 4 points copy 8 floats.
  calls.push_back(Record(Op::Polygon, std::vector<float>(xy, xy + 2 * count)));
}

void DrawRecorder::TexturedQuad(float x, float y, float w, float h, const TexturePart& part) {
  Call call = Record(Op::TexturedQuad, {x, y, w, h});
  call.part = part;
  calls.push_back(std::move(call));
}

void DrawRecorder::UploadTexture(uint32_t width, uint32_t height, bool rgba, const uint8_t* pixels) {
  Call call = Record(Op::Upload);
  call.width = width;
  call.height = height;
  call.rgba = rgba;
  // The pixels are copied, so the caller's buffer need not outlive the call. A null pointer leaves
  // the vector empty but still records the size. A 2 x 2 image takes 12 bytes without alpha and 16
  // with it.
  if (pixels) call.pixels.assign(pixels, pixels + size_t(width) * height * (rgba ? 4 : 3));
  calls.push_back(std::move(call));
}

void DrawRecorder::CopyScreenToTexture(int x, int y, int width, int height) {
  calls.push_back(Record(Op::CopyScreen, {float(x), float(y), float(width), float(height)}));
}

void DrawRecorder::Flush() { calls.push_back(Record(Op::Flush)); }

void DrawRecorder::ReadPixels(int, int, int width, int height, uint8_t* rgba) {
  std::memset(rgba, 0, size_t(width) * height * 4);
}
