// The floating creatures: Ghost (a pale sheet), Horror (large, dark and
// clawed), Soul (a small glowing spirit) and Phantom (a hooded wraith).
// Each floats in a short loop and dissolves when it vanishes.
#include <cmath>

#include "tools/pictures/figure.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

Picture Sprite() { return std::make_unique<Canvas>(128, 128, 100, 100); }

// Mirrors the drawing about the sprite's vertical middle for left facing.
void FaceLeft(cairo_t* cr) {
  // Maps x to 100 - x, so an eye at 61.5 lands at 38.5. It must run before the drawing it is meant
  // to turn, and it stays in force until the context is restored.
  cairo_translate(cr, 100, 0);
  cairo_scale(cr, -1, 1);
}

// Paints the group pushed last, fading and stretching it upward from the foot
// as the creature dissolves (t from 0 to 1).
void PopDissolving(cairo_t* cr, double t, double baseAlpha = 1.0) {
  // Each call needs a matching cairo_push_group before it. The popped group is a pattern owned
  // here, hence the destroy at the end.
  cairo_pattern_t* group = cairo_pop_group(cr);
  cairo_save(cr);
  // Scales about the foot at (50, 70), which itself rises 6 units. At t = 0.5 the figure is 80% as
  // wide, 111% as high, and its foot sits at y 67; at t = 0 nothing moves.
  cairo_translate(cr, 50, 70 - t * 6);
  cairo_scale(cr, 1 - t * 0.4, 1 + t * 0.22);
  cairo_translate(cr, -50, -70);
  cairo_set_source(cr, group);
  // Painting the group with one alpha fades overlapping parts as a single image. At t = 0.5 the
  // factor is 0.5 * 0.85 = 0.425, and it reaches zero at t = 1.
  cairo_paint_with_alpha(cr, baseAlpha * (1 - t) * (1 - t * 0.3));
  cairo_restore(cr);
  cairo_pattern_destroy(group);
}

