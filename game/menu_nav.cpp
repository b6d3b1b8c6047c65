#include "game/menu_nav.h"

#include <algorithm>
#include <cmath>

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/mouse.h"
#include "game/options_pages.h"
#include "game/run_state.h"
#include "game/screens.h"
#include "gfx/assists_layout.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace {

constexpr int MaxItems = 16;
// On the options screens: the effects and music sliders.
constexpr int EffectsItem = 1;
constexpr int MusicItem = 2;
// A slider moves by a tenth of its range per press.
constexpr float VolumeStep = 0.1f;

constinit MenuSelection& Nav = GameRun.Nav;

struct Items {
  MenuItem at[MaxItems];
  int count = 0;
};

Items ItemsOfScreen() {
  Items items;
  items.count = MenuItemsOf(GameState, items.at, MaxItems);
  return items;
}

// The first page of the options, with its sliders.
bool OptionsScreen() { return ScreenInfoOf(GameState).options && CurrentOptionsPage() == OptionsPage::Sound; }

// The rows of the second page and of the assists' page, whose values left
// and right step through.
bool SettingRow(int index) {
  if (CurrentOptionsPage() == OptionsPage::Assists) return index >= 1 && index <= AssistRowCount;
  return CurrentOptionsPage() == OptionsPage::Settings && index >= 1 && index <= SettingRows;
}

// The leave question's items: the back button, "Yes, leave", "No".
constexpr int LeaveNoItem = 2;

// A screen opens with its first item selected; below the main menu that is
// the row under the back button. The leave question opens on its safe
// answer, No.
int FirstItem(uint32_t screen) {
  if (screen == StateMainMenu) return 0;
  return screen == StateLeaveLevel ? LeaveNoItem : 1;
}

// The slot of a screen's page in Nav.leftBy; -1 for a screen beyond them.
int RememberedSlot(uint32_t screen, OptionsPage page) {
  if (screen >= uint32_t(MenuSelection::RememberedScreens)) return -1;
  return int(screen) * OptionsPageCount + int(page);
}

// Going back (Escape, the back button, No): to the screen the one left leads
// back to, or to an earlier page of the options.
bool BackingOut(uint32_t from, OptionsPage fromPage, uint32_t to, OptionsPage toPage) {
  if (from == to) return toPage < fromPage;
  return ScreenInfoOf(from).back == to;
}

// The keys page's action rows, whose slots left and right choose between.
bool KeyRow(int index) { return CurrentOptionsPage() == OptionsPage::Keys && index >= 1 && index <= 5; }

void FollowScreen() {
  const OptionsPage page = CurrentOptionsPage();
  if (Nav.screen == GameState && Nav.page == page) return;
  const int left = RememberedSlot(Nav.screen, Nav.page);
  if (left >= 0) Nav.leftBy[left] = Nav.index + 1;
  const int entered = RememberedSlot(GameState, page);
  const bool back = entered >= 0 && Nav.leftBy[entered] > 0 && BackingOut(Nav.screen, Nav.page, GameState, page);
  Nav.index = back ? Nav.leftBy[entered] - 1 : FirstItem(GameState);
  Nav.screen = GameState;
  Nav.page = page;
}

bool Leading() {
  if (!Nav.leading) return false;
  int x = 0;
  int y = 0;
  ThePlatform().PointerPosition(x, y);
  if (x != Nav.pointerX || y != Nav.pointerY) Nav.leading = false;
  return Nav.leading;
}

void Lead() {
  ThePlatform().PointerPosition(Nav.pointerX, Nav.pointerY);
  Nav.leading = true;
}

void StepVolume(float& volume, int dx) {
  volume = std::clamp(std::round(volume / VolumeStep + float(dx)) * VolumeStep, 0.0f, 1.0f);
}

}  // namespace

void MenuNavMove(int dx, int dy) {
  if (!ScreenInfoOf(GameState).menu) return;
  FollowScreen();
  if (!Leading()) {
    Lead();
    return;
  }
  const Items items = ItemsOfScreen();
  if (items.count == 0) return;
  if (dy != 0) {
    Nav.index = ((Nav.index + dy) % items.count + items.count) % items.count;
  } else if (dx != 0 && OptionsScreen() && Nav.index == EffectsItem) {
    StepVolume(EffectsVolume, dx);
  } else if (dx != 0 && OptionsScreen() && Nav.index == MusicItem) {
    StepVolume(MusicVolume, dx);
  } else if (dx != 0 && (SettingRow(Nav.index) || KeyRow(Nav.index))) {
    StepSetting(Nav.index, dx);
  }
}

void MenuNavChoose() {
  if (!ScreenInfoOf(GameState).menu || Fade >= ClickFadeLimit) return;
  FollowScreen();
  if (!Leading()) {
    Lead();
    return;
  }
  // A slider moves with left and right; choosing it would set it halfway.
  if (OptionsScreen() && (Nav.index == EffectsItem || Nav.index == MusicItem)) return;
  // A setting's row steps to its next value, wherever its words lie.
  if (SettingRow(Nav.index)) {
    StepSetting(Nav.index, 1);
    return;
  }
  // An action's row waits for a key for the slot chosen with left and right.
  if (KeyRow(Nav.index)) {
    AwaitKeyOfAction(Nav.index - 1);
    return;
  }
  const Items items = ItemsOfScreen();
  if (Nav.index >= items.count) return;
  ClickAt(items.at[Nav.index].x, items.at[Nav.index].y);
  // No button is held down, so no pointer move may drag a slider.
  SliderDrag = false;
}

int MenuNavSelected() {
  if (!ScreenInfoOf(GameState).menu || !Leading()) return -1;
  FollowScreen();
  return Nav.index;
}

bool MenuNavPoint(float& px, float& py) {
  if (!ScreenInfoOf(GameState).menu || !Leading()) return false;
  FollowScreen();
  const Items items = ItemsOfScreen();
  if (Nav.index >= items.count) return false;
  px = items.at[Nav.index].x;
  py = items.at[Nav.index].y;
  return true;
}

void ResetMenuNav() { Nav = {}; }
