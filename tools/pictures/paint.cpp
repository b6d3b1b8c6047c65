/*
 * Wraps cairo for the picture code: colour sources, gradient fills, text, seeded random numbers
 * and noise, and two closed shapes. Text drawing picks the font, measures the string for
 * alignment, then shows it or adds its outline to the path. Two file-level values are shared
 * between calls: the language that Tr reads, and a flag raised by text drawing and cleared when it
 * is read. Shapes and text outlines are left in the current path for the caller to fill or stroke.
 */
#include "tools/pictures/paint.h"

#include <cmath>

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

void Source(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The current path is not part of what cairo_save keeps, so call this with no path pending: an
// unfinished one would be filled with the glow and lost.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, alpha * 0.12);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

// Uses up the current path and leaves the gradient as the source. The context holds its own
// reference, so the pattern can be released here. Beyond y0 and y1 the end colours continue.
void FillVertical(cairo_t* cr, double y0, Rgb c0, double y1, Rgb c1, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {

GameLanguage CurrentLanguage = GameLanguage::Russian;
// Raised by Text and TextPath but not by TextWidth, so measuring alone does not count as drawing.
bool TextDrawn = false;

void SelectFont(cairo_t* cr, double size, bool bold, bool serif) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// The font must be selected first. An advance of 40 centred on x = 100 starts at 80, and
// right-aligned at 60.
double StartX(cairo_t* cr, const char* utf8, double x, Align align, double* width) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  *width = ext.x_advance;
  if (align == Align::Centre) return x - ext.x_advance / 2;
  if (align == Align::Right) return x - ext.x_advance;
  return x;
}

}  // namespace

void SetPictureLanguage(GameLanguage language) { CurrentLanguage = language; }
GameLanguage PictureLanguage() { return CurrentLanguage; }
const char* Tr(const char* english) { return TranslatedIn(CurrentLanguage, english); }
bool TakeTextDrawn() {
  const bool drawn = TextDrawn;
  TextDrawn = false;
  return drawn;
}

double TextWidth(cairo_t* cr, const char* utf8, double size, bool bold, bool serif) {
  SelectFont(cr, size, bold, serif);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  return ext.x_advance;
}

void TextPath(cairo_t* cr, const char* utf8, double x, double y, double size, Align align, bool bold, bool serif) {
  TextDrawn = true;
  SelectFont(cr, size, bold, serif);
  double width;
  cairo_move_to(cr, StartX(cr, utf8, x, align, &width), y);
  cairo_text_path(cr, utf8);
}

double Text(cairo_t* cr, const char* utf8, double x, double y, double size, Align align, bool bold, bool serif) {
  TextDrawn = true;
  SelectFont(cr, size, bold, serif);
  double width;
  cairo_move_to(cr, StartX(cr, utf8, x, align, &width), y);
  cairo_show_text(cr, utf8);
  return width;
}

// An xorshift step. The multiplication scrambles just the returned value, and a state of zero
// would stay zero.
uint64_t Random::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, giving a fraction
// below 1.
double Random::uniform(double lo, double hi) {
  return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

namespace {

// Hashes a grid point to a value from 0 to 1. Unsigned arithmetic makes overflow and negative
// coordinates wrap predictably.
double Lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777215.0;
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Noise(double x, double y, uint32_t seed) {
  // Floor, not truncation, keeps cells even below zero: x = -0.25 lies in cell -1 at fraction
  // 0.75.
  double fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = Smooth(x - fx), ty = Smooth(y - fy);
  double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double Fractal(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(x, y, seed + o * 101) * amp;
    total += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // Dividing by the summed weights (0.875 for three octaves) keeps Noise's range. At least one
  // octave is needed.
  return sum / total;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  // The path keeps its shape after the restore, so a later stroke has an even line width.
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}
