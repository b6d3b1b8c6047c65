#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Where each glyph of the font lies on its atlas, as the picture generator
// writes it (Data/Gfx/font.txt, described in docs/pictures.md). Lengths are
// atlas texels, y downward; advances are 64ths of a texel.
struct FontGlyph {
  char32_t code = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;  // the rectangle on the atlas; 0 wide for blanks
  int32_t left = 0;                             // from the pen to the rectangle's left edge
  int32_t rise = 0;                             // from the baseline up to its top edge
  int32_t advance64 = 0;
};

struct FontMetrics {
  int32_t atlasWidth = 0, atlasHeight = 0;
  int32_t lineHeight = 0;         // 0: no font
  int32_t ascent = 0;             // from the top of the line to the baseline
  std::vector<FontGlyph> glyphs;  // by code point
};

// Reads the metrics file. False, with metrics left empty, unless every line is
// well formed: the header, the atlas size and the line, then glyphs with
// distinct code points whose rectangles lie on the atlas, every number in a
// sane range.
bool ParseFontMetrics(std::string_view text, FontMetrics& metrics);

// The glyph of a code point, or nullptr when the font lacks it.
const FontGlyph* FindGlyph(const FontMetrics& metrics, char32_t code);
