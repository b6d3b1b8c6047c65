#include "app/pad_input.h"

#include "core/input_device.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/menu_nav.h"
#include "game/options_pages.h"
#include "platform/keys.h"
#include "platform/pad.h"

namespace {

void MenuButtonUp(int button) {
  switch (button) {
    case pad::A: MenuNavChoose(); break;
    case pad::B:
      if (GameState != StateMainMenu) OnKeyUp(vk::Escape);
      break;
    case pad::Start:
      // From the pause menu's own screens Start goes straight back to play,
      // by the same way back as Escape.
      if (GameState == StatePauseOptions || GameState == StateLeaveLevel) GameState = StatePauseMenu;
      if (GameState == StatePauseMenu) OnKeyUp(vk::Escape);
      break;
    default: break;
  }
}

}  // namespace

void PadButtonDown(int button) {
  LastInputDevice = InputDevice::Pad;
  if (Settings.loading || !IsMenuScreen(GameState) || AwaitedAction >= 0) return;
  switch (button) {
    case pad::Up: MenuNavMove(0, -1); break;
    case pad::Down: MenuNavMove(0, 1); break;
    case pad::Left: MenuNavMove(-1, 0); break;
    case pad::Right: MenuNavMove(1, 0); break;
    default: break;
  }
}

void PadButtonUp(int button) {
  if (Settings.loading) return;
  // The keys page waits for a key; B gives the waiting up.
  if (AwaitedAction >= 0) {
    if (button == pad::B) AwaitedAction = -1;
    return;
  }
  if (IsMenuScreen(GameState)) {
    MenuButtonUp(button);
    return;
  }
  if (button == pad::Start || (button == pad::B && GameState == StateChapterResult)) {
    OnKeyUp(vk::Escape);
    return;
  }
  // A throws whatever the keyboard's bindings say.
  const int key = pad::KeyOf(button);
  if (key >= 0) OnActionRelease(key, button == pad::A);
}
