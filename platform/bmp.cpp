#include "platform/bmp.h"

#include <SDL.h>

#include <cstring>

#include "platform/files.h"

namespace {

uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// The header must describe a picture that the file really holds; the decoder
// would otherwise allocate whatever the header claims.
bool HeaderFitsFile(const uint8_t* data, size_t size) {
  constexpr size_t fileHeader = 14;
  if (size < fileHeader + 12 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t pixelOffset = Read32(data + 10);
  uint32_t infoSize = Read32(data + 14);
  if (infoSize < 12 || infoSize > size - fileHeader) return false;

  int64_t width, height;
  uint32_t bits, compression = 0;
  if (infoSize == 12) {
    width = int16_t(Read16(data + 18));
    height = int16_t(Read16(data + 20));
    bits = Read16(data + 24);
  } else {
    if (infoSize < 40) return false;
    width = int32_t(Read32(data + 18));
    height = int32_t(Read32(data + 22));
    bits = Read16(data + 28);
    compression = Read32(data + 30);
  }
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > MaxBmpSide || height > MaxBmpSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  // Uncompressed rows or bit fields only: run-length pictures cannot be sized
  // from the header.
  if (compression != 0 && compression != 3) return false;
  uint64_t rowBytes = ((uint64_t(width) * bits + 31) / 32) * 4;
  return uint64_t(pixelOffset) + rowBytes * uint64_t(height) <= size;
}

}  // namespace

namespace {

// Keeps the buffer's memory for the next picture: loading reads hundreds of
// pictures one after another.
void Empty(BmpImage& image) {
  image.width = 0;
  image.height = 0;
  image.rgb.clear();
}

// Rows of the surface into the image, bottom row first, as red, green, blue.
void CopyRows(SDL_Surface* surface, bool swapRedAndBlue, BmpImage& image) {
  image.width = static_cast<uint32_t>(surface->w);
  image.height = static_cast<uint32_t>(surface->h);
  size_t rowBytes = size_t(image.width) * 3;
  image.rgb.resize(rowBytes * image.height);
  const uint8_t* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (uint32_t row = 0; row < image.height; ++row) {
    const uint8_t* source = pixels + size_t(image.height - 1 - row) * surface->pitch;
    uint8_t* target = image.rgb.data() + row * rowBytes;
    if (!swapRedAndBlue) {
      std::memcpy(target, source, rowBytes);
      continue;
    }
    for (size_t i = 0; i < rowBytes; i += 3) {
      target[i] = source[i + 2];
      target[i + 1] = source[i + 1];
      target[i + 2] = source[i];
    }
  }
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, BmpImage& image) {
  Empty(image);
  if (!data || size > size_t(INT32_MAX) || !HeaderFitsFile(data, size)) return false;
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!stream) return false;
  SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
  if (!loaded) return false;

  // 24-bit pictures, the game's own, are copied as they are; anything else
  // goes through a conversion first.
  SDL_Surface* surface = loaded;
  Uint32 format = loaded->format->format;
  if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_BGR24) {
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return false;
  }
  bool ok = !SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0;
  if (ok) {
    CopyRows(surface, surface->format->format == SDL_PIXELFORMAT_BGR24, image);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  SDL_FreeSurface(surface);
  return ok;
}

namespace {

// The file as read; kept between calls so that its memory serves the next
// picture too, until ReleaseBmpReadBuffer.
std::vector<uint8_t> contents;

}  // namespace

bool ReadBmp(const char* path, BmpImage& image) {
  Empty(image);
  if (!ReadWholeFile(path, contents)) return false;
  return DecodeBmp(contents.data(), contents.size(), image);
}

void ReleaseBmpReadBuffer() { std::vector<uint8_t>().swap(contents); }

size_t BmpReadBufferBytes() { return contents.capacity(); }
