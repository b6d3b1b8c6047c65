#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A picture being drawn: a cairo ARGB32 surface of power-of-two size whose
// drawing space is the size the game shows the picture at (a sprite is drawn
// in a 100 x 100 space whatever its bitmap size), so every picture is drawn
// in the units of the 800 x 600 play field.
class Canvas {
 public:
  Canvas(int pixelsW, int pixelsH, double unitsW, double unitsH);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int pixelsW() const { return pw_; }
  int pixelsH() const { return ph_; }
  double unitsW() const { return uw_; }
  double unitsH() const { return uh_; }

  // Fills the whole picture with an opaque colour.
  void fill(double r, double g, double b);
  // Multiplies every pixel (colour and alpha) by a factor, for fading.
  void fade(double factor);
  // Replaces the alpha of every pixel with that of a picture of the same
  // size, leaving the colour as it is.
  void takeAlpha(const Canvas& other);
  // Turns this picture, a thin haze, into sparse specks wherever the picture
  // it will lie on is clear: each pixel either keeps an alpha just under the
  // unblended alpha test or rises to `speck`, as threshold(x, y) in [0, 1)
  // decides, so that on average it keeps the alpha it was drawn with.
  // Blended, the haze reads as grainy smoke; unblended, the alpha test lets
  // only the specks through instead of the haze as one solid shape.
  void scatter(const Canvas& under, int speck, const std::function<double(int, int)>& threshold);

 private:
  // Calls visit(pixel, otherPixel, x, y) for every pixel of this canvas and
  // the one at the same place of another canvas of the same size.
  void eachPixelWith(const Canvas& other, const char* what,
                     const std::function<void(uint32_t&, uint32_t, int, int)>& visit);

  int pw_, ph_;
  double uw_, uh_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Bakes the soft glows of a picture as pure light: draw(true) draws it with
// its glows, draw(false) without, and the result keeps the colour of the first
// and the alpha of the second. Blended, a glow then brightens what lies below
// without darkening it; drawn unblended, the alpha test drops it instead of
// showing its dark premultiplied colour as a disc around the shape.
template <typename Draw>
std::unique_ptr<Canvas> WithLight(Draw draw) {
  std::unique_ptr<Canvas> lit = draw(true);
  std::unique_ptr<Canvas> shape = draw(false);
  lit->takeAlpha(*shape);
  return lit;
}

// Writes the colour bitmap (premultiplied colour, black where transparent)
// and, when alphaPath is not empty, the alpha bitmap as grey. Paths use the
// game's backslashes below the Data folder; dataDir replaces "Data".
void WritePicture(const Canvas& canvas, const std::string& dataDir, const std::string& colourPath,
                  const std::string& alphaPath);
// A digest of the alpha channel, to check that pictures sharing one alpha
// bitmap agree on it.
uint64_t AlphaDigest(const Canvas& canvas);
// A digest of every pixel, colour and alpha, to tell two drawings apart.
uint64_t PixelDigest(const Canvas& canvas);
// Writes the picture as a PNG (for the desktop icon).
void WritePng(const Canvas& canvas, const std::string& path);
// "Data\Menu\x.bmp" below dataDir, as a path of this system; creates folders.
std::string OutputPath(const std::string& dataDir, const std::string& gamePath);
