#include "gfx/texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/settings.h"
#include "gfx/draw.h"
#include "platform/bmp.h"

uint8_t* PixelStaging = nullptr;

Texture::~Texture() {
  if (glName != 0) Draw().DeleteTexture(glName);
}

namespace {

// Colour from one picture, alpha from the red of the other, into texels of
// four bytes; both pictures have the same size.
void PackTexels(const BmpImage& colour, const BmpImage& alpha, uint8_t* texels) {
  size_t count = size_t(colour.width) * colour.height;
  for (size_t i = 0; i < count; ++i) {
    texels[4 * i] = colour.rgb[3 * i];
    texels[4 * i + 1] = colour.rgb[3 * i + 1];
    texels[4 * i + 2] = colour.rgb[3 * i + 2];
    texels[4 * i + 3] = alpha.rgb[3 * i];
  }
}

// The smallest block of texels that are not all zero, grown by one texel on
// every side so that the linear filter's reach past an edge is kept; nothing
// when every texel is zero.
TexturePart ContentOf(const uint8_t* texels, uint32_t width, uint32_t height) {
  uint32_t left = width, right = 0, bottom = height, top = 0;
  for (uint32_t row = 0; row < height; ++row) {
    for (uint32_t column = 0; column < width; ++column) {
      const uint8_t* t = texels + 4 * (size_t(row) * width + column);
      if ((t[0] | t[1] | t[2] | t[3]) == 0) continue;
      left = std::min(left, column);
      right = std::max(right, column + 1);
      bottom = std::min(bottom, row);
      top = std::max(top, row + 1);
    }
  }
  if (left >= right) return TexturePart{0, 0, 0, 0};
  // Content in columns 10 to 20 of a 64-wide picture gives left 10 and right 21 (one past the
  // last), which grow to 9 and 22, so u runs from 9/64 to 22/64.
  left = left > 0 ? left - 1 : 0;
  bottom = bottom > 0 ? bottom - 1 : 0;
  right = std::min(right + 1, width);
  top = std::min(top + 1, height);
  return TexturePart{float(left) / width, float(bottom) / height, float(right) / width, float(top) / height};
}

}  // namespace

namespace {

// The pictures as read; kept between calls so that their memory serves the
// next picture too, until ReleasePictureBuffers.
BmpImage colour, alpha;

}  // namespace

void NumberTexture(Texture& texture) {
  texture.number = TextureCount;
  if (TextureCount >= 0 && TextureCount < MaxTextures) TextureRegistry[TextureCount] = &texture;
  ++TextureCount;
}

bool LoadTexture(const char* colourPath, Texture& texture, const char* alphaPath) {
  NumberTexture(texture);
  uint32_t width, height;
  return LoadUnnumberedTexture(colourPath, texture, alphaPath, width, height);
}

bool LoadUnnumberedTexture(const char* colourPath, Texture& texture, const char* alphaPath, uint32_t& width,
                           uint32_t& height) {
  width = height = 0;
  texture.hasAlpha = alphaPath && *alphaPath;
  texture.content = TexturePart{};

  if (!ReadBmp(colourPath, colour)) return false;

  std::vector<uint8_t> ownStaging;
  const uint8_t* pixels = colour.rgb.data();
  if (texture.hasAlpha) {
    if (!ReadBmp(alphaPath, alpha)) return false;
    size_t count = size_t(colour.width) * colour.height;
    if (alpha.width != colour.width || alpha.height != colour.height || count > PixelStagingTexels) {
      return false;
    }
    uint8_t* texels = PixelStaging;
    if (!texels) {
      ownStaging.resize(count * 4);
      texels = ownStaging.data();
    }
    PackTexels(colour, alpha, texels);
    pixels = texels;
    texture.content = ContentOf(texels, colour.width, colour.height);
  }

  DrawBackend& draw = Draw();
  if (texture.glName != 0) draw.DeleteTexture(texture.glName);
  texture.glName = draw.CreateTexture();
  draw.BindTexture(texture.glName);
  draw.SetTextureMode(Settings.smoothGraphics != 0, Settings.smoothGraphics != 0);
  // An opaque picture meets its neighbour (the background's quarters) or the
  // screen's edge; a pixel centre on its very edge must not take the border.
  draw.SetTextureClamp(!texture.hasAlpha);
  draw.UploadTexture(colour.width, colour.height, texture.hasAlpha, pixels);
  width = colour.width;
  height = colour.height;
  return true;
}

namespace {

// The picture's value at texel coordinate (x, y), texel centres at whole
// numbers plus a half, as the linear filter weighs its four nearest texels;
// outside the picture the border is black.
float Filtered(const BmpImage& image, float x, float y, int channel) {
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float ax = fx - float(x0), ay = fy - float(y0);
  auto at = [&](int column, int row) -> float {
    if (column < 0 || row < 0 || column >= int(image.width) || row >= int(image.height)) return 0;
    return image.rgb[3 * (size_t(row) * image.width + size_t(column)) + size_t(channel)];
  };
  return (1 - ay) * ((1 - ax) * at(x0, y0) + ax * at(x0 + 1, y0)) +
         ay * ((1 - ax) * at(x0, y0 + 1) + ax * at(x0 + 1, y0 + 1));
}

// A texel of the picture times a tint, rounded.
uint8_t Tinted(float texel, float tint) { return uint8_t(std::clamp(std::lround(texel * tint), 0L, 255L)); }

}  // namespace

