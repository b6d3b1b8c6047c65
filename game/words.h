#pragma once
#include <string>
#include <string_view>

#include "gfx/text.h"

// Lines the game writes at run time, in the player's language.
const char* Words(const char* russian, const char* english);

// A number written into a line: "{}" in the text is replaced by it.
std::string WithNumber(const char* text, int number);

// A line centred on x, set smaller where it would be wider than maxWidth;
// shadowed, it reads over the play field's light and dark alike.
void DrawFittedLine(std::string_view line, float x, float top, float height, float maxWidth, float r, float g, float b,
                    float a = 1.0f, bool shadowed = false);
