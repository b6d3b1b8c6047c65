#pragma once
#include <string_view>

#include "gfx/text.h"

// The lines the game writes itself on a menu overlay (the custom levels and
// the times screens), in screen units.

// In the overlays' gold.
void DrawGoldLine(std::string_view line, float x, float top, float height, TextAlign align);
// A line from x, set smaller where it would run past maxWidth.
void DrawLeftFittedLine(std::string_view line, float x, float top, float height, float maxWidth, float r, float g,
                        float b);
// The title at the overlay's top left, the back button's words and the rule
// under the title.
void DrawOverlayHeading(const char* title);
