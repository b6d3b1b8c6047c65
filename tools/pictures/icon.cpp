// The program's icon: the window's (Data/icon.bmp) and the desktop's at every
// size the menus ask for, all drawn by one function in a 64 x 64 space so
// that every size shows the same picture.
#include <cairo-svg.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/scene.h"

namespace {

constexpr double Side = 64;

// A ghost under the moon; the window shows it small, so few shapes.
void DrawIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, Side, Side);
  Source(cr, Hex(0x000000));
  cairo_fill(cr);
  Sky(cr, 0, 0, Side, Side, 5);
  Moon(cr, 47, 15, 9);
  Hill(cr, 0, Side, 54, Side, 2, 2, Hex(0x1f3d32), Hex(0x0d1a16));
  GraveSilhouette(cr, 52, 58, 16, 1, Hex(0x0a1210));
  cairo_save(cr);
  cairo_translate(cr, 24 - 50 * 0.72, 58 - 70 * 0.72);
  cairo_scale(cr, 0.72, 0.72);
  DrawGhost(cr, 2, 4);
  cairo_restore(cr);
}

// Desktop menus show icons on their own backgrounds: the square loses its
// corners, as its neighbours in a menu do.
void DrawDesktopIcon(cairo_t* cr) {
  const double r = 10;
  cairo_new_sub_path(cr);
  cairo_arc(cr, Side - r, r, r, -M_PI / 2, 0);
  cairo_arc(cr, Side - r, Side - r, r, 0, M_PI / 2);
  cairo_arc(cr, r, Side - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_clip(cr);
  DrawIcon(cr);
}

// A launcher's own mask (a circle, a rounded square) cuts into the picture's
// edges: the icon keeps within the middle four fifths, on the night sky.
void DrawMaskableIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, Side, Side);
  Source(cr, Hex(0x000000));
  cairo_fill(cr);
  Sky(cr, 0, 0, Side, Side, 5);
  cairo_translate(cr, Side * 0.1, Side * 0.1);
  cairo_scale(cr, 0.8, 0.8);
  DrawIcon(cr);
}

}  // namespace

Picture Icon() {
  auto pic = std::make_unique<Canvas>(64, 64, Side, Side);
  DrawIcon(pic->cr());
  return pic;
}

void WriteDesktopIcons(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (int pixels : {64, 128, 256, 512}) {
    Canvas canvas(pixels, pixels, Side, Side);
    DrawDesktopIcon(canvas.cr());
    WritePng(canvas, dir + "/" + std::to_string(pixels) + ".png");
  }
  Canvas maskable(512, 512, Side, Side);
  DrawMaskableIcon(maskable.cr());
  WritePng(maskable, dir + "/maskable-512.png");
  const std::string svg = dir + "/scalable.svg";
  cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), Side, Side);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  DrawDesktopIcon(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + svg);
}
