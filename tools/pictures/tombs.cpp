// The tombs that hold creatures: each kind loops through 31 frames (its
// light pulses and its spirit stirs) until the character touches it.
#include <cmath>

#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

void StoneFill(cairo_t* cr, double top, double bottom, Rgb lit, Rgb dark) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(30, top, 70, bottom);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_append_path(cr, path);
  Source(cr, Hex(0x10141c), 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void Mound(cairo_t* cr, double w, Rgb c) {
  Ellipse(cr, 50, 69, w, 3.5);
  Source(cr, c);
  cairo_fill(cr);
}

// A ghost's tomb: a rounded headstone with a carved ghost, a pale wisp
// curling up in front of it.
void GhostTomb(cairo_t* cr, double ph, bool light) {
  double pulse = 0.5 + 0.5 * std::sin(ph);
  if (light) Glow(cr, 50, 48, 22, Hex(0xbfd8ff), 0.06 + 0.05 * pulse);
  Mound(cr, 17, Hex(0x2a3a34));
  cairo_move_to(cr, 38, 69);
  cairo_line_to(cr, 38, 40);
  cairo_arc(cr, 50, 40, 12, M_PI, 2 * M_PI);
  cairo_line_to(cr, 62, 69);
  cairo_close_path(cr);
  StoneFill(cr, 28, 69, Hex(0x9aa9bb), Hex(0x4a5566));
  // Carved sheet-ghost on the stone, lit from within.
  Source(cr, Hex(0xdfeaff), 0.45 + 0.4 * pulse);
  cairo_move_to(cr, 45, 52);
  cairo_line_to(cr, 45, 42);
  cairo_arc(cr, 50, 42, 5, M_PI, 2 * M_PI);
  cairo_line_to(cr, 55, 52);
  cairo_line_to(cr, 53, 50);
  cairo_line_to(cr, 51.5, 52);
  cairo_line_to(cr, 50, 50);
  cairo_line_to(cr, 48.5, 52);
  cairo_line_to(cr, 47, 50);
  cairo_close_path(cr);
  cairo_fill(cr);
  Source(cr, Hex(0x1c2436));
  cairo_arc(cr, 48.3, 42, 0.9, 0, 2 * M_PI);
  cairo_arc(cr, 51.7, 42, 0.9, 0, 2 * M_PI);
  cairo_fill(cr);
  // Wisp rising and curling.
  for (int i = 0; i < 7; ++i) {
    double s = i / 6.0;
    double x = 50 + 7 * std::sin(ph + s * 4), y = 66 - s * 40;
    if (light) Glow(cr, x, y, 4 + 3 * s, Hex(0xe8f2ff), 0.35 * (1 - s * 0.7));
  }
}

// A soul's tomb: a small cross with a spirit flame burning in a lantern.
void SoulTomb(cairo_t* cr, double ph, bool light) {
  double flicker = 0.5 + 0.3 * std::sin(ph) + 0.2 * std::sin(ph * 3);
  Mound(cr, 14, Hex(0x2a3a34));
  cairo_rectangle(cr, 47.5, 36, 5, 33);
  cairo_rectangle(cr, 40, 43, 20, 4.5);
  StoneFill(cr, 36, 69, Hex(0xa7b4c2), Hex(0x505b6b));
  // Lantern at the foot of the cross.
  double lx = 58, ly = 63;
  if (light) Glow(cr, lx, ly - 2, 9, pal::Spirit, 0.3 + 0.25 * flicker);
  RoundedRect(cr, lx - 3.5, ly - 7, 7, 8, 1);
  Source(cr, Hex(0x1c2230));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, lx, ly - 1.5);
  cairo_curve_to(cr, lx - 2.2, ly - 2.5, lx - 0.8, ly - 5 - flicker, lx + 0.3 * std::sin(ph * 2), ly - 6 - flicker);
  cairo_curve_to(cr, lx + 1.2, ly - 4, lx + 2.2, ly - 2.5, lx, ly - 1.5);
  Source(cr, Hex(0xe8fff6));
  cairo_fill(cr);
  // Small lights circling the cross.
  for (int i = 0; i < 3; ++i) {
    double a = ph + i * 2 * M_PI / 3;
    double x = 50 + 11 * std::cos(a), y = 44 + 4 * std::sin(a);
    if (light) Glow(cr, x, y, 3.5, pal::Spirit, 0.6);
    Source(cr, Hex(0xffffff), 0.9);
    cairo_arc(cr, x, y, 0.7, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// A horror's tomb: a broken sarcophagus with red light pulsing through
// cracks; its smoke is drawn apart (HorrorSmoke).
void HorrorTomb(cairo_t* cr, double ph, bool light) {
  double pulse = 0.5 + 0.5 * std::sin(ph);
  if (light) Glow(cr, 50, 58, 26, Hex(0xff3a1a), 0.04 + 0.06 * pulse);
  // Body of the sarcophagus.
  cairo_move_to(cr, 30, 69);
  cairo_line_to(cr, 32, 52);
  cairo_line_to(cr, 68, 52);
  cairo_line_to(cr, 70, 69);
  cairo_close_path(cr);
  StoneFill(cr, 52, 69, Hex(0x4c4656), Hex(0x1e1a24));
  // Lid pushed askew.
  cairo_move_to(cr, 28, 51);
  cairo_line_to(cr, 34, 44);
  cairo_line_to(cr, 72, 47);
  cairo_line_to(cr, 69, 53);
  cairo_close_path(cr);
  StoneFill(cr, 44, 53, Hex(0x5d566a), Hex(0x28222e));
  // Glowing cracks.
  Source(cr, Hex(0xff5a24), 0.5 + 0.5 * pulse);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, 40, 53);
  cairo_line_to(cr, 42, 58);
  cairo_line_to(cr, 39, 62);
  cairo_line_to(cr, 41, 68);
  cairo_move_to(cr, 58, 53);
  cairo_line_to(cr, 56, 59);
  cairo_line_to(cr, 60, 64);
  cairo_move_to(cr, 34, 51);
  cairo_line_to(cr, 70, 52);
  cairo_stroke(cr);
  // Horned skull carved on the lid end.
  Source(cr, Hex(0xb6a8c2), 0.85);
  cairo_arc(cr, 34, 60, 2.8, 0, 2 * M_PI);
  cairo_fill(cr);
  Source(cr, Hex(0xff5a24), 0.6 + 0.4 * pulse);
  cairo_arc(cr, 33, 59.6, 0.7, 0, 2 * M_PI);
  cairo_arc(cr, 35, 59.6, 0.7, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A phantom's tomb: a tall pointed stone with glowing runes that light up
// one after another and green mist at its foot.
void PhantomTomb(cairo_t* cr, double ph, bool light) {
  if (light) {
    for (int i = 0; i < 5; ++i) {
      double x = 38 + i * 6 + 2 * std::sin(ph + i), y = 67 + std::cos(ph + i * 2);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 2, 0.7);
      Glow(cr, 0, 0, 6, Hex(0x7fe8c4), 0.15);
      cairo_restore(cr);
    }
  }
  cairo_move_to(cr, 41, 69);
  cairo_line_to(cr, 43, 32);
  cairo_line_to(cr, 50, 22);
  cairo_line_to(cr, 57, 32);
  cairo_line_to(cr, 59, 69);
  cairo_close_path(cr);
  StoneFill(cr, 22, 69, Hex(0x7c8f94), Hex(0x2c3a40));
  // Hood carved near the top.
  Source(cr, Hex(0x12201f));
  cairo_move_to(cr, 46, 40);
  cairo_curve_to(cr, 46, 33, 54, 33, 54, 40);
  cairo_line_to(cr, 52.5, 42);
  cairo_line_to(cr, 47.5, 42);
  cairo_close_path(cr);
  cairo_fill(cr);
  double eye = 0.6 + 0.4 * std::sin(ph * 2);
  Source(cr, Hex(0xb9ffe8), eye);
  cairo_arc(cr, 48.6, 38.5, 0.6, 0, 2 * M_PI);
  cairo_arc(cr, 51.4, 38.5, 0.6, 0, 2 * M_PI);
  cairo_fill(cr);
  // Runes lighting in turn.
  for (int i = 0; i < 4; ++i) {
    double y = 47 + i * 5.5;
    double lit = std::fabs(std::sin(ph / 2 - i * 0.7));
    if (light) Glow(cr, 50, y, 4, Hex(0x7fffc8), 0.4 * lit);
    Source(cr, Hex(0xb8ffe2), 0.3 + 0.7 * lit);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 48.5, y - 1.5);
    cairo_line_to(cr, 51.5, y + 1.5);
    cairo_move_to(cr, 51.5, y - 1.5);
    cairo_line_to(cr, 50, y);
    cairo_stroke(cr);
  }
}

// Black smoke curling out of the gap under the horror's lid; puffs rise
// 34 units over the 31 frames of the loop.
void HorrorSmoke(cairo_t* cr, double ph) {
  for (int i = 0; i < 6; ++i) {
    double s = std::fmod(i / 6.0 + ph / (2 * M_PI), 1.0);
    double x = 52 + 6 * std::sin(ph + i * 1.3) * s, y = 50 - s * 34;
    Glow(cr, x, y, 5 + 6 * s, Hex(0x241830), 0.3 * (1 - s));
  }
}

Picture TombCanvas() { return std::make_unique<Canvas>(128, 128, 100, 100); }

// Paints a picture over another of the same size, texel for texel.
void Lay(const Canvas& top, Canvas& on) {
  cairo_t* cr = on.cr();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, top.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Dark smoke cannot be baked as light, and drawn unblended its haze would
// show as one solid black plume; so where it hangs in the air it is scattered
// into specks that drift up with it (44 texels, about the rise of a puff, in
// one loop of the animation).
Picture HorrorTombPicture(double ph, int frame) {
  Picture lit = TombCanvas();
  HorrorTomb(lit->cr(), ph, true);
  Picture shape = TombCanvas();
  HorrorTomb(shape->cr(), ph, false);
  Picture smoke = TombCanvas();
  HorrorSmoke(smoke->cr(), ph);
  const int period = 44;
  const int rise = static_cast<int>(std::lround(frame * period / 31.0));
  smoke->scatter(*shape, 110, [&](int x, int y) { return Noise(x, (y + rise) % period, 29); });
  Lay(*smoke, *lit);
  Lay(*smoke, *shape);
  lit->takeAlpha(*shape);
  return lit;
}

}  // namespace

Picture TombPicture(int kind, int frame) {
  double ph = 2 * M_PI * frame / 31.0;
  if (kind == 2) return HorrorTombPicture(ph, frame);
  return WithLight([&](bool light) {
    Picture pic = TombCanvas();
    cairo_t* cr = pic->cr();
    switch (kind) {
      case 0: GhostTomb(cr, ph, light); break;
      case 1: SoulTomb(cr, ph, light); break;
      default: PhantomTomb(cr, ph, light); break;
    }
    return pic;
  });
}
