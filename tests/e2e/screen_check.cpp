// Helper of the end-to-end test.
//   screen_check loading SHOT.ppm LOADING.bmp
//                                  exits 0 when the screenshot shows the
//                                  loading screen: the loading picture in the
//                                  middle of a black screen.
//   screen_check picture SHOT.ppm X Y W H
//                                  exits 0 when everything outside the
//                                  rectangle (pixels) is black and its inside
//                                  is lit up to each of its edges.
//   screen_check seam SHOT.ppm X Y W H
//                                  exits 0 when no column or row inside the
//                                  rectangle is a thin dark line: darker
//                                  than the pixels two away on both sides
//                                  along most of its length.
//   screen_check make-bmp PATH     writes a loading picture for runs without
//                                  the generated data.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/bmp_file.h"
#include "platform/bmp.h"

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

bool ReadPpm(const char* path, Image& image) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  int maxValue = 0;
  bool ok = std::fscanf(f, "P6 %d %d %d", &image.width, &image.height, &maxValue) == 3 &&
            (maxValue == 255 || maxValue == 65535) && image.width > 0 && image.height > 0 && image.width <= 16384 &&
            image.height <= 16384 && std::fgetc(f) != EOF;
  if (ok) {
    // Samples of 16 bits (big-endian) are cut to their high byte.
    size_t bytes = maxValue == 255 ? 1 : 2;
    std::vector<unsigned char> raw(size_t(image.width) * image.height * 3 * bytes);
    ok = std::fread(raw.data(), 1, raw.size(), f) == raw.size();
    image.rgb.resize(raw.size() / bytes);
    for (size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = raw[i * bytes];
  }
  std::fclose(f);
  return ok;
}

// Mean brightness (0 to 255) of a rectangle given in play-field units.
double Mean(const Image& image, double left, double top, double right, double bottom) {
  double sx = image.width / 800.0, sy = image.height / 600.0;
  int x0 = int(left * sx), x1 = int(right * sx), y0 = int(top * sy), y1 = int(bottom * sy);
  double sum = 0;
  long count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = &image.rgb[(size_t(y) * image.width + x) * 3];
      sum += (p[0] + p[1] + p[2]) / 3.0;
      ++count;
    }
  }
  return count ? sum / count : 0;
}

// Brightness of the loading picture in a grid of cells, sampled where the
// loading screen draws it (250, 100, 300, 400), next to the same cells of the
// screenshot. The two must rise and fall together.
double Correlation(const Image& shot, const BmpImage& picture) {
  constexpr int columns = 6, rows = 8;
  std::vector<double> a, b;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      double left = 250 + 300.0 * c / columns, top = 100 + 400.0 * r / rows;
      double right = left + 300.0 / columns, bottom = top + 400.0 / rows;
      a.push_back(Mean(shot, left + 5, top + 5, right - 5, bottom - 5));
      double sum = 0;
      long count = 0;
      for (uint32_t v = 0; v < picture.height; ++v) {
        double y = 100 + 400.0 * (picture.height - 1 - v + 0.5) / picture.height;  // rows bottom first
        if (y < top + 5 || y >= bottom - 5) continue;
        for (uint32_t u = 0; u < picture.width; ++u) {
          double x = 250 + 300.0 * (u + 0.5) / picture.width;
          if (x < left + 5 || x >= right - 5) continue;
          const uint8_t* p = &picture.rgb[(size_t(v) * picture.width + u) * 3];
          sum += (p[0] + p[1] + p[2]) / 3.0;
          ++count;
        }
      }
      b.push_back(count ? sum / count : 0);
    }
  }
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ma += a[i] / a.size();
    mb += b[i] / b.size();
  }
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    sab += (a[i] - ma) * (b[i] - mb);
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
  }
  // A flat picture has no pattern to follow: any lit flat area will do.
  if (sbb < 1) return saa < 1 ? 1 : 0;
  return saa > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

// Brightest channel over a rectangle of pixels, clipped to the image.
int Brightest(const Image& image, int x0, int y0, int x1, int y1) {
  int most = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x)
      for (int k = 0; k < 3; ++k) most = std::max<int>(most, image.rgb[(size_t(y) * image.width + x) * 3 + k]);
  return most;
}

