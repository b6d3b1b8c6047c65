#include <initializer_list>
#include <limits>

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/fast_offer.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/menu_nav.h"
#include "game/menu_pointer.h"
#include "game/options_pages.h"
#include "game/packs_screen.h"
#include "game/screens.h"
#include "game/times_screen.h"
#include "gfx/assists_layout.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/platform.h"

namespace {

constexpr float Open = std::numeric_limits<float>::infinity();

// One highlight: the pointer region and the rectangle drawn for it.
struct HoverRow {
  std::initializer_list<uint32_t> screens;
  MenuPlace region;
  HoverRect box;
  // The options' rows belong to one of their pages.
  OptionsPage page = OptionsPage::Sound;
  bool exits = false;  // the main menu's exit, offered only where the game can end
  // A row of the custom levels screen, offered while it shows a pack (and,
  // for a delete button, a player's pack); the way to the next page while
  // there is one.
  int packRow = -1;
  bool packDelete = false;
  bool packPages = false;
  bool fastOffer = false;  // an answer to the offer of fast graphics, while it stands
  // Offered while this says so, with the number given (a row of the times
  // screen, say); null for always.
  bool (*offered)(int) = nullptr;
  int offeredRow = 0;
};

HoverRect Box(const MenuPlace& place) { return {place.left, place.top, place.right, place.bottom, 2}; }

// An item of the main menu glows up to the screen's edge, and the pointer
// finds it further right too.
MenuPlace Reaching(const MenuPlace& item) {
  MenuPlace region = item;
  region.right = MainItemsReach;
  return region;
}

HoverRect Glow(const MenuPlace& overlayItem) { return Box(OnScreen(overlayItem)); }

// The restart row of the pause menu glows 10 units into the row below it.
HoverRect Deeper(HoverRect box) {
  box.bottom += 10;
  return box;
}

// Within a screen a later row that matches replaces an earlier one.
const HoverRow Rows[] = {
    {{1}, Reaching(MainGameItem), Box(MainGameItem)},
    {{1}, Reaching(MainOptionsItem), Box(MainOptionsItem)},
    {{1}, Reaching(MainExitItem), Box(MainExitItem), OptionsPage::Sound, true},
    // Last of the main menu's rows, though it stands at the top: the keys
    // still start on the game, and up from the game wraps round to it.
    {{1}, Reaching(MainCustomItem), Box(MainCustomItem)},
    {{2, 3, 5, 15, 16, 17, 18, 19, 21}, OnScreen(BackItem), Glow(BackItem)},
    {{2, 15}, OnScreen(EffectsSlider), Glow(EffectsSlider)},
    {{2, 15}, OnScreen(MusicSlider), Glow(MusicSlider)},
    {{2, 15}, OnScreen(SmoothItem), Glow(SmoothItem)},
    {{2, 15}, OnScreen(FastItem), Glow(FastItem)},
    {{2, 15}, OnScreen(MoreOptionsItem), Glow(MoreOptionsItem)},
    {{2, 15}, OnScreen(BackItem), Glow(BackItem), OptionsPage::Settings},
    {{2, 15}, OnScreen(LanguageRow), Glow(LanguageRow), OptionsPage::Settings},
    {{2, 15}, OnScreen(DisplayRow), Glow(DisplayRow), OptionsPage::Settings},
    {{2, 15}, OnScreen(AspectRow), Glow(AspectRow), OptionsPage::Settings},
    {{2, 15}, OnScreen(CaptionsRow), Glow(CaptionsRow), OptionsPage::Settings},
    {{2, 15}, OnScreen(TimeRow), Glow(TimeRow), OptionsPage::Settings},
    {{2, 15}, OnScreen(KeysItem), Glow(KeysItem), OptionsPage::Settings},
    {{2, 15}, OnScreen(AssistsItem), Glow(AssistsItem), OptionsPage::Settings},
    {{2, 15}, OnScreen(ExportProgressItem), Glow(ExportProgressItem), OptionsPage::Settings},
    {{2, 15}, OnScreen(ImportProgressItem), Glow(ImportProgressItem), OptionsPage::Settings},
    {{2, 15}, OnScreen(BackItem), Glow(BackItem), OptionsPage::Keys},
    {{2, 15}, OnScreen(ActionRows[0]), Glow(ActionRows[0]), OptionsPage::Keys},
    {{2, 15}, OnScreen(ActionRows[1]), Glow(ActionRows[1]), OptionsPage::Keys},
    {{2, 15}, OnScreen(ActionRows[2]), Glow(ActionRows[2]), OptionsPage::Keys},
    {{2, 15}, OnScreen(ActionRows[3]), Glow(ActionRows[3]), OptionsPage::Keys},
    {{2, 15}, OnScreen(ActionRows[4]), Glow(ActionRows[4]), OptionsPage::Keys},
    {{2, 15}, OnScreen(DefaultKeysItem), Glow(DefaultKeysItem), OptionsPage::Keys},
    {{2, 15}, OnScreen(BackItem), Glow(BackItem), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[0]), Glow(AssistRows[0]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[1]), Glow(AssistRows[1]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[2]), Glow(AssistRows[2]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[3]), Glow(AssistRows[3]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[4]), Glow(AssistRows[4]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[5]), Glow(AssistRows[5]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[6]), Glow(AssistRows[6]), OptionsPage::Assists},
    {{2, 15}, OnScreen(AssistRows[7]), Glow(AssistRows[7]), OptionsPage::Assists},
    {{3}, OnScreen(ContinueItem), Glow(ContinueItem)},
    {{3}, OnScreen(StartAgainItem), Glow(StartAgainItem)},
    {{5}, OnScreen(TrainingItem), Glow(TrainingItem)},
    {{5}, OnScreen(ChapterItems[0]), Glow(ChapterItems[0])},
    {{5}, OnScreen(ChapterItems[1]), Glow(ChapterItems[1])},
    {{5}, OnScreen(ChapterItems[2]), Glow(ChapterItems[2])},
    {{16}, OnScreen(ResumeItem), Glow(ResumeItem)},
    {{16}, OnScreen(RestartItem), Deeper(Glow(RestartItem))},
    {{16}, OnScreen(PauseOptionsItem), Glow(PauseOptionsItem)},
    {{16}, OnScreen(LeaveItem), Glow(LeaveItem)},
    {{16}, FastOfferYesItem, Box(FastOfferYesItem), OptionsPage::Sound, false, -1, false, false, true},
    {{16}, FastOfferNoItem, Box(FastOfferNoItem), OptionsPage::Sound, false, -1, false, false, true},
    {{17, 19}, OnScreen(LeaveYesItem), Glow(LeaveYesItem)},
    {{17, 19}, OnScreen(LeaveNoItem), Glow(LeaveNoItem)},
    {{18}, OnScreen(PackRows[0]), Glow(PackRows[0]), OptionsPage::Sound, false, 0},
    {{18}, OnScreen(PackDeleteItems[0]), Glow(PackDeleteItems[0]), OptionsPage::Sound, false, 0, true},
    {{18}, OnScreen(PackRows[1]), Glow(PackRows[1]), OptionsPage::Sound, false, 1},
    {{18}, OnScreen(PackDeleteItems[1]), Glow(PackDeleteItems[1]), OptionsPage::Sound, false, 1, true},
    {{18}, OnScreen(PackRows[2]), Glow(PackRows[2]), OptionsPage::Sound, false, 2},
    {{18}, OnScreen(PackDeleteItems[2]), Glow(PackDeleteItems[2]), OptionsPage::Sound, false, 2, true},
    {{18}, OnScreen(PackRows[3]), Glow(PackRows[3]), OptionsPage::Sound, false, 3},
    {{18}, OnScreen(PackDeleteItems[3]), Glow(PackDeleteItems[3]), OptionsPage::Sound, false, 3, true},
    {{18}, OnScreen(PackRows[4]), Glow(PackRows[4]), OptionsPage::Sound, false, 4},
    {{18}, OnScreen(PackDeleteItems[4]), Glow(PackDeleteItems[4]), OptionsPage::Sound, false, 4, true},
    {{18}, OnScreen(PackEditorItem), Glow(PackEditorItem)},
    {{18}, OnScreen(PackPageItem), Glow(PackPageItem), OptionsPage::Sound, false, -1, false, true},
    {.screens = {5},
     .region = OnScreen(GameTimesItem),
     .box = Glow(GameTimesItem),
     .offered = [](int) { return GameTimesShown(); }},
    {.screens = {21},
     .region = OnScreen(TimesSetItem),
     .box = Glow(TimesSetItem),
     .offered = [](int) { return TimesSetsShown(); }},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[0]),
     .box = Glow(TimesWatchItems[0]),
     .offered = TimesWatchShown,
     .offeredRow = 0},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[1]),
     .box = Glow(TimesWatchItems[1]),
     .offered = TimesWatchShown,
     .offeredRow = 1},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[2]),
     .box = Glow(TimesWatchItems[2]),
     .offered = TimesWatchShown,
     .offeredRow = 2},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[3]),
     .box = Glow(TimesWatchItems[3]),
     .offered = TimesWatchShown,
     .offeredRow = 3},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[4]),
     .box = Glow(TimesWatchItems[4]),
     .offered = TimesWatchShown,
     .offeredRow = 4},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[5]),
     .box = Glow(TimesWatchItems[5]),
     .offered = TimesWatchShown,
     .offeredRow = 5},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[6]),
     .box = Glow(TimesWatchItems[6]),
     .offered = TimesWatchShown,
     .offeredRow = 6},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[7]),
     .box = Glow(TimesWatchItems[7]),
     .offered = TimesWatchShown,
     .offeredRow = 7},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[8]),
     .box = Glow(TimesWatchItems[8]),
     .offered = TimesWatchShown,
     .offeredRow = 8},
    {.screens = {21},
     .region = OnScreen(TimesWatchItems[9]),
     .box = Glow(TimesWatchItems[9]),
     .offered = TimesWatchShown,
     .offeredRow = 9},
    {.screens = {21},
     .region = OnScreen(TimesPageItem),
     .box = Glow(TimesPageItem),
     .offered = [](int) { return TimesPagesShown(); }},
    {{21}, OnScreen(TimesGhostItem), Glow(TimesGhostItem)},
    {{21}, OnScreen(TimesNameItem), Glow(TimesNameItem)},
    // The heads-up panels of a numbered level glow when pointed at.
    {{14}, {100, -Open, 200, 25, false}, {50, -100, 250, 200, 2}},
    {{14}, {600, -Open, 700, 25, false}, {550, -100, 750, 200, 2}},
};