bool LoadGlows(const char* path, int factor, const GlowPicture* pictures, size_t count) {
  for (size_t n = 0; n < count; ++n) {
    Texture& texture = *pictures[n].texture;
    texture.hasAlpha = true;
    texture.nearest = factor > 1;
    texture.finished = pictures[n].tint != nullptr;
    texture.content = TexturePart{};
  }
  BmpImage picture;
  if (factor < 1 || !ReadBmp(path, picture)) return false;
  const uint32_t width = picture.width * uint32_t(factor), height = picture.height * uint32_t(factor);
  if (size_t(width) * height > PixelStagingTexels) return false;
  // The filter's value at the centre of every magnified texel, in texels of
  // the picture, once for all the tints: red, green, blue.
  std::vector<float> filtered(size_t(width) * height * 3);
  for (uint32_t row = 0; row < height; ++row) {
    for (uint32_t column = 0; column < width; ++column) {
      const float x = (float(column) + 0.5f) / float(factor);
      const float y = (float(row) + 0.5f) / float(factor);
      for (int c = 0; c < 3; ++c) filtered[3 * (size_t(row) * width + column) + size_t(c)] = Filtered(picture, x, y, c);
    }
  }
  std::vector<uint8_t> texels(size_t(width) * height * 4);
  DrawBackend& draw = Draw();
  for (size_t n = 0; n < count; ++n) {
    const GlowTint t = pictures[n].tint ? *pictures[n].tint : GlowTint{1, 1, 1, 1};
    // Stored as blue, green, red, alpha: the order a software renderer keeps
    // its textures in, which it samples fastest.
    for (size_t i = 0; i < size_t(width) * height; ++i) {
      const float* f = &filtered[3 * i];
      uint8_t* texel = &texels[4 * i];
      texel[0] = Tinted(f[2], t.b);
      texel[1] = Tinted(f[1], t.g);
      texel[2] = Tinted(f[0], t.r);
      texel[3] = Tinted(f[0], t.a);
    }
    // A glow is made once in a drawing context: a name it has came from an
    // earlier one (a lost context, a test's), and may be another picture's.
    Texture& texture = *pictures[n].texture;
    texture.content = ContentOf(texels.data(), width, height);
    texture.glName = draw.CreateTexture();
    draw.BindTexture(texture.glName);
    draw.SetTextureMode(false, !texture.nearest);
    // The filter fades the edge of the picture itself into a clear border;
    // the nearest texel of the magnified one never reaches past its edge.
    draw.SetTextureClamp(texture.nearest);
    draw.UploadBgraTexture(width, height, texels.data());
  }
  return true;
}

void ReleasePictureBuffers() {
  colour = BmpImage{};
  alpha = BmpImage{};
  ReleaseBmpReadBuffer();
}

size_t PictureBufferBytes() { return colour.rgb.capacity() + alpha.rgb.capacity() + BmpReadBufferBytes(); }

void DrawTexture(Texture& texture, float x, float y, float w, float h) {
  DrawTexture(texture, x, y, w, h, Settings.smoothGraphics != 0);
}

void DrawTexture(Texture& texture, float x, float y, float w, float h, bool smooth) {
  if (texture.glName == 0) return;
  DrawBackend& draw = Draw();
  if (texture.hasAlpha) {
    SetAlphaState(smooth);
  } else {
    draw.SetBlending(false);
    draw.SetAlphaTest(false);
  }
  draw.SetTexturing(true);
  draw.BindTexture(texture.glName);
  draw.SetTextureMode(smooth, smooth && !texture.nearest);
  draw.TexturedQuad(x, y, w, h, texture.content);
}

void DrawGlow(Texture& picture, GlowTint tint, float x, float y, float w, float h) {
  if (picture.glName == 0) return;
  DrawBackend& draw = Draw();
  draw.SetAlphaTest(false);
  if (picture.finished) {
    draw.SetBlending(true);
    draw.SetTexturing(true);
    draw.BindTexture(picture.glName);
    draw.SetTextureMode(false, !picture.nearest);
    draw.TexturedQuad(x, y, w, h, picture.content);
  } else {
    draw.SetColour(tint.r, tint.g, tint.b, tint.a);
    DrawTexture(picture, x, y, w, h, true);
  }
  // The pictures drawn after a glow take the alpha test: the colour of
  // their clear texels stays out.
  draw.SetAlphaTest(true);
}

void DrawWordsPicture(Texture& texture, float x, float y, float w, float h) { DrawTexture(texture, x, y, w, h, true); }

void SetAlphaState() { SetAlphaState(Settings.smoothGraphics != 0); }

void SetAlphaState(bool smooth) {
  DrawBackend& draw = Draw();
  if (smooth) {
    draw.SetBlending(true);
  } else {
    draw.SetBlending(false);
    // Without blending a texel is drawn in full or dropped: alpha 12 of 255 (0.047) fails the 0.05
    // limit, 13 (0.051) passes.
    draw.SetAlphaTest(true);
    draw.SetFastHints();
  }
}

// Forgets the pointers without deleting any texture, so the next load gets number 0 again.
void ResetTextureRegistry() {
  for (Texture*& entry : TextureRegistry) entry = nullptr;
  TextureCount = 0;
}
