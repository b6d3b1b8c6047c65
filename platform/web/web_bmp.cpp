// The browser build has no SDL: BMP pictures are decoded here. The game's own
// pictures are 24-bit; 32-bit and palette pictures of 1, 4 and 8 bits are read too.
#include <cstring>

#include "platform/bmp.h"
#include "platform/files.h"

namespace {

uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

struct Header {
  uint32_t pixelOffset = 0;
  uint32_t infoSize = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  bool topDown = false;
  uint32_t bits = 0;
  uint32_t paletteEntries = 0;
  uint32_t paletteStride = 4;
};

// The header must describe a picture that the file really holds.
bool ReadHeader(const uint8_t* data, size_t size, Header& header) {
  constexpr size_t fileHeader = 14;
  if (size < fileHeader + 12 || data[0] != 'B' || data[1] != 'M') return false;
  header.pixelOffset = Read32(data + 10);
  header.infoSize = Read32(data + 14);
  if (header.infoSize < 12 || header.infoSize > size - fileHeader) return false;
  int64_t width, height;
  uint32_t compression = 0, colours = 0;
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
    compression = Read32(data + 30);
    colours = Read32(data + 46);
  }
  header.topDown = height < 0;
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > MaxBmpSide || height > MaxBmpSide) return false;
  const uint32_t bits = header.bits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // Uncompressed rows, or 32-bit bit fields in the usual order.
  if (compression != 0 && !(compression == 3 && bits == 32)) return false;
  header.width = uint32_t(width);
  header.height = uint32_t(height);
  if (bits <= 8) {
    header.paletteEntries = colours != 0 && colours < (1u << bits) ? colours : (1u << bits);
    const uint64_t paletteEnd =
        fileHeader + uint64_t(header.infoSize) + uint64_t(header.paletteEntries) * header.paletteStride;
    if (paletteEnd > size) return false;
  }
  const uint64_t rowBytes = ((uint64_t(width) * bits + 31) / 32) * 4;
  return uint64_t(header.pixelOffset) + rowBytes * uint64_t(height) <= size;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, BmpImage& image) {
  image.width = 0;
  image.height = 0;
  image.rgb.clear();
  Header header;
  if (!data || !ReadHeader(data, size, header)) return false;
  const size_t rowBytes = ((size_t(header.width) * header.bits + 31) / 32) * 4;
  const uint8_t* palette = data + 14 + header.infoSize;
  image.width = header.width;
  image.height = header.height;
  image.rgb.resize(size_t(header.width) * header.height * 3);
  for (uint32_t row = 0; row < header.height; ++row) {
    // Output rows run from the bottom of the picture.
    const uint32_t stored = header.topDown ? header.height - 1 - row : row;
    const uint8_t* source = data + header.pixelOffset + stored * rowBytes;
    uint8_t* target = image.rgb.data() + size_t(row) * header.width * 3;
    for (uint32_t x = 0; x < header.width; ++x, target += 3) {
      const uint8_t* bgr;
      if (header.bits == 24) {
        bgr = source + 3 * x;
      } else if (header.bits == 32) {
        bgr = source + 4 * x;
      } else {
        const uint32_t perByte = 8 / header.bits;
        const uint32_t shift = 8 - header.bits * (x % perByte + 1);
        const uint32_t index = (source[x / perByte] >> shift) & ((1u << header.bits) - 1);
        if (index >= header.paletteEntries) {
          target[0] = target[1] = target[2] = 0;
          continue;
        }
        bgr = palette + index * header.paletteStride;
      }
      target[0] = bgr[2];
      target[1] = bgr[1];
      target[2] = bgr[0];
    }
  }
  return true;
}

bool ReadBmp(const char* path, BmpImage& image) {
  image.width = 0;
  image.height = 0;
  image.rgb.clear();
  static std::vector<uint8_t> contents;
  if (!ReadWholeFile(path, contents)) return false;
  return DecodeBmp(contents.data(), contents.size(), image);
}
