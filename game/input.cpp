#include "game/input.h"

#include <cmath>

#include "core/config.h"
#include "core/input_device.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_screen.h"
#include "game/editor_try.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/menu_clicks.h"
#include "game/menu_nav.h"
#include "game/menu_pointer.h"
#include "game/mouse.h"
#include "game/options_pages.h"
#include "game/still_picture.h"
#include "game/times_screen.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "world/actor.h"
#include "world/level.h"

int32_t KeyBindings[256];

namespace {

constexpr float PickRadius = 50;
constexpr float ThrowReach = 300;

Player* PlayingPlayer() { return CurrentLevel ? &CurrentLevel->playingPlayer() : nullptr; }

// The playing player while a right click or a tap may throw: in play, with
// charges, neither frightened nor crossing, and no throw under way.
Player* PlayerAbleToThrow() {
  if (Settings.loading || GameState != StatePlaying) return nullptr;
  Player* player = PlayingPlayer();
  if (player == nullptr || player->charges == 0 || player->frightTime != 0 || player->crossing || player->throwing)
    return nullptr;
  return player;
}

bool InReach(const Player& player, const Actor& creature) {
  return std::hypot(creature.x - player.x, creature.y - player.y) < ThrowReach;
}

// Escape moves between the pause menu and play and backs out of the menus;
// on the options it first goes back a page.
void ApplyEscape() {
  // The editor's level in play goes back to the editor, where it was.
  if (GameState == StatePlaying && TryingEditorLevel()) {
    Fade = 1;
    NextState = StateEditor;
    return;
  }
  const ScreenInfo& screen = ScreenInfoOf(GameState);
  if (screen.back == 0 || (screen.options && OptionsPageBack())) return;
  if (screen.escapeWaits)
    NextState = screen.back;
  else
    GameState = screen.back;
}

bool Throws(int virtualKey) { return virtualKey >= 0 && virtualKey < 256 && KeyBindings[virtualKey] == BindThrow; }

// The menus by keyboard: the arrows and W, S move the highlight the
// controller moves; left and right (A, D) move a slider.
void MenuKeyDown(int virtualKey) {
  switch (virtualKey) {
    case vk::Up:
    case 'W': MenuNavMove(0, -1); break;
    case vk::Down:
    case 'S': MenuNavMove(0, 1); break;
    case vk::Left:
    case 'A': MenuNavMove(-1, 0); break;
    case vk::Right:
    case 'D': MenuNavMove(1, 0); break;
    default: break;
  }
}

}  // namespace

int CommandOfBinding(int32_t binding) {
  switch (binding) {
    case BindLeft: return CmdLeft;
    case BindRight: return CmdRight;
    case BindUp: return CmdUp;
    case BindDown: return CmdDown;
    case BindThrow: return CmdThrow;
    default: return 0;
  }
}

void InstallKeyBindings() {
  bool buttonBound = false;
  for (size_t key = 0; key < Config.keys.size(); ++key) {
    KeyBindings[key] = Config.keys[key];
    buttonBound = buttonBound || (Config.keys[key] != 0 && pad::Bindable(pad::ButtonOfKey(int(key))));
  }
  // The d-pad and the stick always walk whatever the keyboard's keys do.
  KeyBindings[vk::PadUp] = BindUp;
  KeyBindings[vk::PadDown] = BindDown;
  KeyBindings[vk::PadLeft] = BindLeft;
  KeyBindings[vk::PadRight] = BindRight;
  // Bindings from before the buttons were bound (older replays) bind none:
  // A throws, as it always did.
  if (!buttonBound) KeyBindings[vk::PadA] = BindThrow;
}

void KeyPoll() {
  if (Settings.loading) return;
  for (int key = 0; key < 256; ++key) {
    // Only bound keys are asked, so the others keep their press latch.
    if (KeyBindings[key] == 0 || !ThePlatform().AsyncKeyState(key)) continue;
    const int command = CommandOfBinding(KeyBindings[key]);
    Player* player = PlayingPlayer();
    if (command != 0 && player != nullptr) player->command(command);
  }
}

void DiscardBoundKeys() {
  for (int key = 0; key < 256; ++key) {
    if (KeyBindings[key] != 0) ThePlatform().AsyncKeyState(key);
  }
}

void OnKeyDown(int virtualKey) {
  // Whatever a key, a button or a tap changes on a still screen is drawn in
  // the next frame, however it got there.
  RedrawPicture();
  LastInputDevice = InputDevice::Keyboard;
  if (Settings.loading || TakeAwaitedKey(virtualKey) || TakeNameKey(virtualKey)) return;
  if (ScreenInfoOf(GameState).menu) MenuKeyDown(virtualKey);
}

void OnKeyUp(int virtualKey) {
  RedrawPicture();
  if (SwallowKeyRelease(virtualKey) || SwallowNameKeyRelease(virtualKey)) return;
  OnActionRelease(virtualKey, Throws(virtualKey));
}

void OnActionRelease(int virtualKey, bool throws) {
  if (Settings.loading) return;
  if (virtualKey == vk::Escape) ApplyEscape();
  if (GameState == StateEditor) {
    EditorKeyUp(virtualKey);
    return;
  }

  if (TrainingFinished()) {
    LeaveTraining();
    return;
  }
  if (GameState == StateChapterResult) {
    // A key held through the end of the chapter and let go as the result
    // fades in must not dismiss it unread; clicks wait the same way.
    if (Fade >= 0.3f) return;
    Fade = 1;
    NextState = AfterChapterResult();
    return;
  }
  if (ScreenInfoOf(GameState).menu && (virtualKey == vk::Return || virtualKey == vk::Space)) {
    // Enter on the main menu opens the game menu, unless the keys have
    // taken the highlight to another item than the game.
    if (virtualKey == vk::Return && GameState == StateMainMenu && MenuNavSelected() <= 0)
      GameState = StateGameMenu;
    else
      MenuNavChoose();
    return;
  }
  // Only in play: a throw queued on the pause menu would spend a charge on resume.
  if (throws && GameState == StatePlaying) {
    if (Player* player = PlayingPlayer()) player->command(CmdThrow);
  }
}

void OnRightButtonDown() {
  RedrawPicture();
  Player* player = PlayerAbleToThrow();
  float px = 0;
  float py = 0;
  // In the editor the right button erases.
  if (GameState == StateEditor && !Settings.loading && ReadPointer(px, py)) {
    EraseInEditor(px, py);
    return;
  }
  if (player == nullptr || !ReadPointer(px, py)) return;
  player->target = FindNearestCreature(px, py, PickRadius);
  if (player->target == nullptr) return;
  if (InReach(*player, *player->target))
    player->command(CmdThrow);
  else
    player->target = nullptr;
}

// A tap on the touch screen throws where the right button would throw;
// everywhere else it is a left click: walking, the heads-up panels, the menus.
// Once the training is won every tap ends it, as a click does, even beside a
// dog still about.
void OnTap() {
  RedrawPicture();
  LastInputDevice = InputDevice::Touch;
  const Player* player = TrainingFinished() ? nullptr : PlayerAbleToThrow();
  float px = 0;
  float py = 0;
  const Actor* creature = player != nullptr && ReadPointer(px, py) && !OnHudPanels(px, py)
                              ? FindNearestCreature(px, py, PickRadius)
                              : nullptr;
  if (creature != nullptr && InReach(*player, *creature))
    OnRightButtonDown();
  else
    OnLeftButtonDown();
}
