/*
 * Decodes UTF-8 one code point at a time, stepping a single byte past malformed input so that a
 * caller's loop always advances.
 */
#include "gfx/utf8.h"

char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  size_t length;
  // least is the smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  char32_t code, least;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    ++pos;
    return ReplacementCharacter;
  }
  // Checked before the loop, which would otherwise read past the end.
  if (text.size() - pos < length) {
    ++pos;
    return ReplacementCharacter;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return ReplacementCharacter;
    }
    // Six bits per continuation: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    code = code << 6 | (next & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return ReplacementCharacter;
  }
  pos += length;
  return code;
}
