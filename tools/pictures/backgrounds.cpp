// The two full-screen scenes, each cut into four quarters: the play field's
// moonlit grass inside its low stone wall, and the menu's graveyard with the
// title and the main-menu items.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "gfx/menu_layout.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/scene.h"

namespace {

// Quarter q of the 800 x 600 screen as the screens draw it: the left
// quarters are 401 wide and the upper ones 301 high, so they overlap by one.
struct Quarter {
  double x, y, w, h;
};
Quarter QuarterOf(int q) {
  static const Quarter quarters[4] = {{0, 0, 401, 301}, {400, 0, 400, 301}, {0, 300, 401, 300}, {400, 300, 400, 300}};
  return quarters[q];
}

// A canvas showing quarter q of a scene drawn in screen units.
Picture QuarterCanvas(int q, int pw, int ph) {
  Quarter r = QuarterOf(q);
  auto pic = std::make_unique<Canvas>(pw, ph, r.w, r.h);
  cairo_translate(pic->cr(), -r.x, -r.y);
  return pic;
}

// Fills the canvas pixel by pixel with colour(u, v) at screen point (u, v).
void PixelFill(Canvas& c, double ox, double oy, const std::function<Rgb(double, double)>& colour) {
  cairo_surface_flush(c.surface());
  unsigned char* data = cairo_image_surface_get_data(c.surface());
  int stride = cairo_image_surface_get_stride(c.surface());
  for (int py = 0; py < c.pixelsH(); ++py) {
    auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
    double v = oy + (py + 0.5) * c.unitsH() / c.pixelsH();
    for (int px = 0; px < c.pixelsW(); ++px) {
      double u = ox + (px + 0.5) * c.unitsW() / c.pixelsW();
      Rgb k = colour(u, v);
      auto byte = [](double x) { return static_cast<uint32_t>(std::clamp(x, 0.0, 1.0) * 255 + 0.5); };
      row[px] = 0xff000000u | byte(k.r) << 16 | byte(k.g) << 8 | byte(k.b);
    }
  }
  cairo_surface_mark_dirty(c.surface());
}

// ---------------------------------------------------------------- the field

Rgb GroundColour(double u, double v) {
  double n = Fractal(u / 55, v / 55, 3, 4);
  double fine = Noise(u / 9.0, v / 7.0, 8);
  double patch = Fractal(u / 130 + 7, v / 130, 5, 3);
  Rgb base = Mix(pal::GrassDark, pal::Grass, std::clamp(n * 1.6 - 0.3, 0.0, 1.0));
  // Worn earth where the grass thins.
  if (patch > 0.62) base = Mix(base, Hex(0x2c2e2a), std::min(1.0, (patch - 0.62) * 4));
  base = Mix(base, pal::GrassLit, fine * 0.12);
  // Moonlight falls from the upper left; the edges sink into the dark.
  double moon = std::exp(-((u - 260) * (u - 260) + (v - 160) * (v - 160)) / (2 * 330.0 * 330.0));
  double edge = std::min({u, 800 - u, v, 600 - v}) / 90;
  double k = (0.75 + 0.4 * moon) * (0.78 + 0.22 * std::min(1.0, edge));
  return Scale(base, k);
}

void GrassBlades(cairo_t* cr) {
  Random rnd(404);
  // Tufts of blades fanning out, rather than lone strokes.
  cairo_set_line_width(cr, 0.6);
  for (int i = 0; i < 2600; ++i) {
    double x = rnd.uniform(0, 800), y = rnd.uniform(0, 600);
    double lush = Fractal(x / 70, y / 70, 3, 3);
    if (rnd.uniform(0, 1) > lush * 1.5) continue;
    Rgb c = Mix(Hex(0x15291f), Hex(0x3f6b52), rnd.uniform(0, 1));
    Source(cr, c, rnd.uniform(0.3, 0.6));
    for (int b = 0; b < 4; ++b) {
      double len = rnd.uniform(2, 4.5), lean = rnd.uniform(-2.2, 2.2);
      cairo_move_to(cr, x + b * 0.5, y);
      cairo_curve_to(cr, x + b * 0.5 + lean * 0.3, y - len * 0.6, x + lean * 0.8, y - len * 0.9, x + lean, y - len);
    }
    cairo_stroke(cr);
  }
  // Fallen leaves and pebbles.
  for (int i = 0; i < 420; ++i) {
    double x = rnd.uniform(20, 780), y = rnd.uniform(20, 580);
    if (rnd.below(3) == 0) {
      Source(cr, Mix(Hex(0x5a4a3a), Hex(0x8a7040), rnd.uniform(0, 1)), 0.6);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rnd.uniform(0, M_PI));
      Ellipse(cr, 0, 0, 1.6, 0.8);
      cairo_fill(cr);
      cairo_restore(cr);
    } else {
      Source(cr, Mix(Hex(0x4a5260), Hex(0x9aa4b2), rnd.uniform(0, 1)), 0.55);
      Ellipse(cr, x, y, rnd.uniform(0.5, 1.2), rnd.uniform(0.4, 0.9));
      cairo_fill(cr);
    }
  }
}

