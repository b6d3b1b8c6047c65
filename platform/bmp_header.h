#pragma once
#include <cstddef>
#include <cstdint>

// What a BMP file's headers say, once they are known to fit the file.
struct BmpHeader {
  uint32_t pixelOffset = 0;
  uint32_t infoSize = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  bool topDown = false;
  uint32_t bits = 0;
  uint32_t compression = 0;
  uint32_t colours = 0;        // palette entries the file names; 0 for all
  uint32_t paletteStride = 4;  // 3 in the oldest header
};

// False unless the headers describe a picture the file really holds: a
// decoder would otherwise allocate whatever the header claims. Uncompressed
// rows or bit fields only (run-length pictures cannot be sized from the
// header); sides from 1 to MaxBmpSide.
bool ReadBmpHeader(const uint8_t* data, size_t size, BmpHeader& header);

// Bytes of one stored row: padded to four.
inline uint64_t BmpRowBytes(uint32_t width, uint32_t bits) { return ((uint64_t(width) * bits + 31) / 32) * 4; }
