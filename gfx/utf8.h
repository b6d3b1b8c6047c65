#pragma once
#include <cstddef>
#include <string_view>

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The code point that starts at pos, moving pos past it. A byte that starts no
// well-formed sequence (a stray continuation, a sequence cut short, an
// overlong form, a surrogate, anything above U+10FFFF) gives
// ReplacementCharacter and moves pos by that one byte, so the text after it
// still reads. Call only with pos < text.size().
char32_t NextCodePoint(std::string_view text, size_t& pos);