bool Offered(const HoverRow& row) {
  if (row.exits && !ThePlatform().CanExit()) return false;
  if (row.fastOffer) return FastOfferShown();
  if (row.offered != nullptr) return row.offered(row.offeredRow);
  if (row.packPages) return PackPagesShown();
  if (row.packRow < 0) return true;
  return row.packDelete ? PackDeleteShown(row.packRow) : PackRowShown(row.packRow);
}

bool OnPage(const HoverRow& row, uint32_t screen) {
  return row.page == (ScreenInfoOf(screen).options ? ShownOptionsPage : OptionsPage::Sound);
}

bool Matches(const HoverRow& row, float px, float py) {
  if (!Offered(row)) return false;
  bool onScreen = false;
  for (uint32_t screen : row.screens) onScreen = onScreen || screen == GameState;
  if (!onScreen || !OnPage(row, GameState)) return false;
  if (GameState == StatePlaying && LevelNumber == 0) return false;
  return Contains(row.region, px, py);
}

void DrawHighlight() {
  DrawGlow(MenuGlowTextures[HighlightGlow], MenuGlowTints[HighlightGlow], HoverBox.left, HoverBox.top,
           HoverBox.right - HoverBox.left, HoverBox.bottom - HoverBox.top);
  SetWhite();
}

}  // namespace

int MenuItemsOf(uint32_t screen, MenuItem* items, int capacity) {
  int count = 0;
  for (const HoverRow& row : Rows) {
    if (screen == StatePlaying || count >= capacity || !Offered(row) || !OnPage(row, screen)) continue;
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
  FindHoverHighlight();
}

void FindHoverHighlight() {
  if (Fade >= 0.3f) {
    HoverBox.strength = 0;
    return;
  }
  HoverBox = {-150, -150, -50, -50, 0};

  // Found now, drawn in the next frame. A controller moving over the menu
  // leads the highlight until the pointer moves.
  float px = 0;
  float py = 0;
  if (!MenuNavPoint(px, py)) ReadPointer(px, py);
  for (const HoverRow& row : Rows)
    if (Matches(row, px, py)) HoverBox = row.box;
}