// The low wall of field stones that closes the field on every side.
void BorderWall(cairo_t* cr) {
  Random rnd(77);
  auto stones = [&](double x0, double y0, double x1, double y1) {
    bool across = x1 - x0 > y1 - y0;
    double pos = across ? x0 : y0, end = across ? x1 : y1;
    while (pos < end) {
      double len = rnd.uniform(9, 17);
      for (int row = 0; row < 2; ++row) {
        double off = row * rnd.uniform(3, 7);
        double a = pos + off, b = std::min(end, pos + off + len);
        double t0 = (across ? y0 : x0) + row * 10;
        double sx = across ? a : t0, sy = across ? t0 : a;
        double sw = across ? b - a : 10, sh = across ? 10 : b - a;
        if (sw <= 1 || sh <= 1) continue;
        RoundedRect(cr, sx + 0.5, sy + 0.5, sw - 1, sh - 1, 2.5);
        Rgb lit = Mix(Hex(0x4a5464), Hex(0x76808f), rnd.uniform(0, 1));
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(sx, sy, sx + sw, sy + sh);
        cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lit.r * 0.45, lit.g * 0.45, lit.b * 0.5);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_append_path(cr, path);
        Source(cr, Hex(0x12161c), 0.9);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        cairo_path_destroy(path);
        if (rnd.below(3) == 0) {
          Source(cr, pal::Moss, 0.55);
          Ellipse(cr, sx + rnd.uniform(2, sw - 2), sy + rnd.uniform(2, sh - 2), 2.5, 1.5);
          cairo_fill(cr);
        }
      }
      pos += len;
    }
  };
  // The wall casts a soft shadow onto the grass inside.
  for (int i = 0; i < 6; ++i) {
    Source(cr, Hex(0x000000), 0.08);
    cairo_rectangle(cr, 20 + i, 20 + i, 760 - 2 * i, 560 - 2 * i);
    cairo_rectangle(cr, 800, 0, -800, 600);
    cairo_fill(cr);
  }
  stones(0, 0, 800, 20);
  stones(0, 580, 800, 600);
  stones(0, 20, 20, 580);
  stones(780, 20, 800, 580);
}

// ---------------------------------------------------------------- the menu scene

