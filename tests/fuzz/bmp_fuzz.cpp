// Pictures are outside input: decode any bytes as a BMP file. A picture that
// is accepted has sides within the limit and exactly three bytes a pixel; a
// refused one leaves nothing behind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/bmp.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  BmpImage image;
  image.width = 7;
  image.rgb.assign(5, 1);
  if (DecodeBmp(data, size, image)) {
    Check(image.width >= 1 && image.width <= MaxBmpSide);
    Check(image.height >= 1 && image.height <= MaxBmpSide);
    Check(image.rgb.size() == std::size_t(image.width) * image.height * 3);
    // The header promised no more than the file holds.
    Check(image.width * image.height <= size * 8);
  } else {
    Check(image.width == 0 && image.height == 0 && image.rgb.empty());
  }
  return 0;
}
