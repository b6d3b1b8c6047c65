// Scenery of the play field, every piece a 100 x 100 sprite standing on the
// foot point (50, 70): graves two cells wide, trees on a two-cell trunk,
// benches three cells, stones one, fences and the gate five, the monument
// three; roads lie flat and are centred on the picture.
#include <algorithm>
#include <cmath>

#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/scene.h"

namespace {

// The picture functions below each start from one of these, draw through its cr() and return it,
// so ownership passes to the caller. Their coordinates assume the 100 by 100 space with y growing
// downwards, so "higher" means a smaller y.
Picture Sprite() { return std::make_unique<Canvas>(128, 128, 100, 100); }

// Fills the current path with stone lit from the upper left and outlines it.
void Stone(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb lit, Rgb dark) {
  // cairo_fill clears the current path, so a copy is taken first and appended again for the
  // outline. The stroke then leaves the path empty, which callers rely on: they start the next
  // shape, often a bare cairo_arc, without clearing anything.
  cairo_path_t* path = cairo_copy_path(cr);
  // The gradient runs from (x0, y0) to (x1, y1) whatever the path's real extent; beyond these
  // points cairo carries on with the end colours. Callers may therefore pass one box for several
  // shapes and get continuous light across them.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context keeps its own reference to the source pattern, so this releases just the local
  // one. The copied path has no such sharing and must be freed with cairo_path_destroy after its
  // last use.
  cairo_pattern_destroy(p);
  cairo_append_path(cr, path);
  Source(cr, Hex(0x0d1118), 0.85);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

// Meant to be drawn before the object that stands on it, so that the object covers the middle of
// the patch. Its height is fixed and w sets how far it spreads from x = 50.
void GroundPatch(cairo_t* cr, double w, Rgb c = Hex(0x1d2a24)) {
  Ellipse(cr, 50, 69.5, w, 3.2);
  Source(cr, c, 0.9);
  cairo_fill(cr);
}

// Draws six curved blades rooted within 2 units of x. Each bends by an angle of up to 0.6 radians
// and rises its whole length: with h = 10 the tips end between 6 and 10 units above y. The
// generator is local, so a tuft depends on its own seed and not on what was drawn before it.
void Tuft(cairo_t* cr, double x, double y, double h, Rgb c, uint64_t seed) {
  Random rnd(seed);
  Source(cr, c);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 6; ++i) {
    double a = rnd.uniform(-0.6, 0.6);
    double len = h * rnd.uniform(0.6, 1.0);
    cairo_move_to(cr, x + rnd.uniform(-2, 2), y);
    cairo_curve_to(cr, x + std::sin(a) * len * 0.3, y - len * 0.5, x + std::sin(a) * len * 0.8, y - len * 0.8,
                   x + std::sin(a) * len, y - len);
    cairo_stroke(cr);
  }
}

struct StoneColours {
  // Stone puts lit at the first gradient point and dark at the second, so swapping them would
  // light the piece from the lower right.
  Rgb lit, dark;
};
const StoneColours Granite{Hex(0xa8b5c4), Hex(0x4a5565)};
const StoneColours Slate{Hex(0x6f7d90), Hex(0x262e3b)};
const StoneColours Marble{Hex(0xdde6ee), Hex(0x7e8ea0)};
const StoneColours Sandstone{Hex(0xa9a6a0), Hex(0x4f4c4a)};

// Headstone outlines, each on a base 30 to 40 wide at y 70.
void HeadstoneShape(cairo_t* cr, int shape, double w, double h) {
  // Builds a closed path and paints nothing; the caller fills it. The shape is centred on x = 50
  // with its foot at y = 70, which is also the point Headstone rotates about. Headstone passes
  // widths of 26 to 35 and heights of 30 to 43.
  double l = 50 - w / 2, r = 50 + w / 2, top = 70 - h;
  switch (shape) {
    case 0:  // round top
      cairo_move_to(cr, l, 70);
      cairo_line_to(cr, l, top + w / 2);
      // The centre lies one radius below top, so the crown just touches top. With w = 26 and h =
      // 30, top is 40 and the arc of radius 13 around y = 53 peaks at 40. Going from pi to 2 pi
      // passes over the upper side because y points down.
      cairo_arc(cr, 50, top + w / 2, w / 2, M_PI, 2 * M_PI);
      cairo_line_to(cr, r, 70);
      break;
    case 1:  // shoulders and a round crown
      cairo_move_to(cr, l, 70);
      cairo_line_to(cr, l, top + 8);
      cairo_curve_to(cr, l + 3, top + 5, l + 6, top + 6, l + 8, top + 8);
      // The shoulder curve ends 8 units in from the left edge, exactly where this arc of radius w
      // / 2 - 8 begins, so the outline has no step. The width must stay above 16 for the radius to
      // be positive.
      cairo_arc(cr, 50, top + 8, w / 2 - 8, M_PI, 2 * M_PI);
      cairo_curve_to(cr, r - 6, top + 6, r - 3, top + 5, r, top + 8);
      cairo_line_to(cr, r, 70);
      break;
    case 2:  // pointed gothic
      cairo_move_to(cr, l, 70);
      cairo_line_to(cr, l, top + w * 0.6);
      cairo_curve_to(cr, l, top + w * 0.25, 50 - w * 0.15, top + 3, 50, top);
      cairo_curve_to(cr, 50 + w * 0.15, top + 3, r, top + w * 0.25, r, top + w * 0.6);
      cairo_line_to(cr, r, 70);
      break;
    case 3:  // square with a cap
      cairo_move_to(cr, l, 70);
      cairo_line_to(cr, l, top + 4);
      // The cap sticks out 2 units beyond the slab on both sides, so this shape is 4 wider than w.
      cairo_line_to(cr, l - 2, top + 4);
      cairo_line_to(cr, l - 2, top);
      cairo_line_to(cr, r + 2, top);
      cairo_line_to(cr, r + 2, top + 4);
      cairo_line_to(cr, r, top + 4);
      cairo_line_to(cr, r, 70);
      break;
    case 4:  // broken off
      cairo_move_to(cr, l, 70);
      cairo_line_to(cr, l, top + 10);
      cairo_line_to(cr, l + w * 0.3, top + 4);
      cairo_line_to(cr, 50, top + 12);
      cairo_line_to(cr, r - w * 0.2, top);
      cairo_line_to(cr, r, top + 6);
      cairo_line_to(cr, r, 70);
      break;
    default:  // wide slab with a low arch
      cairo_move_to(cr, l, 70);
      cairo_line_to(cr, l, top + 6);
      // The control points lie above top to pull the arch up to it: at the middle of the curve the
      // offsets weigh 6 / 4 - 2 * 3 / 4 = 0, so the highest point is exactly top.
      cairo_curve_to(cr, l + w * 0.3, top - 2, r - w * 0.3, top - 2, r, top + 6);
      cairo_line_to(cr, r, 70);
      break;
  }
  cairo_close_path(cr);
}

void Carving(cairo_t* cr, int kind, double top, double w) {
  Source(cr, Hex(0x1a212c), 0.55);
  cairo_set_line_width(cr, 1.1);
  // Every motif hangs from a point 12 below the top of the stone. The cross, for instance, spans
  // top + 7 to top + 19, so it needs a stone clearly taller than that.
  double cy = top + 12;
  switch (kind) {
    case 0:  // cross
      cairo_move_to(cr, 50, cy - 5);
      cairo_line_to(cr, 50, cy + 7);
      cairo_move_to(cr, 46, cy - 1);
      cairo_line_to(cr, 54, cy - 1);
      cairo_stroke(cr);
      break;
    case 1:  // lines of an inscription
      cairo_set_line_width(cr, 0.7);
      for (int i = 0; i < 3; ++i) {
        // The lines get shorter downwards: for w = 30 the half widths are 9, 7.5 and 6, at steps
        // of 4 units.
        double half = w * (0.3 - i * 0.05);
        cairo_move_to(cr, 50 - half, cy + i * 4);
        cairo_line_to(cr, 50 + half, cy + i * 4);
      }
      cairo_stroke(cr);
      break;
    case 2:  // wreath
      cairo_arc(cr, 50, cy + 2, 4.5, 0, 2 * M_PI);
      cairo_stroke(cr);
      break;
    default:  // a star
      // Four full diameters, 45 degrees apart, give eight rays.
      for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 50 - std::cos(a) * 4, cy + 1 - std::sin(a) * 4);
        cairo_line_to(cr, 50 + std::cos(a) * 4, cy + 1 + std::sin(a) * 4);
      }
      cairo_stroke(cr);
      break;
  }
}

