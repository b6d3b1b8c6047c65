/*
 * Works out where an arm bends and draws the sleeved arm and the flask for figure pictures. The
 * elbow functions are plain geometry whose result can be passed to Sleeve as its middle point. The
 * drawing functions paint from back to front, so the order of their steps decides what stays
 * visible.
 */
#include "tools/pictures/figure.h"

#include <algorithm>
#include <cmath>

Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Pt Elbow(Pt s, Pt h, double upper, double fore, double bend) {
  double dx = h.x - s.x, dy = h.y - s.y;
  double d = std::hypot(dx, dy);
  // Keeps the triangle possible: a hand out of reach gives a nearly straight arm instead of the
  // root of a negative number. The hand itself is not moved.
  d = std::clamp(d, std::fabs(upper - fore) + 0.01, upper + fore - 0.01);
  // a is the distance along the shoulder-hand line to the foot of the elbow's height. Segments of
  // 5 and 5 with the hand 8 away give a = 4 and height 3, so from (0, 0) to (8, 0) bend +1 puts
  // the elbow at (4, 3).
  double a = (upper * upper - fore * fore + d * d) / (2 * d);
  double hgt = std::sqrt(std::max(0.0, upper * upper - a * a));
  double ux = dx / std::hypot(dx, dy), uy = dy / std::hypot(dx, dy);
  return {s.x + ux * a - uy * hgt * bend, s.y + uy * a + ux * hgt * bend};
}

Pt ElbowAway(Pt s, Pt h, double upper, double fore, Pt from) {
  // Tries both bends; on a tie the -1 side wins.
  Pt a = Elbow(s, h, upper, fore, 1), b = Elbow(s, h, upper, fore, -1);
  return std::hypot(a.x - from.x, a.y - from.y) > std::hypot(b.x - from.x, b.y - from.y) ? a : b;
}

void Sleeve(cairo_t* cr, Pt s, Pt e, Pt h, Rgb cloth, Rgb rim, Rgb skin, double width) {
  // Bell sleeve: the forearm part is wider toward the wrist.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The cloth stops at 78% of the forearm.
  Pt cuff = Lerp(e, h, 0.78);
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass is 1.1 wider, so 0.55 of rim shows on both sides of the cloth.
    double extra = pass == 0 ? 1.1 : 0;
    Source(cr, pass == 0 ? rim : cloth, pass == 0 ? 0.55 : 1);
    cairo_set_line_width(cr, width + extra);
    cairo_move_to(cr, s.x, s.y);
    cairo_line_to(cr, e.x, e.y);
    cairo_line_to(cr, cuff.x, cuff.y);
    cairo_stroke(cr);
    cairo_set_line_width(cr, width * 1.35 + extra);
    cairo_move_to(cr, Lerp(e, cuff, 0.5).x, Lerp(e, cuff, 0.5).y);
    cairo_line_to(cr, cuff.x, cuff.y);
    cairo_stroke(cr);
  }
  Source(cr, skin);
  cairo_arc(cr, h.x, h.y, width * 0.36, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Flask(cairo_t* cr, double x, double y, double angle, double size) {
  cairo_save(cr);
  // Move, turn, then scale: the flask is drawn about its own origin, which lands on (x, y) at any
  // tilt or size.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  // The glow of the blessed water.
  Glow(cr, 0, 0.5, 5.5, pal::Water, 0.3);
  // Round body.
  cairo_arc(cr, 0, 1.2, 3.4, 0, 2 * M_PI);
  Source(cr, Hex(0xcfe6f5), 0.9);
  cairo_fill(cr);
  cairo_arc(cr, 0, 1.2, 2.8, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.8, 0.6, 0.3, 0, 1.2, 2.9);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.97, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.20, 0.55, 0.90);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases just ours.
  cairo_pattern_destroy(p);
  // Neck and silver stopper.
  cairo_rectangle(cr, -1.1, -4.2, 2.2, 3.0);
  Source(cr, Hex(0xbcd6ea));
  cairo_fill(cr);
  cairo_rectangle(cr, -1.5, -5.3, 3.0, 1.4);
  Source(cr, Hex(0xd8dde6));
  cairo_fill(cr);
  // A small cross on the glass.
  Source(cr, Hex(0xffffff), 0.85);
  cairo_set_line_width(cr, 0.55);
  cairo_move_to(cr, 0, -0.4);
  cairo_line_to(cr, 0, 2.8);
  cairo_move_to(cr, -1.1, 0.6);
  cairo_line_to(cr, 1.1, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}