// Outside the picture black; inside, a band along each edge has something lit.
int CheckPicture(const Image& image, int x, int y, int w, int h) {
  const int W = image.width, H = image.height;
  const int outside = std::max({Brightest(image, 0, 0, x, H), Brightest(image, x + w, 0, W, H),
                                Brightest(image, 0, 0, W, y), Brightest(image, 0, y + h, W, H)});
  const int band = std::max(4, std::min(w, h) / 20);
  const int edges[4] = {Brightest(image, x, y, x + band, y + h), Brightest(image, x + w - band, y, x + w, y + h),
                        Brightest(image, x, y, x + w, y + band), Brightest(image, x, y + h - band, x + w, y + h)};
  std::printf("outside %d, edges %d %d %d %d\n", outside, edges[0], edges[1], edges[2], edges[3]);
  return outside <= 4 && *std::min_element(edges, edges + 4) > 24 ? 0 : 1;
}

int Brightness(const Image& image, int x, int y) {
  const unsigned char* p = &image.rgb[(size_t(y) * image.width + x) * 3];
  return p[0] + p[1] + p[2];
}

// A pixel clearly darker than both of its neighbours two pixels away, which a
// seam of one or two pixels is and a picture's own shapes seldom are.
bool DarkerThanBothSides(int here, int before, int after) {
  return here * 10 < std::min(before, after) * 8 && std::min(before, after) > 24;
}

// Columns, then rows, of the rectangle (its outer three pixels left out) that
// are darker than both sides along more than half their length.
int CheckSeams(const Image& image, int x, int y, int w, int h) {
  int seams = 0;
  for (int column = x + 3; column < x + w - 3; ++column) {
    int dark = 0;
    for (int row = y; row < y + h; ++row)
      dark += DarkerThanBothSides(Brightness(image, column, row), Brightness(image, column - 2, row),
                                  Brightness(image, column + 2, row));
    if (dark * 2 > h) {
      std::printf("a dark line down column %d (%d of %d rows)\n", column - x, dark, h);
      ++seams;
    }
  }
  for (int row = y + 3; row < y + h - 3; ++row) {
    int dark = 0;
    for (int column = x; column < x + w; ++column)
      dark += DarkerThanBothSides(Brightness(image, column, row), Brightness(image, column, row - 2),
                                  Brightness(image, column, row + 2));
    if (dark * 2 > w) {
      std::printf("a dark line along row %d (%d of %d columns)\n", row - y, dark, w);
      ++seams;
    }
  }
  if (seams == 0) std::printf("no seam in %d x %d\n", w, h);
  return seams == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "make-bmp") == 0) {
    testbmp::Write(argv[2], testbmp::Make24(256, 512, [](int x, int y) {
                     return uint32_t(80 + x / 2) << 16 | uint32_t(60 + y / 4) << 8 | 120u;
                   }));
    return std::filesystem::exists(argv[2]) ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "loading") == 0) {
    Image image;
    BmpImage picture;
    if (!ReadPpm(argv[2], image) || !ReadBmp(argv[3], picture)) return 2;
    double lit = Mean(image, 260, 110, 540, 490);
    double left = Mean(image, 0, 0, 230, 540);
    double right = Mean(image, 570, 0, 800, 540);
    double match = Correlation(image, picture);
    std::printf("picture %.1f (match %.2f), left %.1f, right %.1f\n", lit, match, left, right);
    return lit > 10 && match > 0.8 && left < 6 && right < 6 ? 0 : 1;
  }
  if (argc == 7 && std::strcmp(argv[1], "picture") == 0) {
    Image image;
    if (!ReadPpm(argv[2], image)) return 2;
    return CheckPicture(image, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  }
  if (argc == 7 && std::strcmp(argv[1], "seam") == 0) {
    Image image;
    if (!ReadPpm(argv[2], image)) return 2;
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    if (x < 0 || y < 0 || w < 8 || h < 8 || x + w > image.width || y + h > image.height) return 2;
    return CheckSeams(image, x, y, w, h);
  }
  std::fprintf(stderr,
               "usage: screen_check loading SHOT.ppm LOADING.bmp | picture|seam SHOT.ppm X Y W H | make-bmp PATH\n");
  return 2;
}
