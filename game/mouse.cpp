/*
 * Turns left button and pointer events into actions on the current screen. A press is converted to
 * play-field units and handed to ClickAt, which finds the screen's handler in a table; the menu
 * selection enters at ClickAt too, with an item's position. Moves matter only while SliderDrag is
 * set, and releasing the button clears it.
 */
#include "game/mouse.h"

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_screen.h"
#include "game/frame.h"
#include "game/menu_clicks.h"
#include "game/menu_pointer.h"
#include "game/packs_screen.h"
#include "game/still_picture.h"
#include "game/times_screen.h"

namespace {

// The click of each screen that takes one; a screen not named takes none.
struct ClickRow {
  uint32_t screen;
  void (*click)(float px, float py);
};
constexpr ClickRow Clicks[] = {
    {StateMainMenu, ClickMainMenu},
    {StateOptions, ClickOptions},
    {StateContinue, ClickContinue},
    {StateGameMenu, ClickGameMenu},
    {StateChapterResult, [](float, float) { ClickChapterResult(); }},
    {StatePlaying, ClickPlaying},
    {StatePauseOptions, ClickOptions},
    {StatePauseMenu, ClickPauseMenu},
    {StateLeaveLevel, ClickLeaveLevel},
    {StatePacks, ClickPacks},
    {StateDeletePack, ClickDeletePack},
    {StateEditor, ClickEditor},
    {StateTimes, ClickTimes},
};

}  // namespace

void OnLeftButtonDown() {
  // This runs before the checks, so a press that is then ignored still asks for a redraw.
  RedrawPicture();
  if (Settings.loading || Fade >= ClickFadeLimit) return;
  float px = 0;
  float py = 0;
  if (!ReadPointer(px, py)) return;
  ClickAt(px, py);
}

void ClickAt(float px, float py) {
  // One click per click: the click may change GameState.
  const uint32_t screen = GameState;
  for (const ClickRow& row : Clicks) {
    if (row.screen == screen) {
      row.click(px, py);
      return;
    }
  }
}

void OnMouseMove() {
  if (Settings.loading || !SliderDrag) return;
  float px = 0;
  float py = 0;
  // On a black bar the drag pauses, and the slider keeps its last value.
  if (!ReadPointer(px, py)) return;
  if (ScreenInfoOf(GameState).options) DragSlider(px, py);
}

void OnLeftButtonUp() { SliderDrag = false; }
