#pragma once
#include <cstdint>

#include "platform/window_shell.h"

// Where the 4:3 picture sits on a drawing surface, by the player's aspect rule.

enum class AspectRule { Stretch, Keep, Integer };

// A rectangle in pixels, from the surface's top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// stretch fills the surface; keep is the largest 4:3 rectangle that fits,
// centred; integer the largest whole multiple of 800x600 that fits, centred,
// or keep's rectangle on a surface below 800x600.
PixelRect PictureRect(AspectRule rule, int surfaceWidth, int surfaceHeight);

// The window the game opens when it leaves full screen: the largest whole
// multiple of 800x600 that fits 90 % of the desktop, or 4:3 at 90 % of a
// desktop too small for 800x600 itself.
PixelRect WindowedSize(int desktopWidth, int desktopHeight);

// A window of width x height made to fit bounds (a desktop's usable area):
// as asked where it fits, else shrunk to the largest size of the same
// proportions that does (at least 1x1).
WindowSize FittedWindow(int width, int height, int boundsWidth, int boundsHeight);

// The size frames are drawn at for a picture shown at width x height: the
// same; or, on a larger picture, the largest whole fraction of it that fits
// 1024x768 and still has at least 800x600 pixels (1920x1080 is drawn at
// 960x540, the 2880x2160 of keep on 3840x2160 at 960x720); or else shrunk to
// fit 1024x768 with the same proportions, its pixels repeated unevenly.
WindowSize DrawnSize(int width, int height);
