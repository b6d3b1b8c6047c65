/*
 * Paints the parts of a night scene, from sky and moon to trees, graves and mist, straight into
 * the caller's context. Each part covers what is already there, so a scene has to be built from
 * back to front. Positions and sizes come from the caller, and most proportions scale with the
 * given height or radius. The parts with random detail take a seed, and the same seed and measures
 * repeat the same shapes. Colours and line widths stay set afterwards.
 */
#include "tools/pictures/scene.h"

#include <cmath>

void Sky(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  cairo_rectangle(cr, x, y, w, h);
  FillVertical(cr, y, pal::SkyTop, y + h, pal::SkyLow);
  Random rnd(seed);
  // One star for every 900 square units, so a 300 x 300 sky gets 100; below 900 square units there
  // are none.
  int stars = static_cast<int>(w * h / 900);
  for (int i = 0; i < stars; ++i) {
    double sx = x + rnd.uniform(0, w), sy = y + rnd.uniform(0, h * 0.8);
    // Stars fade towards the horizon: at the lowest place they can appear, 80% of the way down, a
    // fifth of the brightness is left.
    double bright = rnd.uniform(0.25, 0.9) * (1 - (sy - y) / h);
    double r = rnd.uniform(0.3, 0.9);
    Source(cr, Hex(0xdfe9ff), bright);
    cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Moon(cairo_t* cr, double x, double y, double r) {
  // Both glows must be finished before the disc's path begins, because Glow fills whatever path is
  // current. The wide one goes first, under the tighter halo.
  Glow(cr, x, y, r * 5, pal::MoonGlow, 0.35);
  Glow(cr, x, y, r * 2, pal::Moon, 0.35);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  // The bright centre is shifted up and to the left, which makes the disc look like a lit ball.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.87, 0.90);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Seas on the moon's face.
  Source(cr, Hex(0x9fb2bf), 0.45);
  Ellipse(cr, x - r * 0.25, y - r * 0.1, r * 0.3, r * 0.22);
  cairo_fill(cr);
  Ellipse(cr, x + r * 0.3, y + r * 0.3, r * 0.22, r * 0.16);
  cairo_fill(cr);
  Ellipse(cr, x + r * 0.1, y - r * 0.45, r * 0.15, r * 0.1);
  cairo_fill(cr);
}

void Church(cairo_t* cr, double x, double baseY, double h, Rgb colour) {
  // Measures below are hundredths of the height, so the cross ends exactly at h above baseY. x is
  // the middle of the nave, not of the building, which reaches from 48 units left to 34 units
  // right.
  double u = h / 100;
  Source(cr, colour);
  // Nave.
  cairo_rectangle(cr, x - 30 * u, baseY - 40 * u, 60 * u, 40 * u);
  cairo_fill(cr);
  cairo_move_to(cr, x - 34 * u, baseY - 40 * u);
  cairo_line_to(cr, x, baseY - 62 * u);
  cairo_line_to(cr, x + 34 * u, baseY - 40 * u);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Tower and spire with its cross.
  cairo_rectangle(cr, x - 46 * u, baseY - 66 * u, 20 * u, 66 * u);
  cairo_fill(cr);
  cairo_move_to(cr, x - 48 * u, baseY - 66 * u);
  cairo_line_to(cr, x - 36 * u, baseY - 92 * u);
  cairo_line_to(cr, x - 24 * u, baseY - 66 * u);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6 * u);
  Source(cr, colour);
  cairo_move_to(cr, x - 36 * u, baseY - 91 * u);
  cairo_line_to(cr, x - 36 * u, baseY - 100 * u);
  cairo_move_to(cr, x - 39 * u, baseY - 97 * u);
  cairo_line_to(cr, x - 33 * u, baseY - 97 * u);
  cairo_stroke(cr);
  // Warm windows.
  Rgb lamp = Hex(0xffc870);
  for (int i = 0; i < 3; ++i) {
    double wx = x - 16 * u + i * 16 * u;
    // Comes before the window's path is started, or the glow's fill would consume it.
    Glow(cr, wx, baseY - 22 * u, 7 * u, lamp, 0.25);
    Source(cr, lamp, 0.8);
    cairo_move_to(cr, wx - 2.5 * u, baseY - 14 * u);
    cairo_line_to(cr, wx - 2.5 * u, baseY - 25 * u);
    // With y growing downwards, the half turn from pi to 2 pi passes over the top and forms the
    // arched head.
    cairo_arc(cr, wx, baseY - 25 * u, 2.5 * u, M_PI, 2 * M_PI);
    cairo_line_to(cr, wx + 2.5 * u, baseY - 14 * u);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Source(cr, lamp, 0.7);
  cairo_arc(cr, x - 36 * u, baseY - 52 * u, 3 * u, 0, 2 * M_PI);
  cairo_fill(cr);
}

namespace {

void Branch(cairo_t* cr, double x, double y, double angle, double length, double width, int depth, Random& rnd) {
  // The angle is measured from straight up, and positive values lean right.
  double ex = x + std::sin(angle) * length, ey = y - std::cos(angle) * length;
  double mx = (x + ex) / 2 + rnd.uniform(-0.15, 0.15) * length;
  double my = (y + ey) / 2 + rnd.uniform(-0.1, 0.1) * length;
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, mx, my, mx, my, ex, ey);
  cairo_stroke(cr);
  if (depth == 0) return;
  // The thick levels always fork in two, and the last two forks in two or three. From a depth of 5
  // this gives 63 to 111 strokes in all.
  int children = depth > 2 ? 2 : 2 + rnd.below(2);
  for (int i = 0; i < children; ++i) {
    // Children alternate sides, starting on the left, so a third one goes left again. The
    // generator is shared by reference, so an extra draw anywhere reshapes every branch after it.
    double spread = rnd.uniform(0.35, 0.75) * (i % 2 ? 1 : -1);
    Branch(cr, ex, ey, angle + spread, length * rnd.uniform(0.55, 0.8), width * 0.62, depth - 1, rnd);
  }
}

}  // namespace

void BareTree(cairo_t* cr, double x, double baseY, double h, uint32_t seed, Rgb colour, double lean) {
  Random rnd(seed);
  Source(cr, colour);
  // Roots spreading into the ground.
  cairo_move_to(cr, x - h * 0.09, baseY);
  cairo_curve_to(cr, x - h * 0.03, baseY - h * 0.04, x - h * 0.03, baseY - h * 0.12, x - h * 0.025, baseY - h * 0.3);
  cairo_line_to(cr, x + h * 0.025, baseY - h * 0.3);
  cairo_curve_to(cr, x + h * 0.03, baseY - h * 0.12, x + h * 0.03, baseY - h * 0.04, x + h * 0.1, baseY);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Starts inside the trunk, and its width of 0.05 h matches the trunk's top, which hides the
  // join. Branch sets no colour and relies on the one chosen above.
  Branch(cr, x, baseY - h * 0.05, lean, h * 0.42, h * 0.05, 5, rnd);
}

void GraveSilhouette(cairo_t* cr, double x, double baseY, double h, int kind, Rgb colour) {
  double w = h * 0.6;
  Source(cr, colour);
  // Kinds repeat after six, so any number from 0 up is valid: 5 gives the obelisk and 6 the
  // rounded headstone again.
  switch (kind % 6) {
    case 0:  // rounded headstone
      cairo_move_to(cr, x - w / 2, baseY);
      // For h = 100 the width is 60, so the arc's centre is 70 above the ground and its radius of
      // 30 brings the top to exactly 100.
      cairo_line_to(cr, x - w / 2, baseY - h + w / 2);
      cairo_arc(cr, x, baseY - h + w / 2, w / 2, M_PI, 2 * M_PI);
      cairo_line_to(cr, x + w / 2, baseY);
      cairo_close_path(cr);
      break;
    case 1:  // cross
      // The two bars overlap, but run the same way round, so the default winding rule fills the
      // crossing solidly.
      cairo_rectangle(cr, x - h * 0.08, baseY - h, h * 0.16, h);
      cairo_rectangle(cr, x - h * 0.32, baseY - h * 0.75, h * 0.64, h * 0.15);
      break;
    case 2:  // pointed stone
      cairo_move_to(cr, x - w / 2, baseY);
      cairo_line_to(cr, x - w / 2, baseY - h * 0.75);
      cairo_line_to(cr, x, baseY - h);
      cairo_line_to(cr, x + w / 2, baseY - h * 0.75);
      cairo_line_to(cr, x + w / 2, baseY);
      cairo_close_path(cr);
      break;
    case 3:  // leaning stone
      cairo_move_to(cr, x - w / 2, baseY);
      cairo_line_to(cr, x - w / 2 + h * 0.15, baseY - h * 0.85);
      cairo_curve_to(cr, x, baseY - h * 1.05, x + w / 2, baseY - h, x + w / 2 + h * 0.12, baseY - h * 0.8);
      cairo_line_to(cr, x + w / 2, baseY);
      cairo_close_path(cr);
      break;
    case 4:  // celtic cross
      cairo_rectangle(cr, x - h * 0.07, baseY - h, h * 0.14, h);
      cairo_rectangle(cr, x - h * 0.27, baseY - h * 0.78, h * 0.54, h * 0.13);
      // The bars are filled now so that the ring can be stroked on its own. Its centre, 0.715 h
      // up, is the middle of the crossbar: 0.78 h less half of 0.13 h.
      cairo_fill(cr);
      cairo_set_line_width(cr, h * 0.05);
      cairo_arc(cr, x, baseY - h * 0.715, h * 0.15, 0, 2 * M_PI);
      cairo_stroke(cr);
      return;
    default:  // obelisk
      cairo_move_to(cr, x - w * 0.45, baseY);
      cairo_line_to(cr, x - w * 0.25, baseY - h * 0.88);
      cairo_line_to(cr, x, baseY - h);
      cairo_line_to(cr, x + w * 0.25, baseY - h * 0.88);
      cairo_line_to(cr, x + w * 0.45, baseY);
      cairo_close_path(cr);
      break;
  }
  cairo_fill(cr);
}

void Mist(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double alpha) {
  Random rnd(seed);
  // Longer banks get more puffs: 400 x 100 gives 15. The height must not be zero.
  int puffs = static_cast<int>(w / h * 3) + 3;
  for (int i = 0; i < puffs; ++i) {
    double px = x + rnd.uniform(0, w), py = y + rnd.uniform(0.2, 0.8) * h;
    double r = h * rnd.uniform(0.5, 1.1);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Flattens each round glow into a wide wisp. Saving and restoring for each puff stops the
    // scales from multiplying.
    cairo_scale(cr, 2.6, 0.6);
    Glow(cr, 0, 0, r, Hex(0xa9c4d6), alpha * rnd.uniform(0.5, 1.0));
    cairo_restore(cr);
  }
}

void Hill(cairo_t* cr, double x0, double x1, double y, double bottom, double wave, uint32_t seed, Rgb top, Rgb low) {
  cairo_move_to(cr, x0, bottom);
  int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double px = x0 + (x1 - x0) * t;
    // Moves the noise from 0..1 to plus or minus wave: y = 200 with a wave of 10 stays between 190
    // and 210. The noise follows t, not x, so one seed gives the same outline stretched to any
    // width.
    double py = y + (Fractal(t * 4, 0.5, seed, 3) - 0.5) * 2 * wave;
    cairo_line_to(cr, px, py);
  }
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
  // The gradient starts at the highest point a crest can reach, so the whole outline lies within
  // it.
  FillVertical(cr, y - wave, top, bottom, low);
}
