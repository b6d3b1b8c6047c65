#pragma once
#include "platform/viewport.h"
#include "platform/window_shell.h"

// Places the 800x600 picture on the window by the aspect rule: the drawn
// size (ScreenWidth, ScreenHeight, the background tiles) from the drawable
// surface, the pointer's scale and offset (ScaleX, ScaleY, PictureLeft,
// PictureTop) from the window's own size, and the viewport with its bars.
void PlacePicture(WindowSize window, WindowSize drawable, AspectRule rule);
// The two halves of PlacePicture: the sizes and scales, then the viewport
// (which needs the OpenGL context).
void MeasurePicture(WindowSize window, WindowSize drawable, AspectRule rule);
void SetPictureViewport();
