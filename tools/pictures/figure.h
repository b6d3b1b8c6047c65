#pragma once
#include <cairo.h>

#include "tools/pictures/paint.h"

struct Pt {
  double x, y;
};
Pt Lerp(Pt a, Pt b, double t);

// The elbow of an arm from shoulder to hand with the given segment lengths;
// bend chooses the side the elbow goes to (+1 or -1).
Pt Elbow(Pt shoulder, Pt hand, double upper, double fore, double bend);
// The elbow of the two possible ones that lies farther from a point.
Pt ElbowAway(Pt shoulder, Pt hand, double upper, double fore, Pt from);

// A sleeved arm from shoulder through the elbow to the hand.
void Sleeve(cairo_t* cr, Pt shoulder, Pt elbow, Pt hand, Rgb cloth, Rgb rim, Rgb skin, double width);

// The flask of holy water held at (x, y), tilted by angle (radians, 0 upright).
void Flask(cairo_t* cr, double x, double y, double angle, double size = 1.0);
