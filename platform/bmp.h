#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A picture read from a BMP file: 3 bytes a pixel in the order red, green,
// blue, rows without padding, the bottom row first (as the file stores them).
struct BmpImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgb;
};

// Larger sides are refused before anything is allocated.
constexpr uint32_t MaxBmpSide = 8192;

// False when the file is missing, is not a BMP, or its header does not match
// the file (a size that the file cannot hold, a side of 0 or above MaxBmpSide).
bool ReadBmp(const char* path, BmpImage& image);

// ReadBmp keeps the memory of the last file it read for the next one: the
// asset loading reads hundreds in a row. The loading gives it back at its end.
void ReleaseBmpReadBuffer();
size_t BmpReadBufferBytes();

// The same from a file already in memory.
bool DecodeBmp(const uint8_t* data, size_t size, BmpImage& image);
