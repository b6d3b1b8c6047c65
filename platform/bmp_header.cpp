/*
 * Reads the header fields byte by byte, so neither alignment nor the byte order of the machine
 * matters, and accepts them only when the pixel rows fit into the data. After a false return the
 * header may be partly filled.
 */
#include "platform/bmp_header.h"

#include "platform/bmp.h"

namespace {

uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened first, since shifting 128 or more by 24 would overflow an int.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

bool ReadBmpHeader(const uint8_t* data, size_t size, BmpHeader& header) {
  constexpr size_t fileHeader = 14;
  if (!data || size < fileHeader + 12 || data[0] != 'B' || data[1] != 'M') return false;
  header = BmpHeader{};
  header.pixelOffset = Read32(data + 10);
  header.infoSize = Read32(data + 14);
  if (header.infoSize < 12 || header.infoSize > size - fileHeader) return false;

  int64_t width, height;
  if (header.infoSize == 12) {
    width = int16_t(Read16(data + 18));
    height = int16_t(Read16(data + 20));
    header.bits = Read16(data + 24);
    header.paletteStride = 3;
  } else {
    if (header.infoSize < 40) return false;
    width = int32_t(Read32(data + 18));
    height = int32_t(Read32(data + 22));
    header.bits = Read16(data + 28);
    header.compression = Read32(data + 30);
    header.colours = Read32(data + 46);
  }
  header.topDown = height < 0;
  // In 64 bits even -2147483648 can be negated.
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > MaxBmpSide || height > MaxBmpSide) return false;
  const uint32_t bits = header.bits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (header.compression != 0 && header.compression != 3) return false;
  header.width = uint32_t(width);
  header.height = uint32_t(height);
  // At 3 x 2 pixels of 24 bits, a row takes 12 bytes; with pixelOffset 54 the file needs 78.
  return uint64_t(header.pixelOffset) + BmpRowBytes(header.width, bits) * header.height <= size;
}
