#include "game/mouse.h"

#include "core/settings.h"
#include "game/frame.h"
#include "game/menu_clicks.h"
#include "game/menu_pointer.h"

void OnLeftButtonDown() {
  if (Settings.loading || Fade >= ClickFadeLimit) return;
  float px = 0;
  float py = 0;
  if (!ReadPointer(px, py)) return;
  ClickAt(px, py);
}

void ClickAt(float px, float py) {
  switch (GameState) {
    case StateMainMenu: ClickMainMenu(px, py); break;
    case StateOptions:
    case StatePauseOptions: ClickOptions(px, py); break;
    case StateContinue: ClickContinue(px, py); break;
    case StateGameMenu: ClickGameMenu(px, py); break;
    case StateChapterResult: ClickChapterResult(); break;
    case StatePlaying: ClickPlaying(px, py); break;
    case StatePauseMenu: ClickPauseMenu(px, py); break;
    case StateLeaveLevel: ClickLeaveLevel(px, py); break;
    default: break;
  }
}

void OnMouseMove() {
  if (Settings.loading || !SliderDrag) return;
  float px = 0;
  float py = 0;
  if (!ReadPointer(px, py)) return;
  if (GameState == StateOptions || GameState == StatePauseOptions) DragSlider(px, py);
}

void OnLeftButtonUp() { SliderDrag = false; }
