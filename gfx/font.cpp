/*
 * Fills the two font globals from their files, parsing the metrics into a local first, so that
 * Font is set only once the atlas has loaded at exactly the size they declare.
 */
#include "gfx/font.h"

#include <string_view>
#include <vector>

#include "gfx/catalogue.h"
#include "platform/files.h"

Texture FontAtlas;
FontMetrics Font;

namespace {

void ForgetFont() {
  Font = FontMetrics{};
  if (FontAtlas.glName != 0) Draw().DeleteTexture(FontAtlas.glName);
  FontAtlas.glName = 0;
}

}  // namespace

bool LoadFont() {
  ForgetFont();
  FontAtlas.number = -1;
  std::vector<uint8_t> text;
  FontMetrics metrics;
  if (!ReadWholeFile(FontMetricsFile, text) ||
      !ParseFontMetrics(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), metrics))
    return false;
  // White on black: the alpha is the colour's own red.
  uint32_t width, height;
  if (!LoadUnnumberedTexture(FontAtlasFile, FontAtlas, FontAtlasFile, width, height) ||
      width != uint32_t(metrics.atlasWidth) || height != uint32_t(metrics.atlasHeight)) {
    // The texture may already exist when only its size is wrong, so it is dropped too.
    ForgetFont();
    return false;
  }
  Font = std::move(metrics);
  return true;
}
