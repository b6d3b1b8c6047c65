#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gfx/text.h"

// A line the game writes at run time, given in English and shown in the
// player's language from the catalogues (po/*.po).
const char* Tr(const char* english);
// A line about a count, in the form the language gives n: the English
// singular and plural, each with "{}" where the number goes.
std::string TrCount(const char* singular, const char* plural, int64_t number);

// A number written into a line: "{}" in the text is replaced by it.
std::string WithNumber(const char* text, int number);
// Words written into a line: "{0}", "{1}"... in the text are replaced by the
// words in that place of the list, so a translation may put them in any
// order or twice.
std::string WithWords(const char* text, std::initializer_list<std::string_view> words);

// A line centred on x, set smaller where it would be wider than maxWidth;
// shadowed, it reads over the play field's light and dark alike.
void DrawFittedLine(std::string_view line, float x, float top, float height, float maxWidth, float r, float g, float b,
                    float a = 1.0f, bool shadowed = false);
