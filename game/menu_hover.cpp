#include <initializer_list>
#include <limits>

#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/menu_nav.h"
#include "game/menu_pointer.h"
#include "game/screens.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"

HoverRect HoverBox;

namespace {

constexpr float Open = std::numeric_limits<float>::infinity();

// One highlight: the pointer region left < px < right, top < py < bottom (top
// <= py when topIncluded), and the rectangle drawn for it.
struct HoverRow {
  std::initializer_list<uint32_t> screens;
  float left, right, top;
  bool topIncluded;
  float bottom;
  HoverRect box;
};

// Within a screen a later row that matches replaces an earlier one.
const HoverRow Rows[] = {
    {{1}, 600, Open, 350, false, 400, {600, 350, 800, 400, 2}},
    {{1}, 600, Open, 400, true, 450, {600, 400, 800, 450, 2}},
    {{1}, 600, Open, 450, true, 500, {600, 450, 800, 500, 2}},
    {{2, 3, 5, 15, 16, 17}, 520, 600, 100, false, 150, {520, 100, 600, 150, 2}},
    {{2, 15}, 355, 570, 190, false, 240, {355, 190, 570, 240, 2}},
    {{2, 15}, 355, 570, 240, true, 300, {355, 240, 570, 300, 2}},
    {{2, 15}, 250, 500, 350, false, 400, {250, 350, 500, 400, 2}},
    {{2, 15}, 250, 500, 400, true, 450, {250, 400, 500, 450, 2}},
    {{3}, 250, 500, 250, false, 370, {250, 250, 500, 370, 2}},
    {{3}, 250, 500, 370, true, 450, {250, 370, 500, 450, 2}},
    {{5}, 250, 550, 190, false, 240, {250, 190, 550, 240, 2}},
    {{5}, 250, 550, 240, true, 300, {250, 240, 550, 300, 2}},
    {{5}, 250, 550, 300, true, 350, {250, 300, 550, 350, 2}},
    {{5}, 250, 550, 350, true, 400, {250, 350, 550, 400, 2}},
    {{16}, 250, 550, 200, false, 270, {250, 200, 550, 270, 2}},
    {{16}, 250, 550, 270, true, 325, {250, 270, 550, 335, 2}},
    {{16}, 250, 550, 325, true, 380, {250, 325, 550, 380, 2}},
    {{16}, 250, 550, 380, true, 440, {250, 380, 550, 440, 2}},
    {{17}, 250, 550, 250, false, 330, {250, 250, 550, 330, 2}},
    {{17}, 250, 550, 330, true, 450, {250, 330, 550, 450, 2}},
    // The heads-up panels of a numbered level glow when pointed at.
    {{14}, 100, 200, -Open, false, 25, {50, -100, 250, 200, 2}},
    {{14}, 600, 700, -Open, false, 25, {550, -100, 750, 200, 2}},
};

bool Matches(const HoverRow& row, float px, float py) {
  bool onScreen = false;
  for (uint32_t screen : row.screens) onScreen = onScreen || screen == GameState;
  if (!onScreen) return false;
  if (GameState == StatePlaying && LevelNumber == 0) return false;
  const bool belowTop = row.topIncluded ? row.top <= py : row.top < py;
  return row.left < px && px < row.right && belowTop && py < row.bottom;
}

void DrawHighlight() {
  SetAlphaTest(false);
  SetColour(0.5f, 0.5f, 0.2f, 0.1f);
  DrawTexture(BlurTexture, HoverBox.left, HoverBox.top, HoverBox.right - HoverBox.left,
              HoverBox.bottom - HoverBox.top, true);
  SetAlphaTest(true);
  SetWhite();
}

}  // namespace

int MenuItemsOf(uint32_t screen, MenuItem* items, int capacity) {
  int count = 0;
  for (const HoverRow& row : Rows) {
    if (screen == StatePlaying || count >= capacity) continue;
    for (uint32_t s : row.screens)
      if (s == screen) items[count++] = {(row.box.left + row.box.right) / 2, (row.box.top + row.box.bottom) / 2};
  }
  return count;
}

void UpdateHoverHighlight() {
  if (Fade >= 0.3f) {
    HoverBox.strength = 0;
    return;
  }
  // Menus always glow, smoothly; during play the glow needs smooth graphics.
  const bool glows = GameState != StatePlaying || Settings.smoothGraphics;
  if (HoverBox.strength > 0 && glows) DrawHighlight();
  HoverBox = {-150, -150, -50, -50, 0};

  // Found now, drawn in the next frame. A controller moving over the menu
  // leads the highlight until the pointer moves.
  float px = 0;
  float py = 0;
  if (!MenuNavPoint(px, py)) ReadPointer(px, py);
  for (const HoverRow& row : Rows)
    if (Matches(row, px, py)) HoverBox = row.box;
}
