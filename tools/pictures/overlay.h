#pragma once
#include <cairo.h>

#include <string>

#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

// The parts every menu overlay is made of (tools/pictures/menus.cpp), for the
// overlays drawn elsewhere.

// A 512 x 512 picture in the overlay's 400 x 400 units.
Picture Overlay();
// The title, clear of the back button in the top-right corner.
void OverlayTitle(cairo_t* cr, const char* title);
// The back button over its place in the panel's top-right corner.
void BackButton(cairo_t* cr);
// Words wrapped into lines no wider than width; returns the y after the last.
double Paragraph(cairo_t* cr, const std::string& text, double x, double y, double width, double size,
                 Align align = Align::Centre, bool bold = false);
// Training panel 1 or 3 with empty key caps and words that name no key.
Picture TrainingPanelWithoutKeys(int n);
// Training panel 2 or 3 for a touch screen: taps in place of the mouse.
Picture TrainingTouchPanel(int n);