// The near layer of the top-left quarter: the decorative ghosts rise behind it.
void MenuForeground(cairo_t* cr) {
  const Rgb near = Hex(0x060b0c);
  // Ruined chapel wall with a pointed window on the left.
  cairo_move_to(cr, -2, 301);
  cairo_line_to(cr, -2, 70);
  cairo_line_to(cr, 30, 58);
  cairo_line_to(cr, 44, 84);
  cairo_line_to(cr, 62, 70);
  cairo_line_to(cr, 78, 112);
  cairo_line_to(cr, 96, 150);
  cairo_line_to(cr, 110, 196);
  cairo_line_to(cr, 118, 301);
  cairo_close_path(cr);
  cairo_move_to(cr, 22, 200);
  cairo_line_to(cr, 22, 146);
  cairo_curve_to(cr, 22, 120, 36, 104, 44, 98);
  cairo_curve_to(cr, 52, 104, 66, 120, 66, 146);
  cairo_line_to(cr, 66, 200);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Source(cr, near);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Moonlit edges of the broken stones.
  Source(cr, Hex(0x5e7590), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, -2, 70);
  cairo_line_to(cr, 30, 58);
  cairo_line_to(cr, 44, 84);
  cairo_line_to(cr, 62, 70);
  cairo_line_to(cr, 78, 112);
  cairo_stroke(cr);
  // Mullion of the window.
  Source(cr, near);
  cairo_rectangle(cr, 42, 100, 4, 100);
  cairo_fill(cr);
  // A gnarled tree reaching over the yard.
  BareTree(cr, 300, 301, 250, 88, near, -0.25);
  // Row of crosses and headstones along the bottom.
  for (int i = 0; i < 7; ++i) {
    double x = 120 + i * 44 + (i % 2) * 9;
    double base = 292 + (i % 3) * 4;
    GraveSilhouette(cr, x, base, 34 + (i * 11) % 18, i + 1, near);
  }
  cairo_rectangle(cr, -2, 288, 404, 14);
  Source(cr, near);
  cairo_fill(cr);
}

// The browser's menu has no exit: the page is closed like any other.
bool ExitShown = true;

int MainItemsShown() { return ExitShown ? 4 : 3; }

// The plaque ends as far below the last item as it begins above the first.
double PlaqueBottom() {
  return ExitShown ? MainPlaque.bottom : MainOptionsItem.bottom + (MainPlaque.bottom - MainExitItem.bottom);
}

// The title's baseline, high enough to leave the plaque's top clear.
constexpr double TitleBase = 228;

// The dark outline round a main-menu item's words.
constexpr double ItemOutline = 4;

void MenuItem(cairo_t* cr, const char* text, const MenuPlace& place, double size) {
  // A light item on the dark plaque; the highlight glows behind it.
  const double x = CentreX(place);
  const double base = CentreY(place) + size * 0.35;
  Source(cr, Hex(0x000000), 0.6);
  TextPath(cr, text, x, base, size, Align::Centre, true, true);
  cairo_set_line_width(cr, ItemOutline);
  cairo_stroke(cr);
  Source(cr, Hex(0xe8eef8));
  Text(cr, text, x, base, size, Align::Centre, true, true);
}

// The main menu's items in one size: 26, or less where the longest word
// (with its outline) would come closer than the margin to the plaque's sides.
void MainMenuItems(cairo_t* cr) {
  const char* texts[4] = {Tr("Custom levels"), Tr("Game"), Tr("Options"), Tr("Exit")};
  const MenuPlace* places[4] = {&MainCustomItem, &MainGameItem, &MainOptionsItem, &MainExitItem};
  const double room = MainPlaque.right - MainPlaque.left - 2 * MainPlaqueMargin - ItemOutline;
  double size = 26;
  for (const char* text : texts) size = std::min(size, 26 * room / TextWidth(cr, text, 26, true, true));
  for (int i = 0; i < MainItemsShown(); ++i) MenuItem(cr, texts[i], *places[i], size);
}

