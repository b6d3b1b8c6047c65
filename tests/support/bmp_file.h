#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Writes small BMP files for tests and benchmarks.
namespace testbmp {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 24-bit picture; pixel(x, y) gives red, green, blue for column x and row y
// counted from the top. Negative height stores the rows top first.
template <typename Pixel>
std::vector<uint8_t> Make24(int width, int height, Pixel pixel, bool topDown = false) {
  std::vector<uint8_t> out;
  uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
  uint32_t dataSize = rowBytes * uint32_t(height);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + dataSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(topDown ? -height : height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, dataSize);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int i = 0; i < height; ++i) {
    int y = topDown ? i : height - 1 - i;
    for (int x = 0; x < width; ++x) {
      uint32_t rgb = pixel(x, y);
      out.push_back(uint8_t(rgb));        // blue
      out.push_back(uint8_t(rgb >> 8));   // green
      out.push_back(uint8_t(rgb >> 16));  // red
    }
    for (uint32_t p = uint32_t(width) * 3; p < rowBytes; ++p) out.push_back(0);
  }
  return out;
}

inline std::vector<uint8_t> Solid(int width, int height, uint32_t rgb) {
  return Make24(width, height, [rgb](int, int) { return rgb; });
}

inline void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace testbmp
