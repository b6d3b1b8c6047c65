// The creatures and the heroine as players with the common red-green colour
// deficiencies see them: each picture's colour through a protanopia and a
// deuteranopia simulation (Machado, Oliveira and Fernandes 2009, full
// severity, in linear light), compared pair by pair in CIE Lab. A pair whose
// colours come out alike must be told apart by its outline: the pictures
// stand in the same place of the same square, so their shapes are compared
// as drawn, or else be one the shape marks set apart (the option that draws a
// gold diamond over every phantom). The table printed is the one
// docs/departures.md reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bmp.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  const char* name;
  const char* colour;  // under Data/, with its alpha partner beside it
  const char* alpha;
};

const Picture Pictures[] = {
    {"ghost", "Ghost/Down/col0003.bmp", "Ghost/Down/alp0003.bmp"},
    {"horror", "Horror/Down/col0003.bmp", "Horror/Down/alp0003.bmp"},
    {"phantom", "Phantom/col0000.bmp", "Phantom/alp0000.bmp"},
    {"soul", "Soul/Down/col0000.bmp", "Soul/Down/alp0000.bmp"},
    {"dog", "Dog/Down/col0000.bmp", "Dog/Down/alp0000.bmp"},
    {"heroine", "StMother/Down/col0000.bmp", "StMother/Down/alp0000.bmp"},
};
constexpr size_t Count = std::size(Pictures);

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

const Matrix Normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// Colours closer than this (CIE 1976 difference) are taken for one on a
// small moving figure; outlines sharing more than this of their area, for one.
constexpr double AlikeColour = 12;
constexpr double AlikeShape = 0.6;
// The pairs the shape marks tell apart.
const char* const Marked[] = {"phantom/heroine"};

bool IsMarked(const std::string& pair) {
  return std::find(std::begin(Marked), std::end(Marked), pair) != std::end(Marked);
}

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

struct Seen {
  Rgb linear{};               // the mean colour where the picture covers, in linear light
  std::vector<bool> covered;  // alpha at least half, row by row
  bool read = false;
};

Seen Read(const Picture& picture) {
  Seen seen;
  BmpImage colour;
  BmpImage alpha;
  const fs::path data = fs::path(ZEZAD_BINARY_DIR) / "Data";
  if (!ReadBmp((data / picture.colour).c_str(), colour) || !ReadBmp((data / picture.alpha).c_str(), alpha) ||
      colour.width != alpha.width || colour.height != alpha.height)
    return seen;
  double weight = 0;
  for (size_t i = 0; i < size_t(colour.width) * colour.height; ++i) {
    const double a = alpha.rgb[3 * i] / 255.0;
    seen.covered.push_back(a >= 0.5);
    weight += a;
    // The colour is stored multiplied by its alpha.
    for (int c = 0; c < 3; ++c) seen.linear[size_t(c)] += Linear(colour.rgb[3 * i + size_t(c)] / 255.0);
  }
  for (double& c : seen.linear) c = weight > 0 ? c / weight : 0;
  seen.read = true;
  return seen;
}

Rgb Lab(const Rgb& rgb, const Matrix& vision) {
  Rgb sim{};
  for (size_t r = 0; r < 3; ++r)
    for (size_t c = 0; c < 3; ++c) sim[r] += vision[r][c] * rgb[c];
  for (double& v : sim) v = std::clamp(v, 0.0, 1.0);
  const double x = (0.4124 * sim[0] + 0.3576 * sim[1] + 0.1805 * sim[2]) / 0.95047;
  const double y = 0.2126 * sim[0] + 0.7152 * sim[1] + 0.0722 * sim[2];
  const double z = (0.0193 * sim[0] + 0.1192 * sim[1] + 0.9505 * sim[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const Rgb& a, const Rgb& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The share of the two outlines' area that both cover.
double SharedOutline(const Seen& a, const Seen& b) {
  size_t both = 0;
  size_t either = 0;
  for (size_t i = 0; i < a.covered.size() && i < b.covered.size(); ++i) {
    both += a.covered[i] && b.covered[i];
    either += a.covered[i] || b.covered[i];
  }
  return either == 0 ? 1 : double(both) / double(either);
}

TEST(ColourVision, CreaturesAlikeInColourDifferInOutline) {
  std::vector<Seen> seen;
  for (const Picture& picture : Pictures) {
    seen.push_back(Read(picture));
    if (!seen.back().read) GTEST_SKIP() << "the pictures are not built: " << picture.colour;
  }
  const struct {
    const char* name;
    const Matrix& matrix;
  } visions[] = {{"normal", Normal}, {"protanopia", Protanopia}, {"deuteranopia", Deuteranopia}};
  std::printf("%-18s %8s %8s %8s %8s\n", "pair", "normal", "protan", "deutan", "outline");
  for (size_t i = 0; i < Count; ++i) {
    for (size_t j = i + 1; j < Count; ++j) {
      const std::string pair = std::string(Pictures[i].name) + "/" + Pictures[j].name;
      const double shared = SharedOutline(seen[i], seen[j]);
      std::printf("%-18s", pair.c_str());
      for (const auto& vision : visions) {
        const double difference = Difference(Lab(seen[i].linear, vision.matrix), Lab(seen[j].linear, vision.matrix));
        std::printf(" %8.1f", difference);
        if (difference < AlikeColour && !IsMarked(pair)) {
          EXPECT_LT(shared, AlikeShape) << pair << " look alike in colour with " << vision.name
                                        << " and share their outline: mark them by shape";
        }
      }
      std::printf(" %7.0f%%\n", 100 * shared);
    }
  }
}

}  // namespace
