#include "app/pad_input.h"

#include "core/input_device.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/menu_nav.h"
#include "game/options_pages.h"
#include "game/still_picture.h"
#include "platform/keys.h"
#include "platform/pad.h"

void PadButtonDown(int button) {
  RedrawPicture();
  LastInputDevice = InputDevice::Pad;
  if (Settings.loading) return;
  // The keys page waits: a button it binds is taken for the action.
  if (AwaitedAction >= 0) {
    if (pad::Bindable(button)) TakeAwaitedKey(pad::KeyOf(button));
    return;
  }
  if (!ScreenInfoOf(GameState).menu) return;
  switch (button) {
    case pad::Up: MenuNavMove(0, -1); break;
    case pad::Down: MenuNavMove(0, 1); break;
    case pad::Left: MenuNavMove(-1, 0); break;
    case pad::Right: MenuNavMove(1, 0); break;
    default: break;
  }
}

void PadButtonUp(int button) {
  RedrawPicture();
  if (Settings.loading || SwallowKeyRelease(pad::KeyOf(button))) return;
  // The keys page waits for a key; B gives the waiting up.
  if (AwaitedAction >= 0) {
    if (button == pad::B) AwaitedAction = -1;
    return;
  }
  const ScreenInfo& screen = ScreenInfoOf(GameState);
  if (button == pad::A && screen.menu) {
    MenuNavChoose();
  } else if (button == pad::B && screen.padBack) {
    OnKeyUp(vk::Escape);
  } else if (button == pad::Start && screen.padStart != PadStart::Nothing) {
    // From the pause menu's own screens Start goes straight back to play,
    // by the pause menu's way back.
    if (screen.padStart == PadStart::Resume) GameState = StatePauseMenu;
    OnKeyUp(vk::Escape);
  } else if (!screen.menu) {
    // A button throws when it is bound to the throw, as a key does.
    const int key = pad::KeyOf(button);
    if (key >= 0) OnActionRelease(key, KeyBindings[key] == BindThrow);
  }
}