// Scatters 14 specks around (cx, cy), drifting outward and up and fading as t grows. The callers
// here add the frame to the seed, so each frame gets its own scatter, while redrawing a frame
// repeats it exactly.
void Sparkles(cairo_t* cr, double t, Rgb c, uint64_t seed, double cx, double cy, double spread, bool light) {
  Random rnd(seed);
  for (int i = 0; i < 14; ++i) {
    double a = rnd.uniform(0, 2 * M_PI), r = rnd.uniform(0.3, 1.0) * spread * (0.4 + t);
    double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.8 - t * rnd.uniform(8, 22);
    double alpha = (1 - t) * rnd.uniform(0.5, 1.0);
    // No random number is drawn inside this branch, so the specks fall in the same places with and
    // without light. Drawing one here would shift all that follow.
    if (light) Glow(cr, x, y, 3, c, alpha * 0.6);
    Source(cr, Hex(0xffffff), alpha);
    cairo_arc(cr, x, y, rnd.uniform(0.4, 0.9), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- Ghost

struct GhostShape {
  double bob;   // vertical float
  double wave;  // phase of the hem
  double arms;  // arm raise, -1..1
  int view;     // 0 side (facing right), 1 front, 2 back
};

// Builds one outline and uses it twice, for the shaded fill and for the pale edge. Body, folds,
// arms and edge are gathered in a group so that a single mask can thin them all together toward
// the hem.
void GhostBody(cairo_t* cr, const GhostShape& g, Rgb light, Rgb shade, double hemAlpha) {
  double y0 = g.bob;
  double cx = g.view == 0 ? 52 : 50;
  // Outline: dome, sides flaring to a wavy hem.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 11, 29 + y0);
  // With y pointing down, the arc from pi to 2 pi runs over the top, from cx - 11 to cx + 11,
  // where the right side takes over.
  cairo_arc(cr, cx, 28 + y0, 11, M_PI, 2 * M_PI);
  if (g.view == 0) {
    // Leaning into the flight, the sheet streams out behind.
    cairo_curve_to(cr, cx + 12, 40 + y0, cx + 14, 50 + y0, cx + 13, 60 + y0);
    for (int i = 0; i < 4; ++i) {
      // Four scallops of 8.5 run from cx + 13 back to cx - 21, each ending 1.2 higher than the one
      // before, so the hem climbs from 61 to 57.4 toward the trailing tip.
      double x0 = cx + 13 - i * 8.5;
      double dip = 3.2 * std::sin(g.wave + i * 1.7);
      cairo_curve_to(cr, x0 - 2, 64 + y0 + dip, x0 - 6, 64 + y0 + dip, x0 - 8.5, 61 + y0 - i * 1.2);
    }
    double tipX = cx - 30 + 2 * std::sin(g.wave), tipY = 50 + y0 + 3 * std::cos(g.wave);
    cairo_curve_to(cr, cx - 26, 60 + y0, cx - 28, 56 + y0, tipX, tipY);
    cairo_curve_to(cr, cx - 22, 50 + y0, cx - 14, 44 + y0, cx - 11, 29 + y0);
  } else {
    cairo_curve_to(cr, cx + 12, 40 + y0, cx + 16, 52 + y0, cx + 18, 62 + y0);
    for (int i = 0; i < 5; ++i) {
      // Five scallops of 7.2 cover 36 units, from cx + 18 to cx - 18, which is where the left
      // side's curve starts. Changing the count or the width alone would break the symmetry.
      double x0 = cx + 18 - i * 7.2;
      double dip = 2.8 * std::sin(g.wave + i * 1.3);
      cairo_curve_to(cr, x0 - 1.5, 66 + y0 + dip, x0 - 5.5, 66 + y0 + dip, x0 - 7.2, 62 + y0);
    }
    cairo_curve_to(cr, cx - 16, 52 + y0, cx - 12, 40 + y0, cx - 11, 29 + y0);
  }
  cairo_close_path(cr);
  // Filling consumes the current path, so a copy is kept for the fill and the later stroke. It is
  // freed at the end of the function.
  cairo_path_t* outline = cairo_copy_path(cr);

  cairo_push_group(cr);
  cairo_append_path(cr, outline);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 5, 24 + y0, 2, cx, 40 + y0, 32);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.45, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Folds of the sheet.
  Source(cr, shade, 0.6);
  cairo_set_line_width(cr, 1.0);
  for (int i = -1; i <= 1; ++i) {
    double fx = cx + i * 6 + (g.view == 0 ? -4 : 0);
    cairo_move_to(cr, fx, 42 + y0);
    cairo_curve_to(cr, fx + i * 1.5, 50 + y0, fx + i * 2 + std::sin(g.wave + i) * 1.5, 56 + y0, fx + i * 2.5, 62 + y0);
  }
  cairo_stroke(cr);
  // Arms under the sheet.
  double ay = 41 + y0 - g.arms * 3;
  // A raised arm has a smaller ay: arms = 1 gives 38 and arms = -1 gives 44, before the float is
  // added. Only the hand end follows ay; the shoulder end moves with the body.
  Source(cr, light);
  if (g.view == 0) {
    cairo_move_to(cr, cx + 6, 38 + y0);
    cairo_curve_to(cr, cx + 14, ay - 2, cx + 19, ay - 1, cx + 21, ay + 1.5);
    cairo_curve_to(cr, cx + 19, ay + 4, cx + 13, ay + 4, cx + 7, 46 + y0);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, cx + s * 9, 37 + y0);
      cairo_curve_to(cr, cx + s * 15, ay - 3, cx + s * 19, ay - 2, cx + s * 21, ay + 1);
      cairo_curve_to(cr, cx + s * 19, ay + 4, cx + s * 14, ay + 4, cx + s * 10, 47 + y0);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  cairo_append_path(cr, outline);
  Source(cr, Hex(0xffffff), 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  // The sheet thins toward the hem.
  cairo_pattern_t* m = cairo_pattern_create_linear(0, 40 + y0, 0, 66 + y0);
  // The mask's colour does not matter, only its alpha. Above y 40 it holds 0.95, below 66 it holds
  // hemAlpha, and between them it blends: with a hemAlpha of 0.45, y 53 gets 0.70.
  cairo_pattern_add_color_stop_rgba(m, 0, 0, 0, 0, 0.95);
  cairo_pattern_add_color_stop_rgba(m, 1, 0, 0, 0, hemAlpha);
  cairo_mask(cr, m);
  cairo_pattern_destroy(m);
  cairo_path_destroy(outline);
}

void GhostFace(cairo_t* cr, const GhostShape& g, Rgb hole) {
  // Seen from behind there is no face to draw.
  if (g.view == 2) return;
  double y0 = g.bob;
  Source(cr, hole);
  if (g.view == 1) {
    Ellipse(cr, 45.5, 27 + y0, 2.3, 3.3);
    Ellipse(cr, 54.5, 27 + y0, 2.3, 3.3);
    cairo_fill(cr);
    Ellipse(cr, 50, 34.5 + y0, 2.4, 3.0 + g.arms * 0.4);
    cairo_fill(cr);
  } else {
    Ellipse(cr, 56, 27 + y0, 1.8, 3.1);
    Ellipse(cr, 61.5, 27.5 + y0, 1.5, 2.9);
    cairo_fill(cr);
    Ellipse(cr, 60, 34.5 + y0, 1.8, 2.6);
    cairo_fill(cr);
  }
}

// Directions 0 and 1 share the side view, which is drawn facing right; the caller mirrors it for
// 0. Direction 2 is the front and anything higher the back.
int ViewOf(int direction) { return direction <= 1 ? 0 : direction == 2 ? 1 : 2; }

}  // namespace

// Draws into a context that may belong to a larger scene, as in LoadingPicture, so the mirroring
// and other state are saved and restored around it.
void DrawGhost(cairo_t* cr, int direction, int frame, bool light) {
  cairo_save(cr);
  if (direction == 0) FaceLeft(cr);
  int k = frame < 3 ? 0 : frame - 3;  // frame within the floating and vanishing spans
  GhostShape g;
  g.view = ViewOf(direction);
  // Swing is 1 at k = 0, 0 at k = 2 and -1 at k = 4, so bob goes from 0 to -4, which is upward.
  // Clamping k at 4 holds that pose while the ghost dissolves.
  double swing = std::cos(M_PI * std::min(k, 4) / 4.0);  // the float swings 0-4 and back
  g.bob = -2 + 2 * swing;
  g.wave = std::min(k, 4) * 0.8;
  g.arms = swing;
  // Frames up to 7 give k of at most 4 and stay whole. Frame 8 gives 1 / 6.5 = 0.15 and frame 13
  // gives 0.92; a frame of 14 or more would take t past 1.
  double t = k <= 4 ? 0 : (k - 4) / 6.5;
  cairo_push_group(cr);
  GhostBody(cr, g, pal::Sheet, Hex(0x8ea6cc), 0.45);
  GhostFace(cr, g, Hex(0x141a33));
  PopDissolving(cr, t);
  // Sparkles come after the group is popped, so they are neither stretched nor faded with the
  // body; they fade by their own t.
  if (t > 0) Sparkles(cr, t, Hex(0xcfe2ff), 31 + k, 50, 40, 18, light);
  cairo_restore(cr);
}

Picture GhostPicture(int direction, int frame) {
  // The canvas is made inside the lambda, so every call starts from an empty picture and must
  // depend only on its light flag and the captured direction and frame.
  return WithLight([&](bool light) {
    auto pic = Sprite();
    DrawGhost(pic->cr(), direction, frame, light);
    return pic;
  });
}

// ---------------------------------------------------------------- Horror

namespace {

constexpr Rgb HorrorBody = Hex(0x1c1129);
constexpr Rgb HorrorShade = Hex(0x0b0610);
constexpr Rgb HorrorRim = Hex(0x9a6acb);
constexpr Rgb Ember = Hex(0xff4a1c);

// Draws three hooked talons from the wrist. The outer two stand 0.35 radians from the middle one
// when open is 0 and 0.60 when it is 1; each tip bends a further 0.6.
void Claw(cairo_t* cr, Pt wrist, double angle, double open) {
  for (int i = -1; i <= 1; ++i) {
    double a = angle + i * (0.35 + 0.25 * open);
    double x1 = wrist.x + std::cos(a) * 5.5, y1 = wrist.y + std::sin(a) * 5.5;
    double x2 = x1 + std::cos(a + 0.6) * 3.5, y2 = y1 + std::sin(a + 0.6) * 3.5;
    Source(cr, Hex(0xc9b8d8));
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, wrist.x, wrist.y);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
  }
}

// With two false only a is used, though b must still be passed. The glows go down first so that
// the sharp eye shapes stay on top of them.
void HorrorEyes(cairo_t* cr, Pt a, Pt b, double glow, bool two) {
  Glow(cr, a.x, a.y, 6, Ember, 0.55 * glow);
  if (two) Glow(cr, b.x, b.y, 6, Ember, 0.55 * glow);
  // Slanted, narrowed eyes: the glare of something that hunts.
  for (int i = 0; i < (two ? 2 : 1); ++i) {
    Pt e = i ? b : a;
    // A positive angle turns clockwise on screen, so the left eye gets 0.4 and the right -0.4 to
    // lower both inner corners into a scowl.
    double tilt = two ? (i ? -0.4 : 0.4) : 0.3;
    cairo_save(cr);
    cairo_translate(cr, e.x, e.y);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -2.8, 0);
    cairo_curve_to(cr, -1.2, -1.9, 1.2, -1.9, 2.8, 0);
    cairo_curve_to(cr, 1.2, 1.0, -1.2, 1.0, -2.8, 0);
    cairo_close_path(cr);
    Source(cr, Hex(0xffd36a));
    cairo_fill(cr);
    Source(cr, Hex(0x3a0000));
    Ellipse(cr, 0, -0.2, 0.45, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Adds to the path already under way: the current point must be at (right, y), and it ends at
// (left, y), ready for the next curve. Seven points from 72 to 28 are about 6.3 wide each and hang
// 2 to 8 units, depending on wave.
void Tatters(cairo_t* cr, double left, double right, double y, double wave, int points) {
  double step = (right - left) / points;
  for (int i = 0; i < points; ++i) {
    double x0 = right - i * step;
    double len = 5 + 3 * std::sin(wave + i * 2.1);
    cairo_line_to(cr, x0 - step * 0.5, y + len);
    cairo_line_to(cr, x0 - step, y);
  }
}

// Paints from back to front: horns and spines first so the cloak hides their roots, then the face
// or the back seam, and the arms last over the cloak.
void HorrorFront(cairo_t* cr, double bob, double wave, double open, bool back) {
  double y0 = bob;
  // Horns.
  Source(cr, Hex(0x8d7a96));
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 50 + s * 6, 16 + y0);
    cairo_curve_to(cr, 50 + s * 12, 12 + y0, 50 + s * 16, 8 + y0, 50 + s * 15, 2 + y0);
    cairo_curve_to(cr, 50 + s * 13, 8 + y0, 50 + s * 10, 12 + y0, 50 + s * 4, 13 + y0);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Spines along the shoulders.
  for (int s2 = -1; s2 <= 1; s2 += 2) {
    for (int i = 0; i < 3; ++i) {
      // The bases step outward by 6 and down by 3, while the tips rise less each time: 8, 6, then
      // 4 units above by. All six spikes collect in one path and are filled together after the
      // loops.
      double bx = 50 + s2 * (17 + i * 6), by = 26 + i * 3 + y0;
      cairo_move_to(cr, bx - 2.5, by + 2);
      cairo_line_to(cr, bx + s2 * (3 + i), by - 8 + i * 2);
      cairo_line_to(cr, bx + 2.5, by + 2);
      cairo_close_path(cr);
    }
  }
  Source(cr, Hex(0x5a4866));
  cairo_fill(cr);
  // Hulking cloak from the hood over broad shoulders to a ragged hem.
  cairo_move_to(cr, 50, 9 + y0);
  cairo_curve_to(cr, 60, 9 + y0, 63, 17 + y0, 64, 24 + y0);
  cairo_curve_to(cr, 74, 26 + y0, 80, 32 + y0, 79, 42 + y0);
  cairo_curve_to(cr, 76, 52 + y0, 72, 58 + y0, 72, 64 + y0);
  Tatters(cr, 28, 72, 64 + y0, wave, 7);
  cairo_curve_to(cr, 28, 58 + y0, 24, 52 + y0, 21, 42 + y0);
  cairo_curve_to(cr, 20, 32 + y0, 26, 26 + y0, 36, 24 + y0);
  cairo_curve_to(cr, 37, 17 + y0, 40, 9 + y0, 50, 9 + y0);
  cairo_close_path(cr);
  // The copy lets the rim be stroked along exactly the same edge after the cloak has been filled.
  cairo_path_t* body = cairo_copy_path(cr);
  FillVertical(cr, 8 + y0, HorrorBody, 70 + y0, HorrorShade);
  cairo_append_path(cr, body);
  Source(cr, HorrorRim, 0.9);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_path_destroy(body);
  if (!back) {
    // The hollow of the hood.
    Ellipse(cr, 50, 21 + y0, 7.5, 8.5);
    Source(cr, Hex(0x050208));
    cairo_fill(cr);
    HorrorEyes(cr, {46.5, 20 + y0}, {53.5, 20 + y0}, 0.8 + 0.2 * open, true);
    // A glowing maw with fangs.
    Ellipse(cr, 50, 26.5 + y0 + open * 0.5, 4.2, 1.6 + open);
    Source(cr, Hex(0xff5a24), 0.9);
    cairo_fill(cr);
    Source(cr, Hex(0xf2e6d8));
    for (int i = 0; i < 4; ++i) {
      double fx = 47 + i * 2;
      cairo_move_to(cr, fx - 0.7, 25 + y0);
      // The fang tips drop with open, from 27 to 27.6, while their roots stay at 25, so they
      // lengthen slightly as the maw widens.
      cairo_line_to(cr, fx, 27 + y0 + open * 0.6);
      cairo_line_to(cr, fx + 0.7, 25 + y0);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  } else {
    Source(cr, HorrorRim, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 50, 14 + y0);
    cairo_curve_to(cr, 49, 30 + y0, 51, 48 + y0, 50, 64 + y0);
    cairo_stroke(cr);
  }
  // Long arms reaching out and down, claws flexing.
  for (int s = -1; s <= 1; s += 2) {
    Pt shoulder{50.0 + s * 22, 32 + y0};
    // As open goes from 0 to 1 the right wrist moves from (78, 52) to (80, 49), outward and up;
    // the left one mirrors it.
    Pt wrist{50 + s * (28 + 2 * open), 52 + y0 - 3 * open};
    Pt elbow{50.0 + s * 31, 42 + y0};
    if (back) wrist.y -= 2;
    Sleeve(cr, shoulder, elbow, wrist, HorrorBody, HorrorRim, Hex(0x6a5480), 5.5);
    // Both angles point mostly downward, 0.1 pi to either side of straight down, so each claw
    // leans away from the body.
    Claw(cr, wrist, s < 0 ? M_PI * 0.6 : M_PI * 0.4, open);
  }
}

void HorrorSide(cairo_t* cr, double bob, double wave, double open) {
  double y0 = bob;
  Source(cr, Hex(0x8d7a96));
  cairo_move_to(cr, 52, 14 + y0);
  cairo_curve_to(cr, 48, 9 + y0, 44, 6 + y0, 38, 5 + y0);
  cairo_curve_to(cr, 44, 9 + y0, 46, 13 + y0, 48, 17 + y0);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Hunched back, head thrust forward.
  cairo_move_to(cr, 58, 11 + y0);
  cairo_curve_to(cr, 66, 12 + y0, 68, 20 + y0, 66, 27 + y0);
  cairo_curve_to(cr, 68, 36 + y0, 69, 50 + y0, 68, 64 + y0);
  Tatters(cr, 30, 68, 64 + y0, wave, 6);
  cairo_curve_to(cr, 26, 52 + y0, 26, 36 + y0, 34, 24 + y0);
  cairo_curve_to(cr, 40, 16 + y0, 48, 11 + y0, 58, 11 + y0);
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  FillVertical(cr, 8 + y0, HorrorBody, 70 + y0, HorrorShade);
  cairo_append_path(cr, body);
  Source(cr, HorrorRim, 0.9);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_path_destroy(body);
  Ellipse(cr, 61, 20 + y0, 4.5, 6.5);
  Source(cr, Hex(0x050208));
  cairo_fill(cr);
  HorrorEyes(cr, {63, 19 + y0}, {63, 19 + y0}, 0.8 + 0.2 * open, false);
  Source(cr, Hex(0xff7a3a), 0.85);
  cairo_move_to(cr, 59.5, 24 + y0);
  // Even steps drop to 25.8 + open and odd ones return to 23.6, which makes a jagged lower jaw.
  // Only the low points move, so the mouth opens downward.
  for (int i = 0; i < 4; ++i) cairo_line_to(cr, 60 + i * 1.5 + 0.7, (i % 2 ? 23.6 : 25.8 + open) + y0);
  cairo_line_to(cr, 66, 24 + y0);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Both arms reach ahead.
  for (int i = 0; i < 2; ++i) {
    // The second arm is painted over the first in the darker shade, with its wrist 4 units further
    // back and 6 lower, so the two can be told apart.
    Pt shoulder{56.0 - i * 4, 30 + y0};
    Pt elbow{66.0 - i * 3, 40 + y0 + i};
    Pt wrist{78 - i * 4 + 2 * open, 38 + y0 - 2 * open + i * 6};
    Sleeve(cr, shoulder, elbow, wrist, i ? HorrorShade : HorrorBody, HorrorRim, Hex(0x6a5480), 5.2);
    Claw(cr, wrist, -0.1 + i * 0.3, open);
  }
}

void Smoke(cairo_t* cr, double t, uint64_t seed) {
  Random rnd(seed);
  for (int i = 0; i < 12; ++i) {
    double x = 50 + rnd.uniform(-22, 22) * (0.6 + t), y = 50 - t * rnd.uniform(15, 40) + rnd.uniform(-12, 12);
    Glow(cr, x, y, rnd.uniform(6, 11) * (0.6 + t), Hex(0x2a1838), 0.3 * (1 - t));
  }
}

Picture HorrorDrawing(int direction, int frame, bool light) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  if (direction == 0) FaceLeft(cr);
  int k = frame < 3 ? 0 : frame - 3;
  double swing = std::cos(M_PI * std::min(k, 4) / 4.0);
  double bob = -1.5 + 1.5 * swing;
  double wave = std::min(k, 4) * 0.9;
  // Runs against swing, from 0 at the low point of the float to 1 at the top, so the claws and maw
  // are widest when the horror hangs highest.
  double open = 0.5 - 0.5 * swing;
  double t = k <= 4 ? 0 : (k - 4) / 6.5;
  // Drawn before the group is pushed, so the smoke lies behind the body and keeps its own fade
  // instead of shrinking with it.
  if (t > 0) Smoke(cr, t, 77 + k);
  cairo_push_group(cr);
  // A faint violet aura keeps the dark shape readable on dark ground.
  if (light) Glow(cr, 50, 38 + bob, 34, Hex(0x6a3c9a), 0.1);
  if (direction <= 1)
    HorrorSide(cr, bob, wave, open);
  else
    HorrorFront(cr, bob, wave, open, direction == 3);
  PopDissolving(cr, t);
  return pic;
}

// ---------------------------------------------------------------- Soul

// A comet of light: the orb and a trail of fading wisps that sways.
Picture SoulDrawing(int direction, int frame, bool light) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  if (direction == 0) FaceLeft(cr);
  // Frames 3 to 6 give k from 0 to 3 and a swing of 1, 0.5, -0.5 and -1. Later frames hold the
  // last pose while t grows from 0.13 at frame 7.
  int k = frame < 3 ? 0 : std::min(frame, 6) - 3;  // floating 3..6 and back
  double swing = std::cos(M_PI * k / 3.0);
  double t = frame <= 6 ? 0 : (frame - 6) / 7.5;
  double bob = -1.5 + 1.5 * swing;
  double cy = 46 + bob;
  // The tail streams away from where the soul flies.
  Pt tip;
  // The tail points left for the side view, because that view is drawn flying right and mirrored
  // for 0. It points up when the soul comes toward the viewer and down when it goes away.
  switch (direction) {
    case 0:
    case 1: tip = {27, cy - 5 + 3 * swing}; break;
    case 2: tip = {50 + 3 * swing, cy - 24}; break;
    default: tip = {50 + 3 * swing, cy + 22}; break;
  }
  cairo_push_group(cr);
  if (light) {
    Glow(cr, 50, cy, 17, pal::Spirit, 0.3);
    Glow(cr, 50, cy, 12, Hex(0xe8fff8), 0.35);
  }
  // Every tip above lies at least 22 units from the orb's centre, so len is never zero in the
  // division below. A new tip must not coincide with the centre.
  double dx = tip.x - 50, dy = tip.y - cy, len = std::hypot(dx, dy);
  double nx = -dy / len, ny = dx / len;
  double r = 8.5 + 0.7 * swing;
  // Goes from the tip inward, so the larger, brighter discs near the orb cover the smaller ones
  // behind them.
  for (int i = 10; i >= 1; --i) {
    double s = i / 10.0;
    // The sideways bow is zero at the orb and at the tip, and largest halfway, from 2 to 6 units
    // as swing goes from -1 to 1. That bends the tail without moving its ends.
    double side = std::sin(s * M_PI) * (4 + 2 * swing);
    double x = 50 + dx * s + nx * side, y = cy + dy * s + ny * side;
    double rr = r * (1 - s * 0.78);
    // Falls from 0.50 beside the orb to 0.055 at the tip. Without light the discs from i = 7 up
    // are skipped: 7 gives 0.20, while 6 gives 0.253 and is kept.
    double wisp = 0.55 * (1 - s * 0.9);
    if (light) Glow(cr, x, y, rr * 1.6, pal::Spirit, 0.25 * (1 - s));
    // The faint end of the tail is light too: unblended it would show dark.
    if (!light && wisp < 0.25) continue;
    Source(cr, Hex(0xc8fff0), wisp);
    cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_arc(cr, 50, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(48, cy - 2, 1, 50, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.78, 1, 0.93, 0.97);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.4, 0.9, 0.8, 0.85);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (direction != 3) {
    // In the side views the face shifts 3 units or a little more toward the direction of flight;
    // in the front view it stays centred.
    double fx = direction <= 1 ? 3 : 0;
    Source(cr, Hex(0x0f4a48), 0.9);
    Ellipse(cr, 47 + fx, cy - 1, 1.2, 1.8);
    Ellipse(cr, 53 + fx * 1.2, cy - 1, 1.2, 1.8);
    cairo_fill(cr);
    Ellipse(cr, 50 + fx * 1.1, cy + 3.4, 1.2, 0.8 + 0.4 * swing);
    cairo_fill(cr);
  }
  PopDissolving(cr, t);
  if (t > 0) Sparkles(cr, t, pal::Spirit, 51 + frame, 50, cy, 14, light);
  return pic;
}

// ---------------------------------------------------------------- Phantom

Picture PhantomDrawing(int frame, bool light) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  const int loop = 39;  // hovering frames 0..38, seamless back to 0
  // Frame 39 would be a full turn, the same as frame 0, so the angle stops at 38 and the
  // dissolving frames keep that pose.
  double a = 2 * M_PI * std::min(frame, loop - 1) / loop;
  // The first dissolving frame, 39, already gives 1 / 7.5 = 0.13, and frame 45 gives 0.93.
  double t = frame < loop ? 0 : (frame - loop + 1) / 7.5;
  // One sway to two bobs per loop traces a figure of eight. Every motion here must use a whole
  // multiple of a, or the loop would jump where it closes.
  double sway = 2.2 * std::sin(a), bob = 1.6 * std::sin(2 * a);
  constexpr Rgb robe = Hex(0x6fa8a4), robeLow = Hex(0x1d4a52), rim = Hex(0xc8fff2);

  cairo_push_group(cr);
  if (light) Glow(cr, 50 + sway, 38 + bob, 26, Hex(0x56c8b0), 0.1);
  // Robe from the hood down to a tail that curls.
  double hx = 50 + sway, hy = 20 + bob;
  cairo_move_to(cr, hx, hy - 9);
  cairo_curve_to(cr, hx + 9, hy - 9, hx + 11, hy + 2, hx + 12, hy + 12);
  cairo_curve_to(cr, hx + 16, hy + 22, hx + 14, hy + 34, hx + 8, hy + 40);
  // The tail swings against the hood: a sway of 2.2 to the right pulls its end 5.5 to the left,
  // before the slower curl is added.
  double tailX = 50 - sway * 2.5 + 6 * std::sin(a + 1.2), tailY = 68 + bob * 0.3;
  cairo_curve_to(cr, hx + 4, hy + 44, tailX + 6, tailY - 6, tailX, tailY);
  cairo_curve_to(cr, tailX - 6, tailY - 5, hx - 6, hy + 44, hx - 9, hy + 40);
  cairo_curve_to(cr, hx - 15, hy + 34, hx - 16, hy + 22, hx - 12, hy + 12);
  cairo_curve_to(cr, hx - 11, hy + 2, hx - 9, hy - 9, hx, hy - 9);
  cairo_close_path(cr);
  cairo_path_t* robePath = cairo_copy_path(cr);
  FillVertical(cr, hy - 9, robe, tailY, robeLow, 0.88);
  cairo_append_path(cr, robePath);
  Source(cr, rim, 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_path_destroy(robePath);
  // Tattered streaks down the robe.
  Source(cr, Hex(0x0f2c33), 0.55);
  cairo_set_line_width(cr, 0.8);
  for (int i = -1; i <= 1; ++i) {
    // The streaks start fixed to the hood, but their lower ends lag against the sway by up to 1.5
    // times as much, following the robe's swing.
    cairo_move_to(cr, hx + i * 5, hy + 14);
    cairo_curve_to(cr, hx + i * 6, hy + 24, hx + i * 4 - sway, hy + 32, hx + i * 3 - sway * 1.5, hy + 40);
  }
  cairo_stroke(cr);
  // Hollow face under the hood with two pale eyes.
  Ellipse(cr, hx + 0.5, hy + 1.5, 6.2, 7);
  Source(cr, Hex(0x03110f));
  cairo_fill(cr);
  // Three pulses per loop, between 0.5 and 1, so the eyes dim but never go out while hovering.
  double flicker = 0.75 + 0.25 * std::sin(3 * a);
  Glow(cr, hx - 2, hy + 1, 4, Hex(0xb9ffe8), 0.8 * flicker);
  Glow(cr, hx + 3, hy + 1, 4, Hex(0xb9ffe8), 0.8 * flicker);
  Source(cr, Hex(0xeafff8));
  cairo_arc(cr, hx - 2, hy + 1, 0.9, 0, 2 * M_PI);
  cairo_arc(cr, hx + 3, hy + 1, 0.9, 0, 2 * M_PI);
  cairo_fill(cr);
  // Sleeves and bony hands reaching forward.
  for (int s = -1; s <= 1; s += 2) {
    // Adding s sets the two arms 2 radians apart, so they do not rise and fall together.
    double reach = 2 * std::sin(a + s);
    Pt shoulder{hx + s * 9, hy + 14};
    Pt elbow{hx + s * 16, hy + 22 + reach};
    Pt hand{hx + s * 13, hy + 30 + reach};
    Sleeve(cr, shoulder, elbow, hand, Hex(0x4f8c8a), rim, Hex(0xdcefe6), 4.6);
    Source(cr, Hex(0xdcefe6));
    cairo_set_line_width(cr, 0.6);
    for (int f = -1; f <= 1; ++f) {
      cairo_move_to(cr, hand.x, hand.y);
      cairo_line_to(cr, hand.x + f * 1.2, hand.y + 3.2);
    }
    cairo_stroke(cr);
  }
  PopDissolving(cr, t);
  // The seed changes with the frame, and the specks surround (50, 40) rather than the swaying
  // hood.
  if (t > 0) Sparkles(cr, t, Hex(0x9cf2da), 91 + frame, 50, 40, 18, light);
  return pic;
}

}  // namespace

// ---------------------------------------------------------------- Pictures

Picture HorrorPicture(int direction, int frame) {
  return WithLight([&](bool light) { return HorrorDrawing(direction, frame, light); });
}

Picture SoulPicture(int direction, int frame) {
  return WithLight([&](bool light) { return SoulDrawing(direction, frame, light); });
}

// Takes no direction: the phantom has a single view, facing the viewer.
Picture PhantomPicture(int frame) {
  return WithLight([&](bool light) { return PhantomDrawing(frame, light); });
}
