#include "app/picture_place.h"

#include <algorithm>
#include <cmath>

#include "app/glview.h"
#include "core/settings.h"
#include "gfx/draw.h"

namespace {
// Frames are drawn at most this large and scaled up to larger pictures, so a
// large display costs little more to draw than this.
constexpr int MaxDrawnWidth = 1024;
constexpr int MaxDrawnHeight = 768;
// Where the last measured picture shows on the drawable, rows from the top.
PixelRect Shown;
WindowSize Surface;
}  // namespace

WindowSize DrawnSize(int width, int height) {
  if (width <= MaxDrawnWidth && height <= MaxDrawnHeight) return {uint32_t(width), uint32_t(height)};
  // A whole fraction of the picture is shown by repeating every pixel, the
  // cheapest scaling there is and the sharpest; it is taken when it keeps at
  // least as many pixels as the play field has units, so the art loses no
  // more than it does at 800x600. Only the largest fraction that fits is
  // tried: a smaller one would lose more.
  const int k = std::max((width + MaxDrawnWidth - 1) / MaxDrawnWidth, (height + MaxDrawnHeight - 1) / MaxDrawnHeight);
  if (width % k == 0 && height % k == 0 && int64_t(width / k) * (height / k) >= 800 * 600)
    return {uint32_t(width / k), uint32_t(height / k)};
  // The picture's own proportions, shrunk until both sides fit.
  const double scale = std::min(double(MaxDrawnWidth) / width, double(MaxDrawnHeight) / height);
  return {uint32_t(std::max(1L, std::lround(width * scale))), uint32_t(std::max(1L, std::lround(height * scale)))};
}

void PlacePicture(WindowSize window, WindowSize drawable, AspectRule rule) {
  MeasurePicture(window, drawable, rule);
  SetPictureViewport();
}

void MeasurePicture(WindowSize window, WindowSize drawable, AspectRule rule) {
  Shown = PictureRect(rule, int(drawable.width), int(drawable.height));
  Surface = drawable;
  const WindowSize drawn = DrawnSize(Shown.width, Shown.height);
  ScreenWidth = drawn.width;
  ScreenHeight = drawn.height;
  ComputeScreenMetrics();
  // On a HiDPI display the pointer comes in window units, fewer than pixels.
  const PixelRect pointed = PictureRect(rule, int(window.width), int(window.height));
  if (pointed.width > 0 && pointed.height > 0) {
    ScaleX = float(pointed.width) / 800.0f;
    ScaleY = float(pointed.height) / 600.0f;
  }
  PictureLeft = float(pointed.x);
  PictureTop = float(pointed.y);
}

void SetPictureViewport() {
  Draw().SetBaseState(int(ScreenWidth), int(ScreenHeight));
  // OpenGL counts rows from the bottom.
  Draw().SetPicturePlacement(Shown.x, int(Surface.height) - Shown.y - Shown.height, Shown.width, Shown.height,
                             int(Surface.width), int(Surface.height));
}
