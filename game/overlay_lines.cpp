/*
 * Text helpers for menu overlays, sharing one gold colour for headings and lines.
 */
#include "game/overlay_lines.h"

#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"

void DrawGoldLine(std::string_view line, float x, float top, float height, TextAlign align) {
  DrawText(line, x, top, height, align, 1, 0.9f, 0.1f);
}

void DrawLeftFittedLine(std::string_view line, float x, float top, float height, float maxWidth, float r, float g,
                        float b) {
  const float width = TextWidth(line, height);
  // A line too wide shrinks in proportion, and half the lost height is added to its top to keep it
  // centred: 300 wide at height 18 in 200 becomes height 12, drawn 3 lower.
  const float fitted = width > maxWidth && width > 0 ? height * maxWidth / width : height;
  DrawText(line, x, top + (height - fitted) / 2, fitted, TextAlign::Left, r, g, b);
}

void DrawOverlayHeading(const char* title) {
  DrawGoldLine(title, OverlayLeft + 30, OverlayTop + 14, 28, TextAlign::Left);
  DrawGoldLine(Tr("« Back"), OverlayLeft + 385, OverlayTop + 17, 18, TextAlign::Right);
  SetTexturing(false);
  SetColour(1, 0.9f, 0.1f, 0.6f);
  FillRect(OverlayLeft + 30, OverlayTop + 52, OverlayLeft + 290, OverlayTop + 54);
  SetTexturing(true);
  SetWhite();
}
