#include "platform/bmp.h"

#include <SDL.h>

#include <cstring>

#include "platform/bmp_header.h"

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
  BmpHeader header;
  if (size > size_t(INT32_MAX) || !ReadBmpHeader(data, size, header)) return false;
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
