#include "platform/bmp.h"
#include "platform/files.h"

namespace {

// The file as read; kept between calls so that its memory serves the next
// picture too, until ReleaseBmpReadBuffer.
std::vector<uint8_t> contents;

}  // namespace

bool ReadBmp(const char* path, BmpImage& image) {
  // Cleared, not freed: the next picture reuses the memory.
  image.width = 0;
  image.height = 0;
  image.rgb.clear();
  if (!ReadWholeFile(path, contents)) return false;
  return DecodeBmp(contents.data(), contents.size(), image);
}

void ReleaseBmpReadBuffer() { std::vector<uint8_t>().swap(contents); }

size_t BmpReadBufferBytes() { return contents.capacity(); }
