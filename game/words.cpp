#include "game/words.h"

#include "platform/language.h"

const char* Words(const char* russian, const char* english) {
  return Language == GameLanguage::English ? english : russian;
}

std::string WithNumber(const char* text, int number) {
  std::string line = text;
  const size_t at = line.find("{}");
  if (at != std::string::npos) line.replace(at, 2, std::to_string(number));
  return line;
}

void DrawFittedLine(std::string_view line, float x, float top, float height, float maxWidth, float r, float g, float b,
                    float a, bool shadowed) {
  const float width = TextWidth(line, height);
  // Smaller about the same middle, so the line stays where it was placed.
  const float fitted = width > maxWidth && width > 0 ? height * maxWidth / width : height;
  const float fittedTop = top + (height - fitted) / 2;
  if (shadowed)
    DrawTextShadowed(line, x, fittedTop, fitted, TextAlign::Centre, r, g, b, a);
  else
    DrawText(line, x, fittedTop, fitted, TextAlign::Centre, r, g, b, a);
}
