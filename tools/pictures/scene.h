#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/pictures/paint.h"

// Pieces of the night landscape shared by the loading picture, the menu
// backgrounds and the icon.

// Night sky with stars over the rectangle.
void Sky(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// Moon with its halo.
void Moon(cairo_t* cr, double x, double y, double r);
// A church with a spire, as a dark silhouette with lit windows.
void Church(cairo_t* cr, double x, double baseY, double h, Rgb colour);
// A bare tree silhouette growing from (x, baseY).
void BareTree(cairo_t* cr, double x, double baseY, double h, uint32_t seed, Rgb colour, double lean = 0);
// A headstone silhouette of a kind 0..5 standing on (x, baseY).
void GraveSilhouette(cairo_t* cr, double x, double baseY, double h, int kind, Rgb colour);
// A band of soft mist.
void Mist(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double alpha);
// Rolling ground filling below a wavy line from x0 to x1 at about y, down to bottom.
void Hill(cairo_t* cr, double x0, double x1, double y, double bottom, double wave, uint32_t seed, Rgb top, Rgb low);
