// Effect pictures: the flying water, the glow, the waypoint marker, the
// black mask and the digits.
#include <cmath>
#include <string>

#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

Picture WaterPicture(int frame) {
  // Drawn with a faint blue tint and nearly additive, so the water is bright.
  // The picture's bottom edge is the victim's foot: the water hits its body.
  auto pic = std::make_unique<Canvas>(128, 128, 100, 100);
  cairo_t* cr = pic->cr();
  const double cx = 50, cy = 62;
  Random rnd(1234);
  if (frame < 8) {
    // A tumbling clot of water with a short trail.
    double spin = frame * 0.7;
    Glow(cr, cx, cy, 15, Hex(0xbfe8ff), 0.7);
    for (int i = 0; i < 18; ++i) {
      double a = rnd.uniform(0, 2 * M_PI) + spin, r = rnd.uniform(0, 10);
      double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
      Source(cr, Hex(0xffffff), rnd.uniform(0.6, 1.0));
      cairo_arc(cr, x, y, rnd.uniform(1.6, 3.4), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else {
    // The burst: drops fly out, fall and fade.
    double t = (frame - 8) / 11.0;
    Glow(cr, cx, cy, 12 + 16 * t, Hex(0xbfe8ff), 0.6 * (1 - t));
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 26; ++i) {
      double a = rnd.uniform(0, 2 * M_PI), speed = rnd.uniform(12, 30);
      double x = cx + std::cos(a) * speed * t, y = cy + std::sin(a) * speed * t * 0.7 + 18 * t * t;
      double alpha = (1 - t) * rnd.uniform(0.6, 1.0);
      Source(cr, Hex(0xffffff), alpha);
      cairo_arc(cr, x, y, rnd.uniform(0.8, 2.0) * (1 - t * 0.5), 0, 2 * M_PI);
      cairo_fill(cr);
      Source(cr, Hex(0xdff4ff), alpha * 0.6);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - std::cos(a) * 4, y - std::sin(a) * 3);
      cairo_stroke(cr);
    }
    // A ring of spray.
    Source(cr, Hex(0xeaf8ff), 0.7 * (1 - t));
    cairo_set_line_width(cr, 2.0 * (1 - t) + 0.3);
    Ellipse(cr, cx, cy, 6 + 22 * t, 4 + 14 * t);
    cairo_stroke(cr);
  }
  return pic;
}

Picture BlurPicture() {
  // A soft round light; its own red channel is its alpha. It stays bright
  // over most of its disc, so that the hover highlight stretched over a menu
  // item lights the whole item, not only a spot at its middle.
  auto pic = std::make_unique<Canvas>(128, 128, 100, 100);
  cairo_t* cr = pic->cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(50, 50, 0, 50, 50, 50);
  for (int i = 0; i <= 10; ++i) {
    double r = i / 10.0;
    double a = (1 - r * r) * (1 - r * r);
    cairo_pattern_add_color_stop_rgba(p, r, 1, 1, 1, a);
  }
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  return pic;
}

Picture PointPicture() {
  // The waypoint marker of the level sources: a ring with a cross.
  auto pic = std::make_unique<Canvas>(64, 64, 100, 100);
  cairo_t* cr = pic->cr();
  Source(cr, Hex(0xffffff));
  cairo_set_line_width(cr, 5);
  cairo_arc(cr, 50, 50, 30, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_move_to(cr, 50, 30);
  cairo_line_to(cr, 50, 70);
  cairo_move_to(cr, 30, 50);
  cairo_line_to(cr, 70, 50);
  cairo_stroke(cr);
  return pic;
}

Picture BlankPicture() {
  auto pic = std::make_unique<Canvas>(8, 8, 8, 8);
  pic->fill(0, 0, 0);
  return pic;
}

Picture DigitPicture(int digit) {
  // White on black, its own alpha: the screens tint it. Drawn in the
  // 15 x 25 box of the heads-up display.
  auto pic = std::make_unique<Canvas>(64, 128, 30, 50);
  cairo_t* cr = pic->cr();
  std::string text = std::to_string(digit);
  cairo_save(cr);
  TextPath(cr, text.c_str(), 15, 44, 50, Align::Centre, true, true);
  Source(cr, Hex(0x8090a0), 0.35);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke_preserve(cr);
  Source(cr, Hex(0xffffff));
  cairo_fill(cr);
  cairo_restore(cr);
  return pic;
}