void MenuScene(cairo_t* cr) {
  Sky(cr, 0, 0, 800, 600, 21);
  Moon(cr, 640, 96, 42);
  // Distant hills and the church on the far hill.
  Hill(cr, 0, 800, 330, 600, 22, 31, Hex(0x16273a), Hex(0x0d1822));
  Church(cr, 215, 334, 110, Hex(0x0c1522));
  Mist(cr, 0, 310, 800, 60, 44, 0.25);
  // The title.
  const char* title = Tr("Holy Water");
  for (int i = 4; i >= 1; --i) {
    TextPath(cr, title, 590, TitleBase, 48, Align::Centre, true, true);
    Source(cr, Hex(0x7fc8ff), 0.07);
    cairo_set_line_width(cr, i * 5.0);
    cairo_stroke(cr);
  }
  TextPath(cr, title, 590, TitleBase, 48, Align::Centre, true, true);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, TitleBase - 40, 0, TitleBase + 2);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.98, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.75, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Source(cr, Hex(0xa9c4e0));
  Text(cr, Tr("a night in the old graveyard"), 590, TitleBase + 32, 19, Align::Centre, false, true);
  // The graveyard hill in front.
  Hill(cr, -10, 810, 400, 600, 14, 52, Hex(0x1c3a31), Hex(0x0a1512));
  for (int i = 0; i < 9; ++i) {
    double x = 30 + i * 64 + (i % 3) * 11;
    if (x > 560) break;
    GraveSilhouette(cr, x, 420 + (i % 2) * 12, 30 + (i * 7) % 16, i, Hex(0x0b1714));
  }
  BareTree(cr, 470, 462, 150, 12, Hex(0x070d0c), 0.2);
  Mist(cr, 0, 440, 800, 50, 45, 0.22);
  // The sister with her flask, standing watch on the path.
  Ellipse(cr, 250, 572, 34, 8);
  Source(cr, Hex(0x1b2421), 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, 150, 600);
  cairo_curve_to(cr, 220, 560, 300, 540, 380, 470);
  cairo_line_to(cr, 410, 470);
  cairo_curve_to(cr, 340, 545, 300, 575, 260, 600);
  cairo_close_path(cr);
  Source(cr, Hex(0x3b4048), 0.5);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 250 - 50 * 2.2, 574 - 70 * 2.2);
  cairo_scale(cr, 2.2, 2.2);
  DrawPlayer(cr, 2, 4);
  cairo_restore(cr);
  Glow(cr, 274, 440, 40, pal::Water, 0.18);
  // The plaque of the main-menu items at the right.
  RoundedRect(cr, MainPlaque.left, MainPlaque.top, MainPlaque.right - MainPlaque.left, PlaqueBottom() - MainPlaque.top,
              10);
  Source(cr, Hex(0x05080e), 0.72);
  cairo_fill_preserve(cr);
  Source(cr, Hex(0x7d90aa), 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  MainMenuItems(cr);
  // Rules between the items.
  Source(cr, Hex(0x7d90aa), 0.5);
  cairo_set_line_width(cr, 0.8);
  const MenuPlace* rules[3] = {&MainGameItem, &MainOptionsItem, &MainExitItem};
  for (int i = 0; i + 1 < MainItemsShown(); ++i) {
    const MenuPlace& item = *rules[i];
    cairo_move_to(cr, 640, item.top);
    cairo_line_to(cr, 760, item.top);
  }
  cairo_stroke(cr);
  MenuForeground(cr);
}

}  // namespace

Picture FieldQuarter(int q) {
  auto pic = QuarterCanvas(q, 1024, 512);
  Quarter r = QuarterOf(q);
  PixelFill(*pic, r.x, r.y, GroundColour);
  GrassBlades(pic->cr());
  Mist(pic->cr(), 40, 440, 720, 120, 12, 0.07);
  BorderWall(pic->cr());
  return pic;
}

void ShowMenuExit(bool shown) { ExitShown = shown; }

Picture MenuQuarter(int q) {
  auto pic = QuarterCanvas(q, 1024, 512);
  pic->fill(0, 0, 0);
  MenuScene(pic->cr());
  return pic;
}

Picture MenuForegroundPicture() {
  // Alpha pictures fit the 512 x 512 staging buffer.
  auto pic = QuarterCanvas(0, 512, 512);
  MenuForeground(pic->cr());
  return pic;
}
