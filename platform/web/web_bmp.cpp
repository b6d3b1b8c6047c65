// The browser build has no SDL: BMP pictures are decoded here. The game's own
// pictures are 24-bit; 32-bit and palette pictures of 1, 4 and 8 bits are read
// too, and the 32-bit ones the page makes of its WebP pictures, whose bit
// fields put red first, as the browser's pixels come.
#include <cstring>

#include "platform/bmp.h"
#include "platform/bmp_header.h"

namespace {

uint32_t PaletteEntries(const BmpHeader& header) {
  const uint32_t all = 1u << header.bits;
  return header.colours != 0 && header.colours < all ? header.colours : all;
}

// The rows this decoder reads: uncompressed, or 32-bit bit fields in the
// usual order; a palette that the file holds whole.
bool Decodable(const BmpHeader& header, size_t size) {
  const uint32_t bits = header.bits;
  if (bits == 16) return false;
  if (header.compression != 0 && !(header.compression == 3 && bits == 32)) return false;
  if (bits > 8) return true;
  const uint64_t paletteEnd = 14 + uint64_t(header.infoSize) + uint64_t(PaletteEntries(header)) * header.paletteStride;
  return paletteEnd <= size;
}

// 32-bit bit fields whose red mask is the lowest byte: red, green, blue in
// memory order.
bool RedFirst(const uint8_t* data, size_t size, const BmpHeader& header) {
  const size_t masks = 14 + 40;
  if (header.bits != 32 || header.compression != 3 || header.infoSize < 40 || size < masks + 12) return false;
  return data[masks] == 0xff && data[masks + 1] == 0 && data[masks + 2] == 0 && data[masks + 3] == 0;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, BmpImage& image) {
  image.width = 0;
  image.height = 0;
  image.rgb.clear();
  BmpHeader header;
  if (!ReadBmpHeader(data, size, header) || !Decodable(header, size)) return false;
  const size_t rowBytes = size_t(BmpRowBytes(header.width, header.bits));
  const uint32_t paletteEntries = header.bits <= 8 ? PaletteEntries(header) : 0;
  const uint8_t* palette = data + 14 + header.infoSize;
  const bool redFirst = RedFirst(data, size, header);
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
        if (index >= paletteEntries) {
          target[0] = target[1] = target[2] = 0;
          continue;
        }
        bgr = palette + index * header.paletteStride;
      }
      target[0] = redFirst ? bgr[0] : bgr[2];
      target[1] = bgr[1];
      target[2] = redFirst ? bgr[2] : bgr[0];
    }
  }
  return true;
}
