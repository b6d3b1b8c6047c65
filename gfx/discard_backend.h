/*
 * Lets code that draws through DrawBackend run without a drawing context once SetDrawBackend has
 * installed it. Calls not overridden keep the base behaviour, so BeginGlowLayer returns false.
 */
#pragma once
#include <algorithm>
#include <cstddef>

#include "gfx/draw.h"

// Takes every drawing call and does nothing with it; textures still get
// names, so that the game sees them as loaded.
class DiscardingBackend : public DrawBackend {
 public:
  void SetColour(float, float, float, float) override {}
  void Clear() override {}
  void FillPolygon(const float*, int) override {}
  void TexturedQuad(float, float, float, float, const TexturePart&) override {}
  void SetTexturing(bool) override {}
  void SetAlphaTest(bool) override {}
  void SetBlending(bool) override {}
  void SetFastHints() override {}
  uint32_t CreateTexture() override { return nextName_++; }
  void DeleteTexture(uint32_t) override {}
  void BindTexture(uint32_t) override {}
  void SetTextureMode(bool, bool) override {}
  void SetTextureClamp(bool) override {}
  // UploadBgraTexture still converts its pixels in the base class before arriving here, so its
  // buffer must be real.
  void UploadTexture(uint32_t, uint32_t, bool, const uint8_t*) override {}
  void CopyScreenToTexture(int, int, int, int) override {}
  void SetBaseState(int, int) override {}
  void Flush() override {}
  // Returns before a negative size could turn into a huge size_t; otherwise every byte becomes 0,
  // alpha included.
  void ReadPixels(int, int, int width, int height, uint8_t* rgba) override {
    if (width <= 0 || height <= 0) return;
    std::fill(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  }

 private:
  // Starts at 1 because a glName of 0 means no texture.
  uint32_t nextName_ = 1;
};
