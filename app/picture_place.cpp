#include "app/picture_place.h"

#include "app/glview.h"
#include "core/settings.h"
#include "gfx/draw.h"

namespace {
// Where the last measured picture shows on the drawable, rows from the top.
PixelRect Shown;
WindowSize Surface;
}  // namespace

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
  // The pointer comes in window units: fewer than pixels on a HiDPI display,
  // more than the canvas has in a browser, which scales the canvas up. The
  // shown picture is measured in those units, whatever the rule (a whole
  // multiple of the pixels is no whole multiple of the units).
  if (Shown.width <= 0 || Shown.height <= 0 || drawable.width == 0 || drawable.height == 0) return;
  const float unitsX = float(window.width) / float(drawable.width);
  const float unitsY = float(window.height) / float(drawable.height);
  ScaleX = float(Shown.width) * unitsX / 800.0f;
  ScaleY = float(Shown.height) * unitsY / 600.0f;
  PictureLeft = float(Shown.x) * unitsX;
  PictureTop = float(Shown.y) * unitsY;
}

void SetPictureViewport() {
  Draw().SetBaseState(int(ScreenWidth), int(ScreenHeight));
  // OpenGL counts rows from the bottom.
  Draw().SetPicturePlacement(Shown.x, int(Surface.height) - Shown.y - Shown.height, Shown.width, Shown.height,
                             int(Surface.width), int(Surface.height));
}
