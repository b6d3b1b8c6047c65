#include "gfx/text.h"

#include <cstdint>

#include "core/settings.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/texture.h"
#include "gfx/utf8.h"

namespace {

// The glyph a character draws with: its own, else the question mark's.
const FontGlyph* GlyphFor(char32_t code) {
  if (const FontGlyph* glyph = FindGlyph(Font, code)) return glyph;
  return FindGlyph(Font, U'?');
}

}  // namespace

bool FontDraws(std::string_view utf8) {
  for (size_t pos = 0; pos < utf8.size();)
    if (FindGlyph(Font, NextCodePoint(utf8, pos)) == nullptr) return false;
  return true;
}

namespace {

// The line's advance in 64ths of an atlas texel.
int64_t Advance64(std::string_view utf8) {
  int64_t total = 0;
  for (size_t pos = 0; pos < utf8.size();)
    if (const FontGlyph* glyph = GlyphFor(NextCodePoint(utf8, pos))) total += glyph->advance64;
  return total;
}

// Play-field units per atlas texel for a line of that height; 0 when nothing
// can be drawn.
float ScaleFor(float height) {
  if (Font.lineHeight <= 0 || !(height > 0) || height > 1e6f) return 0;
  return height / float(Font.lineHeight);
}

}  // namespace

float TextWidth(std::string_view utf8, float height) { return float(Advance64(utf8)) * ScaleFor(height) / 64; }

void DrawText(std::string_view utf8, float x, float top, float height, TextAlign align, float r, float g, float b,
              float a) {
  const float scale = ScaleFor(height);
  if (FontAtlas.glName == 0 || scale == 0) return;
  const float width = TextWidth(utf8, height);
  const float left = align == TextAlign::Centre ? x - width / 2 : align == TextAlign::Right ? x - width : x;
  const float baseline = top + float(Font.ascent) * scale;
  const float atlasW = float(Font.atlasWidth), atlasH = float(Font.atlasHeight);

  DrawBackend& draw = Draw();
  draw.SetAlphaTest(false);
  draw.SetBlending(true);
  draw.SetTexturing(true);
  draw.BindTexture(FontAtlas.glName);
  draw.SetTextureMode(true, true);
  // The atlas is premultiplied white: the colour is too.
  draw.SetColour(r * a, g * a, b * a, a);
  draw.BeginTextLine();
  int64_t pen64 = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const FontGlyph* glyph = GlyphFor(NextCodePoint(utf8, pos));
    if (!glyph) continue;
    if (glyph->width > 0 && glyph->height > 0) {
      // The whole atlas is placed so that this glyph's rectangle lands on
      // the pen; only that rectangle is drawn.
      const float glyphLeft = left + (float(pen64) / 64 + float(glyph->left)) * scale;
      const float glyphTop = baseline - float(glyph->rise) * scale;
      const TexturePart part{float(glyph->x) / atlasW, 1 - float(glyph->y + glyph->height) / atlasH,
                             float(glyph->x + glyph->width) / atlasW, 1 - float(glyph->y) / atlasH};
      draw.TexturedQuad(glyphLeft - float(glyph->x) * scale, glyphTop - float(glyph->y) * scale, atlasW * scale,
                        atlasH * scale, part);
    }
    pen64 += glyph->advance64;
  }
  draw.EndTextLine();

  draw.SetTextureMode(Settings.smoothGraphics != 0, Settings.smoothGraphics != 0);
  SetAlphaState();
  draw.SetColour(1, 1, 1, 1);
}

void DrawTextShadowed(std::string_view utf8, float x, float top, float height, TextAlign align, float r, float g,
                      float b, float a) {
  const float offset = height * 0.06f;
  DrawText(utf8, x + offset, top + offset, height, align, 0, 0, 0, a * 0.8f);
  DrawText(utf8, x, top, height, align, r, g, b, a);
}
