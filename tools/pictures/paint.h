#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/language.h"

// Drawing helpers shared by every picture: colours, text, glows, noise.

struct Rgb {
  double r, g, b;
};
constexpr Rgb Hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double k);

void Source(cairo_t* cr, Rgb c, double alpha = 1.0);

// The palette of the moonlit graveyard.
namespace pal {
constexpr Rgb SkyTop = Hex(0x070c1e);
constexpr Rgb SkyLow = Hex(0x1b2d52);
constexpr Rgb Moon = Hex(0xe9f1f4);
constexpr Rgb MoonGlow = Hex(0x9cc0d8);
constexpr Rgb GrassDark = Hex(0x12261f);
constexpr Rgb Grass = Hex(0x1f3d32);
constexpr Rgb GrassLit = Hex(0x3d6b55);
constexpr Rgb Soil = Hex(0x2b2a2a);
constexpr Rgb Stone = Hex(0x717f8e);
constexpr Rgb StoneDark = Hex(0x3b4656);
constexpr Rgb StoneLit = Hex(0xb4c4d2);
constexpr Rgb Moss = Hex(0x4d7550);
constexpr Rgb Wood = Hex(0x4d4239);
constexpr Rgb WoodDark = Hex(0x2c2520);
constexpr Rgb Iron = Hex(0x262b36);
constexpr Rgb IronLit = Hex(0x6d7d96);
constexpr Rgb Habit = Hex(0x1d2238);
constexpr Rgb HabitLit = Hex(0x4b5a86);
constexpr Rgb Wimple = Hex(0xeef3f6);
constexpr Rgb Skin = Hex(0xe2c6b4);
constexpr Rgb Water = Hex(0x7fd2ff);
constexpr Rgb Sheet = Hex(0xe8f2ff);
constexpr Rgb Spirit = Hex(0xa6ffe4);
constexpr Rgb Text = Hex(0xffffff);
}  // namespace pal

// Radial glow: colour at the centre fading to nothing at radius.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha);
// Linear vertical gradient fill of the current path.
void FillVertical(cairo_t* cr, double y0, Rgb c0, double y1, Rgb c1, double alpha = 1.0);

// Pictures are drawn once in Russian and, where they hold text, once more in
// each other shipped language; every text is given in English and
// translated from the catalogues (po/*.po).
void SetPictureLanguage(GameLanguage language);
GameLanguage PictureLanguage();
const char* Tr(const char* english);
// Whether any text has been drawn since the last call.
bool TakeTextDrawn();

enum class Align { Left, Centre, Right };
// Text with its baseline at y; returns the advance width.
double Text(cairo_t* cr, const char* utf8, double x, double y, double size, Align align = Align::Centre,
            bool bold = false, bool serif = true);
// Width of a text at a size.
double TextWidth(cairo_t* cr, const char* utf8, double size, bool bold = false, bool serif = true);
// Text outlined for glow: draws the glyph path into the current path.
void TextPath(cairo_t* cr, const char* utf8, double x, double y, double size, Align align, bool bold, bool serif);

// Deterministic random numbers, so every build writes the same pictures.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t next();
  double uniform(double lo = 0.0, double hi = 1.0);
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// Smooth value noise in about 0..1, period-free.
double Noise(double x, double y, uint32_t seed);
double Fractal(double x, double y, uint32_t seed, int octaves);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
