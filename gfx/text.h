#pragma once
#include <string_view>
enum class TextAlign { Left, Centre, Right };
// A line of UTF-8 text in play-field units (the 800x600 field, y down): x is
// the left edge, the centre or the right edge as align says, top is the top of
// the line, height the line's height. Drawn filtered and blended in both
// graphics modes, so thin strokes stay legible. Characters the font lacks
// draw as '?'.
void DrawText(std::string_view utf8, float x, float top, float height, TextAlign align, float r, float g, float b,
              float a = 1.0f);
// The width DrawText would take for that line.
float TextWidth(std::string_view utf8, float height);
// Whether the font has every character of the line (none draws as '?').
bool FontDraws(std::string_view utf8);
// DrawText over a soft dark shadow a little below and to the right, so that
// the line reads over the play field's light and dark alike.
void DrawTextShadowed(std::string_view utf8, float x, float top, float height, TextAlign align, float r, float g,
                      float b, float a = 1.0f);
// Each leaves the state a picture with alpha leaves: texturing on, blending
// or the alpha test as the player's graphics setting says, the colour white.
