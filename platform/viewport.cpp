#include "platform/viewport.h"

#include <algorithm>
#include <cmath>

namespace {

// Frames are drawn at most this large and scaled up to larger pictures, so a
// large display costs little more to draw than this.
constexpr int MaxDrawnWidth = 1024;
constexpr int MaxDrawnHeight = 768;

PixelRect Centred(int width, int height, int surfaceWidth, int surfaceHeight) {
  return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

// The largest 4:3 rectangle inside width x height.
PixelRect Fit43(int width, int height) {
  // Whole pixels only: the width from the height when the height is the
  // tighter side, and the other way round.
  if (int64_t(width) * 3 >= int64_t(height) * 4) return {0, 0, int(int64_t(height) * 4 / 3), height};
  return {0, 0, width, int(int64_t(width) * 3 / 4)};
}

}  // namespace

PixelRect PictureRect(AspectRule rule, int surfaceWidth, int surfaceHeight) {
  const int w = std::max(surfaceWidth, 0);
  const int h = std::max(surfaceHeight, 0);
  if (rule == AspectRule::Stretch || w == 0 || h == 0) return {0, 0, w, h};
  const int multiple = std::min(w / 800, h / 600);
  if (rule == AspectRule::Integer && multiple >= 1) return Centred(800 * multiple, 600 * multiple, w, h);
  const PixelRect fit = Fit43(w, h);
  return Centred(fit.width, fit.height, w, h);
}

PixelRect WindowedSize(int desktopWidth, int desktopHeight) {
  const int w = int(int64_t(std::max(desktopWidth, 0)) * 9 / 10);
  const int h = int(int64_t(std::max(desktopHeight, 0)) * 9 / 10);
  const int multiple = std::min(w / 800, h / 600);
  if (multiple >= 1) return {0, 0, 800 * multiple, 600 * multiple};
  const PixelRect fit = Fit43(w, h);
  if (fit.width < 1 || fit.height < 1) return {0, 0, 800, 600};
  return fit;
}

WindowSize FittedWindow(int width, int height, int boundsWidth, int boundsHeight) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  boundsWidth = std::max(boundsWidth, 1);
  boundsHeight = std::max(boundsHeight, 1);
  if (width <= boundsWidth && height <= boundsHeight) return {uint32_t(width), uint32_t(height)};
  // The side that overflows most sets the scale; the other follows it.
  if (int64_t(width) * boundsHeight >= int64_t(height) * boundsWidth) {
    return {uint32_t(boundsWidth), uint32_t(std::max<int64_t>(1, int64_t(height) * boundsWidth / width))};
  }
  return {uint32_t(std::max<int64_t>(1, int64_t(width) * boundsHeight / height)), uint32_t(boundsHeight)};
}

WindowSize DrawnSize(int width, int height) {
  if (width <= MaxDrawnWidth && height <= MaxDrawnHeight) return {uint32_t(width), uint32_t(height)};
  // A whole fraction of the picture is shown by repeating every pixel, the
  // cheapest scaling there is and the sharpest; the largest that fits is
  // taken, as long as it keeps at least as many pixels as the play field has
  // units, so the art loses no more than it does at 800x600.
  const int first =
      std::max((width + MaxDrawnWidth - 1) / MaxDrawnWidth, (height + MaxDrawnHeight - 1) / MaxDrawnHeight);
  for (int k = first; int64_t(width / k) * (height / k) >= 800 * 600; ++k)
    if (width % k == 0 && height % k == 0) return {uint32_t(width / k), uint32_t(height / k)};
  // The picture's own proportions, shrunk until both sides fit.
  const double scale = std::min(double(MaxDrawnWidth) / width, double(MaxDrawnHeight) / height);
  return {uint32_t(std::max(1L, std::lround(width * scale))), uint32_t(std::max(1L, std::lround(height * scale)))};
}
