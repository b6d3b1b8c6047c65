#include "game/options_pages.h"

#include <algorithm>
#include <string>

#include "core/config.h"
#include "core/frame_clock.h"
#include "core/screen_info.h"
#include "game/assists_page.h"
#include "game/input.h"
#include "game/key_binding.h"
#include "game/key_labels.h"
#include "game/menu_nav.h"
#include "game/pad_labels.h"
#include "game/progress_transfer.h"
#include "game/run_state.h"
#include "game/still_picture.h"
#include "game/words.h"
#include "gfx/assets.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "gfx/text.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "sound/sound.h"

void (*ApplyDisplaySettings)() = nullptr;

namespace {

constexpr int ActionCount = 5;
constexpr int32_t ActionBindings[ActionCount] = {BindLeft, BindRight, BindUp, BindDown, BindThrow};
// The key whose press was bound: its release must not choose the row again.
constinit int& SwallowedKey = GameRun.SwallowedKey;

// The rows of the second page, in the order of its items after back.
enum SettingRow { LanguageSetting = 1, DisplaySetting, AspectSetting, CaptionsSetting, TimeSetting };
static_assert(TimeSetting == SettingRows);

const MenuPlace& RowPlace(int row) {
  switch (row) {
    case LanguageSetting: return LanguageRow;
    case DisplaySetting: return DisplayRow;
    case AspectSetting: return AspectRow;
    case CaptionsSetting: return CaptionsRow;
    default: return TimeRow;
  }
}

// The language row is one place naming the chosen language in itself; a
// click or a step goes on through the list of shipped languages.
int WordCount(int row) { return row == AspectSetting ? 3 : row == LanguageSetting ? 1 : 2; }

bool On(const MenuPlace& place, float px, float py) { return Contains(OnScreen(place), px, py); }

// The word of a row under px, -1 left of the words.
int WordAt(int row, float px) {
  const float x = px - OverlayLeft;
  if (x < SettingWordsLeft || x >= SettingWordsRight) return -1;
  int word = 0;
  while (word + 1 < WordCount(row) && x >= SettingColumnLeft(WordCount(row), word + 1)) ++word;
  return word;
}

int ChosenWord(int row) {
  switch (row) {
    case LanguageSetting: return 0;
    case DisplaySetting: return Config.fullscreen ? 0 : 1;
    case AspectSetting: return Config.aspect == AspectRule::Stretch ? 0 : Config.aspect == AspectRule::Keep ? 1 : 2;
    case CaptionsSetting: return Config.captions ? 0 : 1;
    default: return Config.timed ? 0 : 1;
  }
}

void ChooseLanguage(GameLanguage chosen) {
  StoredConfig.language = Config.language = chosen;
  StoredConfig.languageChosen = Config.languageChosen = true;
  SaveConfigIfChanged();
  if (Language == chosen) return;
  Language = chosen;
  // The menus show the new language at once, and the voices speak it.
  ReloadLanguagePictures();
  ReloadVoices();
}

void StepLanguage(int direction) {
  const int count = int(ShippedLanguageCount);
  ChooseLanguage(ShippedLanguages[size_t(((int(Language) + direction) % count + count) % count)].language);
}

void Choose(int row, int word) {
  switch (row) {
    case LanguageSetting: StepLanguage(1); return;
    case DisplaySetting: StoredConfig.fullscreen = Config.fullscreen = word == 0; break;
    case AspectSetting: {
      constexpr AspectRule Rules[3] = {AspectRule::Stretch, AspectRule::Keep, AspectRule::Integer};
      StoredConfig.aspect = Config.aspect = Rules[word];
      break;
    }
    case CaptionsSetting:
      StoredConfig.captions = Config.captions = word == 0;
      SaveConfigIfChanged();
      return;
    default:
      StoredConfig.timed = Config.timed = word == 0;
      SaveConfigIfChanged();
      return;
  }
  SaveConfigIfChanged();
  if (ApplyDisplaySettings) ApplyDisplaySettings();
}

void RestoreDefaultKeys() {
  StoredConfig.keys = Config.keys = DefaultConfig().keys;
  InstallKeyBindings();
  SaveConfigIfChanged();
  KeysPage = KeysPageState{};
}

// The slots of a row: the two keys, and the controller's button while the
// controller is in use.
int ShownSlots() { return HintsNameButtons() ? SlotsPerAction + 1 : SlotsPerAction; }

// The slot the next key or button goes to, as the page shows it: the
// button's slot, hidden once a key was pressed, gives its keys to the first.
int ShownSlot() { return KeysPage.slot < ShownSlots() ? KeysPage.slot : 0; }

// The slots of a row lie side by side from ActionKeysLeft.
float SlotWidth(const MenuPlace& row) { return (row.right - 6 - (OverlayLeft + ActionKeysLeft)) / float(ShownSlots()); }

void ClickSettings(float px, float py) {
  for (int row = LanguageSetting; row <= TimeSetting; ++row) {
    if (!On(RowPlace(row), px, py)) continue;
    const int word = WordAt(row, px);
    Choose(row, word >= 0 ? word : (ChosenWord(row) + 1) % WordCount(row));
    return;
  }
  if (ClickProgressTransfer(px, py)) return;
  if (On(KeysItem, px, py)) ShownOptionsPage = OptionsPage::Keys;
  if (On(AssistsItem, px, py)) ShownOptionsPage = OptionsPage::Assists;
}

void ClickKeys(float px, float py) {
  for (int action = 0; action < ActionCount; ++action) {
    if (On(ActionRows[action], px, py)) {
      // A click on a slot chooses it; one on the action's name, the first.
      const MenuPlace row = OnScreen(ActionRows[action]);
      const float into = px - (OverlayLeft + ActionKeysLeft);
      KeysPage.slot = into < 0 ? 0 : std::min(ShownSlots() - 1, int(into / SlotWidth(row)));
      AwaitedAction = action;
      return;
    }
  }
  if (On(DefaultKeysItem, px, py)) RestoreDefaultKeys();
}

// A filled diamond in the chosen word's mark.
void DrawMark(float x, float y) {
  SetTexturing(false);
  FillQuad(x, y - 5, x + 5, y, x, y + 5, x - 5, y);
  SetTexturing(true);
}

void DrawSettingMarks() {
  for (int row = LanguageSetting; row <= TimeSetting; ++row) {
    DrawMark(OverlayLeft + SettingColumnLeft(WordCount(row), ChosenWord(row)) + SettingMarkOffset,
             OverlayTop + CentreY(RowPlace(row)));
  }
  // The chosen language in its own words, with its place in the list.
  const std::string name = LanguageOwnName(Language) + std::string("   ") + std::to_string(int(Language) + 1) + "/" +
                           std::to_string(ShippedLanguageCount);
  DrawFittedLine(name, OverlayLeft + (SettingWordsLeft + 18 + SettingWordsRight) / 2,
                 OverlayTop + CentreY(LanguageRow) - 9, 18, SettingWordsRight - SettingWordsLeft - 22, 1, 1, 1);
}

// A key's name in its slot: smaller when long, down to the smallest size,
// and never cut.
void DrawInSlot(const std::string& text, float left, float centreY, float width) {
  constexpr float Height = 17;
  constexpr float Smallest = 11;
  float height = Height;
  const float wide = TextWidth(text, height);
  if (wide > width) height = std::max(Smallest, height * width / wide);
  DrawText(text, left, centreY - height / 2, height, TextAlign::Left, 1, 0.9f, 0.1f);
}

// Each action's two slots, written into its row; the awaited slot asks for a
// key, and the slot the keys would fill is marked on the highlighted row.
void DrawActionKeys() {
  const float left = OverlayLeft + ActionKeysLeft;
  for (int action = 0; action < ActionCount; ++action) {
    const MenuPlace row = OnScreen(ActionRows[action]);
    const float width = SlotWidth(row);
    for (int slot = 0; slot < ShownSlots(); ++slot) {
      const int key = slot == PadSlot ? ButtonKeyOf(StoredConfig.keys, ActionBindings[action])
                                      : KeyInSlot(StoredConfig.keys, ActionBindings[action], slot);
      std::string text = key < 0 ? "—" : KeyLabel(key);
      // Keys a hand-edited file gave past the two slots are still bound.
      if (slot == SlotsPerAction - 1 && KeyInSlot(StoredConfig.keys, ActionBindings[action], slot + 1) >= 0)
        text += " …";
      const bool awaited = action == AwaitedAction && slot == ShownSlot();
      if (awaited && slot == PadSlot) text = Tr("press a button…");
      if (awaited && slot != PadSlot) text = Tr("press a key…");
      const float x = left + width * float(slot);
      DrawInSlot(text, x, CentreY(row), width - 4);
      if (slot == ShownSlot() && MenuNavSelected() == action + 1 && AwaitedAction < 0) DrawMark(x - 7, CentreY(row));
    }
  }
  std::string note = KeysPageNote();
  // With the controller the page's own line of keys is no help: what its
  // buttons do here is said instead.
  if (note.empty() && HintsNameButtons()) note = PadButtonLabel(pad::B) + Tr(" cancels; the d-pad always walks her");
  if (!note.empty())
    DrawTextShadowed(note, OverlayLeft + 200, OverlayTop + 372, 14, TextAlign::Centre, 1, 0.55f, 0.35f);
}

}  // namespace