void Moss(cairo_t* cr, uint64_t seed, double top) {
  Random rnd(seed);
  for (int i = 0; i < 7; ++i) {
    // Patches are centred between x 36 and 64 and from 5 below top down to 68, so top must not
    // exceed 63. No clip is set here, so a patch may reach past the edge of a narrow stone.
    double x = 50 + rnd.uniform(-14, 14), y = rnd.uniform(top + 5, 68);
    Source(cr, pal::Moss, rnd.uniform(0.3, 0.6));
    Ellipse(cr, x, y, rnd.uniform(1.5, 3.5), rnd.uniform(1, 2));
    cairo_fill(cr);
  }
}

void Crack(cairo_t* cr, uint64_t seed, double top) {
  Random rnd(seed);
  Source(cr, Hex(0x10151d), 0.8);
  cairo_set_line_width(cr, 0.6);
  // The crack starts 3 below the top and drops 3 to 6 units in each of four steps, ending 15 to 27
  // below top. That stays above the foot of even the shortest headstone, which is 30 high.
  double x = 50 + rnd.uniform(-8, 8), y = top + 3;
  cairo_move_to(cr, x, y);
  for (int i = 0; i < 4; ++i) {
    x += rnd.uniform(-3, 3);
    y += rnd.uniform(3, 6);
    cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

void Headstone(cairo_t* cr, int g) {
  static const StoneColours* colours[4] = {&Granite, &Slate, &Marble, &Sandstone};
  // Colour, shape, size, lean and damage all derive from g by different remainders, so
  // neighbouring numbers look unlike. For g = 3: Sandstone, shape 3, w = 26 + 21 % 10 = 27, h = 30
  // + 15 % 14 = 31, a lean of 0.08, the star carving and moss. g must not be negative, because it
  // indexes this table.
  const StoneColours& c = *colours[g % 4];
  int shape = g % 6;
  double w = 26 + (g * 7) % 10;
  double h = 30 + (g * 5) % 14;
  // Angles are in radians and a positive one tips the stone to the right. Among 0 to 11, numbers 3
  // and 8 lean right, 5 leans left and the others stand straight.
  double lean = (g % 5 == 3) ? 0.08 : (g % 7 == 5 ? -0.06 : 0);
  // Drawn before the rotation so that the ground stays level under a leaning stone.
  GroundPatch(cr, w * 0.7);
  cairo_save(cr);
  // Moving the foot point to the origin and back makes the stone turn about (50, 70), so its base
  // stays on the ground.
  cairo_translate(cr, 50, 70);
  cairo_rotate(cr, lean);
  cairo_translate(cr, -50, -70);
  // A sliver of the stone's depth on the right.
  HeadstoneShape(cr, shape, w, h);
  cairo_save(cr);
  cairo_translate(cr, 2.2, -1.2);
  cairo_path_t* side = cairo_copy_path(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 2.2, -1.2);
  cairo_append_path(cr, side);
  cairo_restore(cr);
  Source(cr, Scale(c.dark, 0.6));
  cairo_fill(cr);
  cairo_path_destroy(side);
  // The fill above emptied the path, so the outline is built anew for the front face.
  HeadstoneShape(cr, shape, w, h);
  Stone(cr, 50 - w / 2, 70 - h, 50 + w / 2, 70, c.lit, c.dark);
  // Carving, moss and crack come after the face they lie on and before the restore, so they tilt
  // with the stone. Moss falls on 0, 3, 6 and 9, a crack on 1, 5 and 9; number 9 has both.
  Carving(cr, g % 4, 70 - h, w);
  if (g % 3 == 0) Moss(cr, g, 70 - h);
  if (g % 4 == 1) Crack(cr, g, 70 - h);
  cairo_restore(cr);
  // Back in upright coordinates, grass is drawn last so that it overlaps the lower corners. The
  // second tuft's seed is shifted by 9 to give it different blades.
  Tuft(cr, 50 - w / 2, 70, 5, Hex(0x35584a), g);
  Tuft(cr, 50 + w / 2 - 2, 70, 4, Hex(0x2d4d40), g + 9);
}

void CrossGrave(cairo_t* cr, int g) {
  int kind = g % 4;
  GroundPatch(cr, 15);
  // A low mound with the cross standing at its head.
  Ellipse(cr, 50, 68, 16, 4.5);
  FillVertical(cr, 63, Hex(0x3a3a34), 72, Hex(0x1f201c));
  double h = 40 + (g * 3) % 10;
  double top = 70 - h;
  if (kind == 0 || kind == 2) {
    const StoneColours& c = kind == 0 ? Granite : Marble;
    // Both bars form one path. They run in the same direction, so cairo's default winding rule
    // keeps the overlap filled. The upright stops at y = 68, and the foot block drawn later from
    // 66 to 70 covers its end.
    cairo_rectangle(cr, 46.5, top, 7, h - 2);
    cairo_rectangle(cr, 40, top + 8, 20, 6);
    Stone(cr, 40, top, 60, 70, c.lit, c.dark);
    if (kind == 2) {
      // Celtic ring.
      Source(cr, c.dark);
      cairo_set_line_width(cr, 1.8);
      // The ring's centre, top + 11, is the middle of the crossbar, which spans top + 8 to top +
      // 14.
      cairo_arc(cr, 50, top + 11, 6.5, 0, 2 * M_PI);
      cairo_stroke(cr);
    }
    cairo_rectangle(cr, 43, 66, 14, 4);
    Stone(cr, 43, 66, 57, 70, c.lit, c.dark);
  } else if (kind == 1) {
    // Weathered wooden cross.
    cairo_rectangle(cr, 47.8, top + 4, 4.4, h - 4);
    cairo_rectangle(cr, 41, top + 11, 18, 4);
    Stone(cr, 41, top, 59, 70, Hex(0x7a6a5a), Hex(0x3a3028));
    Source(cr, Hex(0x2a221c), 0.7);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, 49, top + 18);
    cairo_line_to(cr, 49.5, 66);
    cairo_stroke(cr);
  } else {
    // Wrought-iron cross with curls.
    Source(cr, pal::Iron);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, 50, top);
    cairo_line_to(cr, 50, 69);
    cairo_move_to(cr, 41, top + 11);
    cairo_line_to(cr, 59, top + 11);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    Source(cr, pal::IronLit);
    for (int s = -1; s <= 1; s += 2) {
      // Each curl is stroked on its own: cairo_arc draws a line from the current point to its
      // start, so two circles in one path would be joined.
      cairo_arc(cr, 50 + s * 5, top + 16, 2.5, 0, 2 * M_PI);
      cairo_stroke(cr);
    }
    cairo_arc(cr, 50, top + 11, 3, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  // Flowers or a candle on some.
  if (g % 3 == 0) {
    Source(cr, Hex(0xd04060));
    for (int i = 0; i < 4; ++i) {
      cairo_arc(cr, 44 + i * 3.5, 66 + (i % 2), 1.2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else if (g % 3 == 1) {
    // The glow goes first so that the candle and flame stay crisp on top of it.
    Glow(cr, 58, 63, 6, Hex(0xffc870), 0.5);
    cairo_rectangle(cr, 57, 63, 2.2, 5);
    Source(cr, Hex(0xe8e0d0));
    cairo_fill(cr);
    Source(cr, Hex(0xffe0a0));
    Ellipse(cr, 58.1, 62, 0.8, 1.4);
    cairo_fill(cr);
  }
}

void Monument(cairo_t* cr, int g) {
  int kind = g % 4;
  GroundPatch(cr, 19);
  // Plinth on a two-cell base.
  cairo_rectangle(cr, 32, 62, 36, 8);
  Stone(cr, 32, 62, 68, 70, Granite.lit, Granite.dark);
  if (kind == 0) {
    // Obelisk.
    cairo_move_to(cr, 42, 62);
    cairo_line_to(cr, 45, 16);
    cairo_line_to(cr, 50, 10);
    cairo_line_to(cr, 55, 16);
    cairo_line_to(cr, 58, 62);
    cairo_close_path(cr);
    Stone(cr, 42, 10, 58, 62, Slate.lit, Slate.dark);
  } else if (kind == 1) {
    // Urn on a pedestal.
    cairo_rectangle(cr, 41, 36, 18, 26);
    Stone(cr, 41, 36, 59, 62, Marble.lit, Marble.dark);
    cairo_move_to(cr, 43, 36);
    cairo_curve_to(cr, 38, 28, 44, 20, 50, 20);
    cairo_curve_to(cr, 56, 20, 62, 28, 57, 36);
    cairo_close_path(cr);
    Stone(cr, 40, 20, 60, 36, Marble.lit, Marble.dark);
    cairo_rectangle(cr, 46, 16, 8, 4);
    Stone(cr, 46, 16, 54, 20, Marble.lit, Marble.dark);
  } else if (kind == 2) {
    // Praying angel.
    cairo_rectangle(cr, 42, 44, 16, 18);
    Stone(cr, 42, 44, 58, 62, Granite.lit, Granite.dark);
    // s mirrors the wing around x = 50. Both wings share one gradient box, so the left one comes
    // out lighter than the right. The body and head follow later and cover the inner edges.
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 50 + s * 3, 26);
      cairo_curve_to(cr, 50 + s * 14, 16, 50 + s * 16, 30, 50 + s * 10, 42);
      cairo_line_to(cr, 50 + s * 4, 36);
      cairo_close_path(cr);
      Stone(cr, 40, 16, 60, 42, Marble.lit, Marble.dark);
    }
    cairo_move_to(cr, 45, 44);
    cairo_line_to(cr, 47, 26);
    cairo_line_to(cr, 53, 26);
    cairo_line_to(cr, 55, 44);
    cairo_close_path(cr);
    Stone(cr, 45, 20, 55, 44, Marble.lit, Marble.dark);
    cairo_arc(cr, 50, 22, 3.6, 0, 2 * M_PI);
    Stone(cr, 46, 18, 54, 26, Marble.lit, Marble.dark);
  } else {
    // Tall slab with a carved cross and a rounded top.
    HeadstoneShape(cr, 1, 30, 56);
    cairo_save(cr);
    cairo_translate(cr, 0, -8);
    cairo_restore(cr);
    Stone(cr, 35, 14, 65, 70, Sandstone.lit, Sandstone.dark);
    // The two motifs are spaced to stay apart: the cross covers y 27 to 39, and the inscription
    // lines lie at 52, 56 and 60.
    Carving(cr, 0, 20, 30);
    Carving(cr, 1, 40, 30);
  }
  // Odd numbers are the urn and the slab, so the obelisk and the angel never get moss.
  if (g % 2) Moss(cr, g * 3, 30);
}

}  // namespace

Picture GravePicture(int g) {
  // Numbers 0 to 11 are headstones, 12 to 23 crosses, and everything from 24 on a monument, each
  // group counted from zero again. Monument kinds repeat every four, so 28 is an obelisk like 24.
  // Negative numbers are not allowed, as Headstone would index its colours with a negative
  // remainder.
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  if (g < 12)
    Headstone(cr, g);
  else if (g < 24)
    CrossGrave(cr, g - 12);
  else
    Monument(cr, g - 24);
  return pic;
}

// ---------------------------------------------------------------- trees

namespace {

void Trunk(cairo_t* cr, double w, double h, Rgb c) {
  // The trunk flares at the foot: it is 3.2 w wide at y = 70 and w wide at the top. For w = 6 and
  // h = 38 it narrows from 40.4..59.6 to 47..53 at y = 32. The bend points at y 68 and 62 are
  // fixed, so h should be well above 8.
  cairo_move_to(cr, 50 - w * 1.6, 70);
  cairo_curve_to(cr, 50 - w * 0.7, 68, 50 - w * 0.6, 62, 50 - w * 0.5, 70 - h);
  cairo_line_to(cr, 50 + w * 0.5, 70 - h);
  cairo_curve_to(cr, 50 + w * 0.6, 62, 50 + w * 0.7, 68, 50 + w * 1.6, 70);
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(50 - w, 0, 50 + w, 0);
  // The light runs purely from left to right, unlike in Stone. Factors above 1 can push a bright
  // colour past 1, where cairo clamps it.
  cairo_pattern_add_color_stop_rgb(p, 0, c.r * 1.5, c.g * 1.5, c.b * 1.6);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.5, c.g * 0.5, c.b * 0.5);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_append_path(cr, path);
  Source(cr, Hex(0x0b0d10), 0.7);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

// A clump of foliage made of many leafy blobs, lit from the upper left.
void Foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb dark, Rgb lit, uint64_t seed) {
  Random rnd(seed);
  for (int layer = 0; layer < 3; ++layer) {
    // Layers go from dark to light because later blobs cover earlier ones. The mix factors are 0,
    // 0.4 and 0.8, so the pure lit colour is not reached.
    Rgb c = Mix(dark, lit, layer / 2.5);
    for (int i = 0; i < 26; ++i) {
      // The square root spreads the points evenly over the ellipse; a plain uniform radius would
      // crowd them at the centre.
      double a = rnd.uniform(0, 2 * M_PI), r = std::sqrt(rnd.uniform(0, 1));
      // Each layer is 18 percent smaller than the full clump per step and moves up and left,
      // leaving dark leaves visible at the lower right. With rx = 34 and ry = 22 the last layer is
      // shifted by about 8.2 left and 6.6 up. rx and ry bound the blob centres, so the edge
      // extends a blob radius further.
      double x = cx + std::cos(a) * rx * r * (1 - layer * 0.18) - layer * rx * 0.12;
      double y = cy + std::sin(a) * ry * r * (1 - layer * 0.18) - layer * ry * 0.15;
      double s = rnd.uniform(0.16, 0.3) * std::min(rx, ry) * (1 - layer * 0.2);
      Source(cr, c, 0.95);
      cairo_arc(cr, x, y, s, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

}  // namespace

Picture TreePicture(int t) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  GroundPatch(cr, 16, Hex(0x17211c));
  switch (t) {
    case 0:  // old dead tree, gnarled branches
      // Two trees with different seeds and leans share nearly the same foot, so they read as one
      // tangled crown.
      BareTree(cr, 50, 70, 68, 101, Hex(0x3b3a3e), -0.05);
      BareTree(cr, 49, 70, 60, 7, Hex(0x2c2b30), 0.25);
      break;
    case 1: {  // fir
      cairo_rectangle(cr, 47.5, 58, 5, 12);
      Source(cr, Hex(0x3a2e26));
      cairo_fill(cr);
      for (int i = 0; i < 6; ++i) {
        // Tiers are drawn from the bottom up, each over the one beneath. They are 17 high but only
        // 9.5 apart, so no gap shows. The lowest has y = 62 and half width 26, the highest y =
        // 14.5 and half width 7.
        double y = 62 - i * 9.5, w = 26 - i * 3.8;
        cairo_move_to(cr, 50 - w, y);
        cairo_curve_to(cr, 50 - w * 0.5, y - 4, 50 - w * 0.2, y - 12, 50, y - 17);
        cairo_curve_to(cr, 50 + w * 0.2, y - 12, 50 + w * 0.5, y - 4, 50 + w, y);
        cairo_curve_to(cr, 50 + w * 0.5, y + 2, 50 - w * 0.5, y + 2, 50 - w, y);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(50 - w, 0, 50 + w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.36, 0.34);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.13, 0.13);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      }
      break;
    }
    case 2: {  // weeping willow
      Trunk(cr, 5, 40, Hex(0x3c352f));
      Foliage(cr, 50, 28, 26, 16, Hex(0x12281f), Hex(0x3f6a55), 7);
      Random rnd(71);
      for (int i = 0; i < 40; ++i) {
        // Strands start within the foliage already drawn, between y 20 and 32, and hang 14 to 32
        // units, so the longest ends at 64, above the ground.
        double x = 50 + rnd.uniform(-28, 28), y = 26 + rnd.uniform(-6, 6);
        double len = rnd.uniform(14, 32);
        Source(cr, Mix(Hex(0x163227), Hex(0x4f7d64), rnd.uniform(0, 1)), 0.9);
        cairo_set_line_width(cr, rnd.uniform(0.8, 1.6));
        cairo_move_to(cr, x, y);
        // The last term spreads the strands outwards: one starting at x = 70 ends at 72, one at 30
        // ends at 28.
        cairo_curve_to(cr, x + 2, y + len * 0.4, x + 1, y + len * 0.8, x + (x - 50) * 0.1, y + len);
        cairo_stroke(cr);
      }
      break;
    }
    case 3:  // broad oak
      Trunk(cr, 6, 38, Hex(0x403630));
      Foliage(cr, 50, 26, 34, 22, Hex(0x0e2019), Hex(0x45705a), 13);
      break;
    case 4:  // cypress
      Trunk(cr, 3, 14, Hex(0x3c322a));
      cairo_move_to(cr, 50, 2);
      cairo_curve_to(cr, 60, 16, 62, 40, 55, 60);
      cairo_curve_to(cr, 52, 64, 48, 64, 45, 60);
      cairo_curve_to(cr, 38, 40, 40, 16, 50, 2);
      cairo_close_path(cr);
      // The solid body hides the top of the short trunk, and the narrower foliage after it only
      // adds texture inside.
      FillVertical(cr, 2, Hex(0x2e5246), 64, Hex(0x0c1c18));
      Foliage(cr, 48, 34, 8, 26, Hex(0x10251f), Hex(0x3a6555), 5);
      break;
    case 5:  // dead stump with a few twigs
      BareTree(cr, 50, 70, 48, 55, Hex(0x444046), 0.2);
      break;
    default: {  // birch
      cairo_move_to(cr, 46, 70);
      cairo_curve_to(cr, 47, 50, 47.5, 30, 49, 12);
      cairo_line_to(cr, 52, 12);
      cairo_curve_to(cr, 52.5, 30, 53, 50, 54, 70);
      cairo_close_path(cr);
      Source(cr, Hex(0xd8dde2));
      cairo_fill(cr);
      Random rnd(33);
      Source(cr, Hex(0x1a1a1e));
      for (int i = 0; i < 12; ++i) {
        double y = rnd.uniform(16, 68);
        cairo_rectangle(cr, 47.5 + rnd.uniform(0, 3), y, rnd.uniform(1.5, 3.5), 1);
        cairo_fill(cr);
      }
      // Foliage comes last so that it covers the top of the trunk and the upper bark marks.
      Foliage(cr, 50, 20, 22, 16, Hex(0x1f3a2a), Hex(0x6d9a6a), 19);
      break;
    }
  }
  return pic;
}

// ---------------------------------------------------------------- roads

namespace {

// Gravel with a few flagstones over the current clip.
void Gravel(cairo_t* cr, uint64_t seed) {
  // Fills the whole clip with the current source, so the caller must set both the clip and the
  // base colour first. The pebbles are scattered over the full square and the clip alone trims
  // them to the road.
  cairo_paint(cr);
  Random rnd(seed);
  for (int i = 0; i < 500; ++i) {
    double x = rnd.uniform(0, 100), y = rnd.uniform(0, 100);
    Source(cr, Mix(Hex(0x3c4048), Hex(0x8a909a), rnd.uniform(0, 1)), rnd.uniform(0.3, 0.8));
    cairo_arc(cr, x, y, rnd.uniform(0.4, 1.1), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void RoadClip(cairo_t* cr, int r) {
  // Only builds the path, since RoadPicture needs it once for clipping and once for the rim. Roads
  // meet the picture's edges between 32 and 68, so straight pieces, crossing and bend line up when
  // placed side by side.
  switch (r) {
    case 0: cairo_rectangle(cr, 0, 32, 100, 36); break;  // across
    case 1: cairo_rectangle(cr, 32, 0, 36, 100); break;  // down
    case 2:                                              // crossing
      // The overlapping rectangles run the same way round, so the winding rule keeps the centre of
      // the crossing inside.
      cairo_rectangle(cr, 0, 32, 100, 36);
      cairo_rectangle(cr, 32, 0, 36, 100);
      break;
    case 3:  // bend from the left edge to the bottom edge
      cairo_move_to(cr, 0, 32);
      cairo_line_to(cr, 40, 32);
      cairo_curve_to(cr, 60, 32, 68, 42, 68, 60);
      cairo_line_to(cr, 68, 100);
      cairo_line_to(cr, 32, 100);
      cairo_line_to(cr, 32, 66);
      cairo_curve_to(cr, 32, 67, 31, 68, 30, 68);
      cairo_line_to(cr, 0, 68);
      cairo_close_path(cr);
      break;
    case 4:  // square of flagstones
      cairo_rectangle(cr, 10, 10, 80, 80);
      break;
    default:  // round gravel patch
      Ellipse(cr, 50, 50, 40, 34);
      break;
  }
}

}  // namespace

Picture RoadPicture(int r) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  // cairo_clip can only narrow the clip, so the state is saved here and restored once the surface
  // is done.
  cairo_save(cr);
  RoadClip(cr, r);
  cairo_clip(cr);
  Source(cr, Hex(0x4d5058));
  Gravel(cr, 60 + r);
  if (r == 4) {
    Source(cr, Hex(0x23262c));
    cairo_set_line_width(cr, 1.2);
    // Joints at 30, 50 and 70 divide the 80-unit square into four by four flagstones of 20.
    for (int i = 1; i < 4; ++i) {
      cairo_move_to(cr, 10 + i * 20, 10);
      cairo_line_to(cr, 10 + i * 20, 90);
      cairo_move_to(cr, 10, 10 + i * 20);
      cairo_line_to(cr, 90, 10 + i * 20);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Soft edges: darken the rim of the path.
  RoadClip(cr, r);
  // The path had to be rebuilt because cairo_clip consumed it. Stroking after the restore lets the
  // rim show on both sides of the edge, 1.25 units each way.
  Source(cr, Hex(0x1b2420), 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Tufts of grass along the edges.
  Random rnd(90 + r);
  for (int i = 0; i < 8; ++i) {
    double x = rnd.uniform(5, 95), y = rnd.uniform(5, 95);
    if (!cairo_in_fill(cr, x, y)) continue;
    Tuft(cr, x, y, 3, Hex(0x3d6b55), rnd.next());
  }
  return pic;
}

// ---------------------------------------------------------------- plants, stones

Picture PlantPicture(int p) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  // Values 0 and 1 are flowers in two colourings; from 2 on it is grass that grows with the
  // number.
  if (p <= 1) {
    Rgb petal = p == 0 ? Hex(0xc8506e) : Hex(0xe8eef4);
    Rgb centre = p == 0 ? Hex(0xffd56a) : Hex(0xf0d060);
    Random rnd(40 + p);
    Tuft(cr, 50, 70, 10, Hex(0x2f5a44), 3 + p);
    for (int i = 0; i < 7; ++i) {
      double x = 50 + rnd.uniform(-9, 9), y = 70 - rnd.uniform(4, 13);
      Source(cr, Hex(0x2f5a44));
      cairo_set_line_width(cr, 0.7);
      // The stem runs from the flower head to the ground line and is drawn before the glow and
      // petals, which cover its upper end.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rnd.uniform(-1, 1), 70);
      cairo_stroke(cr);
      Glow(cr, x, y, 3.5, petal, 0.35);
      Source(cr, petal);
      for (int k = 0; k < 5; ++k) {
        // Five petals of radius 1, 72 degrees apart and 1.3 from the centre. Neighbours lie about
        // 1.5 apart, so they overlap without gaps.
        double a = k * 2 * M_PI / 5;
        cairo_arc(cr, x + std::cos(a) * 1.3, y + std::sin(a) * 1.3, 1.0, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      Source(cr, centre);
      cairo_arc(cr, x, y, 0.6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else {
    // Each step adds two tufts, 3 units of height and a wider spread: p = 4 gives k = 2, so 7
    // tufts of height 13 within 12.8 of the middle.
    int k = p - 2;
    Random rnd(70 + k);
    int tufts = 3 + k * 2;
    for (int i = 0; i < tufts; ++i) {
      double x = 50 + rnd.uniform(-8, 8) * (1 + k * 0.3), y = 70 - rnd.uniform(0, 3);
      Tuft(cr, x, y, 7 + k * 3, Mix(Hex(0x234a3a), Hex(0x4f8266), rnd.uniform(0, 1)), rnd.next());
    }
  }
  return pic;
}

Picture StonePicture(int s) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  GroundPatch(cr, 11);
  Random rnd(120 + s);
  // A rock of about one cell.
  int points = 9;
  double w = 11 + s * 1.5, h = 9 + s * 3;
  cairo_move_to(cr, 50 - w, 70);
  for (int i = 1; i < points; ++i) {
    // The angles cover the upper half of an ellipse. Only the eight inner points are jittered, by
    // 0.8 to 1.05; the two ends stay at y = 70, so the rock sits flat.
    double a = M_PI + i * M_PI / points;
    double r = rnd.uniform(0.8, 1.05);
    cairo_line_to(cr, 50 + std::cos(a) * w * r, 70 + std::sin(a) * h * r);
  }
  cairo_line_to(cr, 50 + w, 70);
  cairo_close_path(cr);
  Stone(cr, 50 - w, 70 - h, 50 + w, 70, Hex(0x8d9aa8), Hex(0x2e3642));
  // The factor 0.8 keeps the range in Moss valid for the lowest rock: s = 0 has h = 9, so top is
  // 62.8 and moss lies between 67.8 and 68.
  if (s != 1) Moss(cr, 5 + s, 70 - h * 0.8);
  return pic;
}

// ---------------------------------------------------------------- benches

Picture BenchPicture(int b) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  GroundPatch(cr, 30);
  if (b == 1) {
    // Stone bench on two blocks.
    cairo_rectangle(cr, 24, 60, 8, 10);
    cairo_rectangle(cr, 68, 60, 8, 10);
    Stone(cr, 24, 60, 76, 70, Granite.lit, Granite.dark);
    // The seat follows the blocks so that its lower edge closes cleanly over their tops.
    cairo_rectangle(cr, 20, 54, 60, 6);
    Stone(cr, 20, 54, 80, 60, Granite.lit, Granite.dark);
    return pic;
  }
  // Wooden bench with a back; the third is old and broken.
  Rgb wood = b == 0 ? Hex(0x6a5846) : Hex(0x54483e);
  Rgb dark = Hex(0x2a221c);
  // The iron frame is drawn first; the planks of the back and seat then run across it.
  Source(cr, pal::Iron);
  cairo_set_line_width(cr, 2);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 50 + s * 26, 70);
    cairo_line_to(cr, 50 + s * 25, 56);
    cairo_line_to(cr, 50 + s * 26, 40);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    double y = 42 + i * 5;
    cairo_rectangle(cr, 20, y, 60, 3.5);
  }
  Stone(cr, 20, 42, 80, 50, wood, dark);
  cairo_move_to(cr, 20, 56);
  cairo_line_to(cr, 80, 56);
  cairo_line_to(cr, 80, 60);
  if (b == 2) {
    // These points replace the straight lower edge with a splinter hanging down to y = 63 and a
    // notch up to 59.
    cairo_line_to(cr, 56, 60);
    cairo_line_to(cr, 52, 63);
    cairo_line_to(cr, 48, 59);
  }
  cairo_line_to(cr, 20, 60);
  cairo_close_path(cr);
  Stone(cr, 20, 56, 80, 60, wood, dark);
  if (b == 2) Moss(cr, 17, 44);
  return pic;
}

// ---------------------------------------------------------------- fences and gate

namespace {

void SpearPost(cairo_t* cr, double x, double base, double h) {
  Source(cr, pal::Iron);
  cairo_set_line_width(cr, 1.6);
  // h measures the shaft alone; the point adds 4 above it. The source colour and line width are
  // left changed, so callers set their own again before drawing rails.
  cairo_move_to(cr, x, base);
  cairo_line_to(cr, x, base - h);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 1.6, base - h);
  cairo_line_to(cr, x, base - h - 4);
  cairo_line_to(cr, x + 1.6, base - h);
  cairo_close_path(cr);
  Source(cr, pal::IronLit);
  cairo_fill(cr);
}

void Plinth(cairo_t* cr, double x0, double x1, double y) {
  cairo_rectangle(cr, x0, y - 5, x1 - x0, 5);
  Stone(cr, x0, y - 5, x1, y, Hex(0x7c8898), Hex(0x3a4352));
}

void Pillar(cairo_t* cr, double x, double w, double h) {
  // The cap and ball come on top of h. For h = 44 the body ends at y = 26, the cap at 23, and the
  // ball, sunk slightly into the cap, peaks at 17.9.
  cairo_rectangle(cr, x - w / 2, 70 - h, w, h);
  Stone(cr, x - w / 2, 70 - h, x + w / 2, 70, Granite.lit, Granite.dark);
  cairo_rectangle(cr, x - w / 2 - 1.5, 70 - h - 3, w + 3, 3);
  Stone(cr, x - w / 2, 70 - h - 3, x + w / 2, 70 - h, Granite.lit, Granite.dark);
  cairo_arc(cr, x, 70 - h - 5.5, 2.6, 0, 2 * M_PI);
  Stone(cr, x - 3, 70 - h - 8, x + 3, 70 - h - 3, Granite.lit, Granite.dark);
}

}  // namespace

Picture FencePicture(int f) {
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  if (f == 0) {
    // Five cells of iron railing on a stone plinth.
    Plinth(cr, 0, 100, 70);
    // Posts stand on the plinth's top edge, 65. They run from x = 5 to 95, so the spacing of 10
    // continues into a neighbouring piece, whose first post would be at 105.
    for (int i = 0; i < 10; ++i) SpearPost(cr, 5 + i * 10, 65, 24);
    Source(cr, pal::Iron);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, 0, 46);
    cairo_line_to(cr, 100, 46);
    cairo_move_to(cr, 0, 60);
    cairo_line_to(cr, 100, 60);
    cairo_stroke(cr);
    Source(cr, pal::IronLit, 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, 0, 45.3);
    cairo_line_to(cr, 100, 45.3);
    cairo_stroke(cr);
  } else if (f == 1) {
    // The railing running down the field: posts one behind the other.
    cairo_rectangle(cr, 45, 0, 10, 100);
    Stone(cr, 45, 0, 55, 100, Hex(0x7c8898), Hex(0x3a4352));
    // Going from top to bottom draws nearer posts over the ones behind them.
    for (int i = 0; i < 10; ++i) {
      double base = 5 + i * 10;
      SpearPost(cr, 50, base, 22);
    }
    Source(cr, pal::Iron);
    cairo_set_line_width(cr, 1.3);
    // Each rail is 100 long but lifted to its height on the posts. The upper one starts at -17, 22
    // above the first foot at 5, and ends at 83, 22 above 105, where the next piece's first post
    // would stand. The lower one does the same at 8 above the feet.
    cairo_move_to(cr, 51, -17);
    cairo_line_to(cr, 51, 83);
    cairo_move_to(cr, 49, -3);
    cairo_line_to(cr, 49, 97);
    cairo_stroke(cr);
  } else {
    // Gate: two pillars on the outer cells, the iron doors standing open and
    // an arch with a cross over the way.
    Pillar(cr, 10, 14, 44);
    Pillar(cr, 90, 14, 44);
    Source(cr, pal::Iron);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 10, 24);
    cairo_curve_to(cr, 30, 8, 70, 8, 90, 24);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 14, 28);
    cairo_curve_to(cr, 34, 14, 66, 14, 86, 28);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, 50, 12);
    cairo_line_to(cr, 50, 0);
    cairo_move_to(cr, 46, 4);
    cairo_line_to(cr, 54, 4);
    cairo_stroke(cr);
    // Open doors, seen edge on against the pillars.
    for (int s = -1; s <= 1; s += 2) {
      double x = 50 + s * 32;
      // The posts step outwards by 2.5 and up by 2, with feet at 70, 68 and 66, to suggest depth.
      // The door rails below follow the same slope, 4 up over 5 across.
      for (int i = 0; i < 3; ++i) SpearPost(cr, x + s * i * 2.5, 70 - i * 2, 28);
      Source(cr, pal::Iron);
      cairo_set_line_width(cr, 1.0);
      cairo_move_to(cr, x, 48);
      cairo_line_to(cr, x + s * 5, 44);
      cairo_move_to(cr, x, 62);
      cairo_line_to(cr, x + s * 5, 58);
      cairo_stroke(cr);
    }
  }
  return pic;
}

Picture DecorTombPicture() {
  // A small mausoleum on a three-cell base.
  auto pic = Sprite();
  cairo_t* cr = pic->cr();
  GroundPatch(cr, 32);
  cairo_rectangle(cr, 18, 64, 64, 6);
  Stone(cr, 18, 64, 82, 70, Granite.lit, Granite.dark);
  cairo_rectangle(cr, 24, 30, 52, 34);
  Stone(cr, 24, 30, 76, 64, Hex(0x9aa6b4), Hex(0x3c4555));
  // Columns and a dark doorway.
  for (int i = 0; i < 2; ++i) {
    double x = i ? 68 : 27;
    cairo_rectangle(cr, x, 32, 5, 32);
    Stone(cr, x, 32, x + 5, 64, Marble.lit, Marble.dark);
  }
  cairo_move_to(cr, 42, 64);
  cairo_line_to(cr, 42, 44);
  // The arc spans x 42 to 58, meeting both door jambs exactly, and peaks at y = 36.
  cairo_arc(cr, 50, 44, 8, M_PI, 2 * M_PI);
  cairo_line_to(cr, 58, 64);
  cairo_close_path(cr);
  Source(cr, Hex(0x07090d));
  cairo_fill(cr);
  Source(cr, pal::IronLit, 0.7);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 4; ++i) {
    // The bars stop at y = 40; at the outer ones, x = 44 and 56, the arch is at about 38.7, so
    // they stay inside the doorway.
    cairo_move_to(cr, 44 + i * 4, 64);
    cairo_line_to(cr, 44 + i * 4, 40);
  }
  cairo_stroke(cr);
  // Pediment and the cross on top.
  cairo_move_to(cr, 20, 31);
  cairo_line_to(cr, 50, 14);
  cairo_line_to(cr, 80, 31);
  cairo_close_path(cr);
  // The gable's base at 31 overlaps the wall's top at 30, and the cross drawn next reaches 15,
  // just past the gable's tip at 14, so no seam opens between them.
  Stone(cr, 20, 14, 80, 31, Marble.lit, Marble.dark);
  cairo_rectangle(cr, 48.5, 2, 3, 13);
  cairo_rectangle(cr, 45, 5, 10, 3);
  Stone(cr, 45, 2, 55, 15, Marble.lit, Marble.dark);
  Moss(cr, 8, 40);
  return pic;
}
