#include "game/watching.h"

#include "game/menu_pointer.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/text.h"

bool WatchingReplay = false;

namespace {

// A pointer's triangle with its tip on the point, in play-field units; grow
// widens it all round for its outline.
void DrawPointerArrow(float x, float y, float grow, float r, float g, float b) {
  const float arrow[] = {x - grow, y - 2 * grow, x + 12 + 2 * grow, y + 11 + grow, x - grow, y + 16 + 2 * grow};
  SetColour(r, g, b, 1);
  Draw().FillPolygon(arrow, 3);
}

}  // namespace

void DrawWatchingMarks() {
  SetTexturing(false);
  SetBlending(false);
  SetAlphaTest(false);
  float px = 0, py = 0;
  if (ReadPointer(px, py)) {
    // Dark round a light arrow, so it shows on the moon as in the night.
    DrawPointerArrow(px, py, 1.5f, 0.05f, 0.05f, 0.1f);
    DrawPointerArrow(px, py, 0, 0.95f, 0.95f, 0.85f);
  }
  // The bottom-left corner, where no panel and no menu item is.
  DrawTextShadowed(Tr("replay"), ReplayMarkX, ReplayMarkTop, ReplayMarkHeight, TextAlign::Left, 0.9f, 0.85f, 0.6f,
                   0.85f);
  SetWhite();
}