OptionsPage CurrentOptionsPage() { return ScreenInfoOf(GameState).options ? ShownOptionsPage : OptionsPage::Sound; }

void ClickOptionsPage(float px, float py) {
  // A click while a key is awaited gives the waiting up.
  if (AwaitedAction >= 0) {
    AwaitedAction = -1;
    return;
  }
  if (On(BackClickPlace, px, py)) {
    OptionsPageBack();
    return;
  }
  if (ShownOptionsPage == OptionsPage::Settings)
    ClickSettings(px, py);
  else if (ShownOptionsPage == OptionsPage::Assists)
    ClickAssistsPage(px, py);
  else
    ClickKeys(px, py);
}

void OpenSettingsPage() {
  ShownOptionsPage = OptionsPage::Settings;
  ForgetProgressNote();
}

bool OptionsPageBack() {
  if (CurrentOptionsPage() == OptionsPage::Sound) return false;
  AwaitedAction = -1;
  // An action left without a key is pointed out once before the page goes.
  if (ShownOptionsPage == OptionsPage::Keys && !MayLeaveKeysPage()) return true;
  ShownOptionsPage = ShownOptionsPage == OptionsPage::Settings ? OptionsPage::Sound : OptionsPage::Settings;
  return true;
}

void StepSetting(int item, int direction) {
  if (CurrentOptionsPage() == OptionsPage::Keys && item >= 1 && item <= ActionCount) {
    KeysPage.slot = std::clamp(ShownSlot() + direction, 0, ShownSlots() - 1);
    RedrawPicture();
    return;
  }
  if (CurrentOptionsPage() == OptionsPage::Assists) {
    StepAssist(item, direction);
    return;
  }
  if (CurrentOptionsPage() != OptionsPage::Settings || item < LanguageSetting || item > TimeSetting) return;
  if (item == LanguageSetting) {
    StepLanguage(direction);
    return;
  }
  const int count = WordCount(item);
  Choose(item, ((ChosenWord(item) + direction) % count + count) % count);
}

void AwaitKeyOfAction(int action) {
  if (CurrentOptionsPage() == OptionsPage::Keys && action >= 0 && action < ActionCount) AwaitedAction = action;
}

bool TakeAwaitedKey(int virtualKey) {
  if (AwaitedAction < 0 || CurrentOptionsPage() != OptionsPage::Keys) return false;
  if (virtualKey >= 0 && virtualKey < 256 && virtualKey != vk::Escape) BindKeyOnPage(AwaitedAction, virtualKey);
  AwaitedAction = -1;
  SwallowedKey = virtualKey;
  return true;
}

bool SwallowKeyRelease(int virtualKey) {
  if (SwallowedKey < 0 || virtualKey != SwallowedKey) return false;
  SwallowedKey = -1;
  return true;
}

int32_t BindingOfAction(int action) { return action >= 0 && action < ActionCount ? ActionBindings[action] : 0; }

void DrawOptionsPage() {
  if (CurrentOptionsPage() == OptionsPage::Settings) {
    DrawSettingMarks();
    DrawProgressTransfer();
  }
  if (CurrentOptionsPage() == OptionsPage::Keys) DrawActionKeys();
}
