/*
 * Looks up lines in the player's language, writes numbers and words into their placeholders, and
 * draws a line shrunk to a given width. In TrCount the number goes in after the lookup, so the
 * translation decides where it stands.
 */
#include "game/words.h"

#include "platform/language.h"

const char* Tr(const char* english) { return Translated(english); }

std::string TrCount(const char* singular, const char* plural, int64_t number) {
  // Adding 1 before negating keeps the lowest int64_t from overflowing; -5 becomes 4, then 5.
  const uint64_t n = number < 0 ? uint64_t(-(number + 1)) + 1 : uint64_t(number);
  std::string line = TranslatedPlural(singular, plural, n);
  const size_t at = line.find("{}");
  if (at != std::string::npos) line.replace(at, 2, std::to_string(number));
  return line;
}

std::string WithNumber(const char* text, int number) {
  std::string line = text;
  const size_t at = line.find("{}");
  if (at != std::string::npos) line.replace(at, 2, std::to_string(number));
  return line;
}

std::string WithWords(const char* text, std::initializer_list<std::string_view> words) {
  std::string line;
  for (const char* c = text; *c != '\0'; ++c) {
    const size_t i = size_t(c[1] - '0');
    // A placeholder with no word in the list stays as written.
    if (c[0] == '{' && c[1] >= '0' && c[1] <= '9' && c[2] == '}' && i < words.size()) {
      line += words.begin()[i];
      c += 2;
    } else {
      line += *c;
    }
  }
  return line;
}

void DrawFittedLine(std::string_view line, float x, float top, float height, float maxWidth, float r, float g, float b,
                    float a, bool shadowed) {
  const float width = TextWidth(line, height);
  // Smaller about the same middle, so the line stays where it was placed.
  const float fitted = width > maxWidth && width > 0 ? height * maxWidth / width : height;
  // At height 15, a width of 400 against 340 gives 12.75, and the top moves down 1.125.
  const float fittedTop = top + (height - fitted) / 2;
  if (shadowed)
    DrawTextShadowed(line, x, fittedTop, fitted, TextAlign::Centre, r, g, b, a);
  else
    DrawText(line, x, fittedTop, fitted, TextAlign::Centre, r, g, b, a);
}
