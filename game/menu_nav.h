#pragma once
#include <cstdint>

#include "game/options_pages.h"

// The menus from a game controller: the d-pad moves a selection over the items
// of the screen, shown with the hover highlight, and A chooses the selected
// item as a click on it would. The pointer takes the highlight back as soon
// as it moves.

// A d-pad direction (dx, dy each -1, 0 or 1). The first press only shows the
// selection; up and down move it, left and right move a volume slider.
void MenuNavMove(int dx, int dy);
// A: chooses the selected item, or only shows the selection when it was not
// shown.
void MenuNavChoose();
// The selected item's place among the screen's items (MenuItemsOf) while
// the keys or the controller lead the highlight, -1 while the pointer does.
int MenuNavSelected();
// Where the selected item is, while the controller leads the highlight.
bool MenuNavPoint(float& px, float& py);
// Back to the start of a run: the pointer leads (tests).
void ResetMenuNav();

// The selection, kept in GameRun (game/run_state.h).
struct MenuSelection {
  bool leading = false;  // the controller, not the pointer, places the highlight
  int pointerX = 0;      // where the pointer was when the controller took over
  int pointerY = 0;
  uint32_t screen = 0;
  OptionsPage page = OptionsPage::Sound;
  int index = 0;
  // Per screen and options page, the item it was left by, plus 1 (0: none):
  // backing out to it selects that item again.
  static constexpr int RememberedScreens = 32;
  int leftBy[RememberedScreens * OptionsPageCount] = {};

  bool operator==(const MenuSelection&) const = default;
};
