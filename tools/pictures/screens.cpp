/*
 * Paints one still picture in a space 300 units wide and 400 high: a night graveyard inside a
 * pointed window, with two lines of text below. The scene is laid down back to front under a clip
 * shaped like the inner arch. Once that clip is lifted, the stone ring, the sill and the text go
 * on top. Clip, ring and edge lines repeat the same arch numbers, so they must be changed
 * together.
 */
#include <cmath>

#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/scene.h"

namespace {

// A pointed gothic arch from (x0, bottom) to (x1, bottom) with its apex at top.
void GothicArch(cairo_t* cr, double x0, double x1, double top, double bottom) {
  double w = x1 - x0;
  double spring = top + w * 0.75;
  cairo_move_to(cr, x0, bottom);
  cairo_line_to(cr, x0, spring);
  cairo_curve_to(cr, x0, spring - w * 0.45, x0 + w * 0.3, top + w * 0.1, x0 + w / 2, top);
  cairo_curve_to(cr, x1 - w * 0.3, top + w * 0.1, x1, spring - w * 0.45, x1, spring);
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
}

}  // namespace

Picture LoadingPicture() {
  auto pic = std::make_unique<Canvas>(512, 512, 300, 400);
  cairo_t* cr = pic->cr();
  pic->fill(0, 0, 0);

  // The night seen through a chapel window.
  cairo_save(cr);
  GothicArch(cr, 34, 266, 22, 318);
  cairo_clip(cr);
  Sky(cr, 0, 0, 300, 330, 11);
  Moon(cr, 196, 92, 26);
  Church(cr, 120, 238, 80, Hex(0x0d1526));
  Hill(cr, 0, 300, 236, 330, 8, 4, Hex(0x1b3330), Hex(0x0b1614));
  for (int i = 0; i < 6; ++i)
    GraveSilhouette(cr, 50 + i * 36 + (i % 2) * 8, 252 + (i % 3) * 8, 22 + (i * 7) % 12, i, Hex(0x09110f));
  BareTree(cr, 62, 262, 150, 3, Hex(0x070d0c), 0.12);
  Mist(cr, 20, 244, 260, 36, 9, 0.22);
  Hill(cr, 0, 300, 288, 330, 6, 17, Hex(0x10201c), Hex(0x050a09));
  // The sister on her way, her flask glowing.
  cairo_save(cr);
  // Puts the sprite's point (50, 70) at (150, 312): the offsets are 30 and 144, and scaling by 2.4
  // adds 120 and 168.
  cairo_translate(cr, 150 - 50 * 2.4, 312 - 70 * 2.4);
  cairo_scale(cr, 2.4, 2.4);
  DrawPlayer(cr, 1, 20);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 236 - 50 * 1.3, 236 - 70 * 1.3);
  cairo_scale(cr, 1.3, 1.3);
  DrawGhost(cr, 0, 4);
  cairo_restore(cr);
  cairo_restore(cr);

  // Stone tracery of the window.
  GothicArch(cr, 34, 266, 22, 318);
  GothicArch(cr, 22, 278, 8, 330);
  // With both arches in one path, even-odd filling leaves the inner one empty, so the stone does
  // not cover the scene.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillVertical(cr, 8, Hex(0x59677a), 330, Hex(0x262e3c));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 1.5);
  GothicArch(cr, 34, 266, 22, 318);
  Source(cr, Hex(0x9fb0c4), 0.7);
  cairo_stroke(cr);
  GothicArch(cr, 22, 278, 8, 330);
  Source(cr, Hex(0x141923));
  cairo_stroke(cr);
  // Sill.
  cairo_rectangle(cr, 12, 318, 276, 16);
  FillVertical(cr, 318, Hex(0x7b889a), 334, Hex(0x2a3240));

  Source(cr, Hex(0xcfe0f0));
  Text(cr, Tr("Loading…"), 150, 372, 30, Align::Centre, false, true);
  Source(cr, Hex(0x6f86a0));
  Text(cr, Tr("night falls on the graveyard"), 150, 394, 12, Align::Centre, false, true);
  return pic;
}
