/*
 * Canvas drawings go through cairo in the caller's units, while the pixel edits and the writers
 * work straight on the surface memory. There each pixel is one 32-bit word with alpha in the top
 * byte and colour premultiplied below it. Direct access is preceded by a flush, and edits are
 * followed by a mark-dirty call, so that cairo's view and the memory agree. Finished canvases
 * leave as a pair of 24-bit bitmaps or a PNG, or are reduced to a digest for comparison.
 */
#include "tools/pictures/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

Canvas::Canvas(int pixelsW, int pixelsH, double unitsW, double unitsH)
    : pw_(pixelsW), ph_(pixelsH), uw_(unitsW), uh_(unitsH) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw_, ph_);
  cr_ = cairo_create(surface_);
  // Set before any drawing, so callers' coordinates are units: 128 pixels over 100 units gives
  // 1.28 pixels per unit.
  cairo_scale(cr_, pw_ / uw_, ph_ / uh_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::fill(double r, double g, double b) {
  // Save and restore keep the caller's transform and source colour; the paint covers whatever the
  // current clip allows.
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_source_rgb(cr_, r, g, b);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::fade(double factor) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  // Fixed point with 256 as one: 0.5 becomes 128 and turns a byte of 255 into 127, while 1 leaves
  // bytes unchanged. The factor must stay within 0 to 1, since a larger product would spill into
  // the neighbouring channel.
  int scale = static_cast<int>(factor * 256 + 0.5);
  for (int y = 0; y < ph_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < pw_; ++x) {
      uint32_t p = row[x];
      uint32_t out = 0;
      for (int s = 0; s < 32; s += 8) out |= (((p >> s) & 255) * scale >> 8) << s;
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::eachPixelWith(const Canvas& other, const char* what,
                           const std::function<void(uint32_t&, uint32_t, int, int)>& visit) {
  // Thrown before a pixel is touched; `what` becomes the exception's message.
  if (other.pw_ != pw_ || other.ph_ != ph_) throw std::logic_error(what);
  cairo_surface_flush(surface_);
  cairo_surface_flush(other.surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const unsigned char* from = cairo_image_surface_get_data(other.surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  int fromStride = cairo_image_surface_get_stride(other.surface_);
  for (int y = 0; y < ph_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    const auto* fromRow = reinterpret_cast<const uint32_t*>(from + y * fromStride);
    for (int x = 0; x < pw_; ++x) visit(row[x], fromRow[x], x, y);
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::takeAlpha(const Canvas& other) {
  // Colour may end up larger than alpha, which premultiplied drawing alone would not give:
  // 0x80402010 with a clear partner becomes 0x00402010, pure added light.
  eachPixelWith(other, "alpha from a picture of another size",
                [](uint32_t& pixel, uint32_t from, int, int) { pixel = (pixel & 0x00ffffffu) | (from & 0xff000000u); });
}

void Canvas::scatter(const Canvas& under, int speck, const std::function<double(int, int)>& threshold) {
  // The game's alpha test passes 0.05 and above: 12 of 255 stays hidden.
  constexpr uint32_t hidden = 12;
  eachPixelWith(under, "specks over a picture of another size", [&](uint32_t& p, uint32_t below, int x, int y) {
    uint32_t a = p >> 24;
    // Leaves pixels that are already hidden, already as strong as a speck, or covered by the
    // picture below. What passes has hidden < a < speck, so neither division further down can be
    // by zero.
    if (a <= hidden || static_cast<int>(a) >= speck || (below >> 24) > hidden) return;
    // The share of specks that preserves the mean alpha. With speck 112 and alpha 37 it is 25 /
    // 100, and a quarter at 112 plus three quarters at 12 averages 37 again.
    double share = static_cast<double>(a - hidden) / (speck - hidden);
    uint32_t to = threshold(x, y) < share ? static_cast<uint32_t>(speck) : hidden;
    // Colour is premultiplied: it scales with the alpha.
    uint32_t out = to << 24;
    // The cap keeps a channel from exceeding the new alpha, even where the old colour was brighter
    // than its alpha.
    for (int s = 0; s < 24; s += 8) out |= std::min<uint32_t>(((p >> s) & 255) * to / a, to) << s;
    p = out;
  });
}

std::string OutputPath(const std::string& dataDir, const std::string& gamePath) {
  std::string rest = gamePath;
  const std::string prefix = "Data\\";
  // Only a leading prefix is dropped; a path without it is kept whole below dataDir.
  if (rest.compare(0, prefix.size(), prefix) == 0) rest = rest.substr(prefix.size());
  for (char& c : rest)
    if (c == '\\') c = '/';
  std::filesystem::path path = std::filesystem::path(dataDir) / rest;
  std::filesystem::create_directories(path.parent_path());
  return path.string();
}

namespace {

void Put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(v & 255);
  out.push_back((v >> 8) & 255);
}
void Put32(std::vector<unsigned char>& out, uint32_t v) {
  // Low half first, making the little-endian order that BMP fields use.
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// 24-bit BMP, bottom row first. pick(x, y) gives blue, green, red of a pixel.
template <typename Pick>
void WriteBmp(const std::string& path, int w, int h, Pick pick) {
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored as 16.
  int rowBytes = (w * 3 + 3) & ~3;
  uint32_t imageBytes = static_cast<uint32_t>(rowBytes) * h;
  std::vector<unsigned char> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  // 54 bytes of headers, 14 for the file and 40 for the image, precede the pixels.
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, w);
  // A positive height declares the rows bottom-up, which the loop below must match.
  Put32(out, h);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < w; ++x) {
      unsigned char bgr[3];
      pick(x, y, bgr);
      out.insert(out.end(), bgr, bgr + 3);
    }
    out.resize(start + rowBytes, 0);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  size_t written = std::fwrite(out.data(), 1, out.size(), f);
  // The close comes first in the test, so the file is closed even after a short write, and errors
  // from flushing the last buffer are caught.
  if (std::fclose(f) != 0 || written != out.size()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WritePicture(const Canvas& canvas, const std::string& dataDir, const std::string& colourPath,
                  const std::string& alphaPath) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  int stride = cairo_image_surface_get_stride(canvas.surface());
  auto pixel = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x); };
  // Cairo keeps colour premultiplied by alpha, which is what the game blends.
  WriteBmp(OutputPath(dataDir, colourPath), canvas.pixelsW(), canvas.pixelsH(), [&](int x, int y, unsigned char* bgr) {
    uint32_t p = pixel(x, y);
    bgr[0] = p & 255;
    bgr[1] = (p >> 8) & 255;
    bgr[2] = (p >> 16) & 255;
  });
  // With one path for both, the grey bitmap would overwrite the colour just written.
  if (alphaPath.empty() || alphaPath == colourPath) return;
  WriteBmp(OutputPath(dataDir, alphaPath), canvas.pixelsW(), canvas.pixelsH(), [&](int x, int y, unsigned char* bgr) {
    unsigned char a = pixel(x, y) >> 24;
    bgr[0] = bgr[1] = bgr[2] = a;
  });
}

namespace {

// Multiplying after each xor makes the result depend on pixel order. A shift of 24 leaves only the
// alpha byte of each word; 0 keeps the whole pixel.
uint64_t Digest(const Canvas& canvas, int shift) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  int stride = cairo_image_surface_get_stride(canvas.surface());
  uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < canvas.pixelsH(); ++y)
    for (int x = 0; x < canvas.pixelsW(); ++x) {
      h ^= *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x) >> shift;
      h *= 1099511628211ull;
    }
  return h;
}

}  // namespace

uint64_t AlphaDigest(const Canvas& canvas) { return Digest(canvas, 24); }
uint64_t PixelDigest(const Canvas& canvas) { return Digest(canvas, 0); }

void WritePng(const Canvas& canvas, const std::string& path) {
  cairo_surface_flush(canvas.surface());
  if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}
