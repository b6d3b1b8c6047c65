/*
 * Runs the custom levels screen and its delete question over one shared record: the packs found,
 * the page, the pack asked about and the last error. Opening fills the record, the draw functions
 * show it, and the click functions change it or move GameState on. Rows are turned into list
 * indices through the current page, so drawing and clicking agree on which pack a row holds.
 */
#include "game/packs_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_screen.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/overlay_lines.h"
#include "game/packs_list.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/language.h"
#include "save/progress.h"
#include "world/level_set.h"

namespace {

// The list is read when the screen opens; it is no plain value, so it lives
// here rather than in the run's record, and every opening starts it anew.
struct PacksScreen {
  std::vector<PackEntry> packs;
  int page = 0;
  // An index into packs, not a row of the page; -1 while no question has been asked.
  int asked = -1;    // the pack the question is about
  std::string note;  // what went wrong at the last delete
};

PacksScreen& Screen() {
  static PacksScreen screen;
  return screen;
}

// Rounds up: with 4 rows to a page, 9 packs give (9 + 3) / 4 = 3 pages. An empty list still counts
// as one page, which keeps the modulo in ClickPacks and the clamp in RefreshPacksScreen valid.
int PageCount() { return std::max(1, int(Screen().packs.size() + PackRowsShown - 1) / PackRowsShown); }

int PackIndex(int row) { return Screen().page * PackRowsShown + row; }

// Null for an index outside the list, -1 included, so callers can pass an unfilled row. The
// pointer is good until packs is read again.
const PackEntry* PackAt(int index) {
  const std::vector<PackEntry>& packs = Screen().packs;
  return index >= 0 && size_t(index) < packs.size() ? &packs[size_t(index)] : nullptr;
}

bool On(const MenuPlace& place, float px, float py) { return Contains(OnScreen(place), px, py); }

// The overlays' lines (game/overlay_lines.h) by this screen's short names.
constexpr auto Gold = DrawGoldLine;
constexpr auto LeftLine = DrawLeftFittedLine;
constexpr auto DrawHeading = DrawOverlayHeading;

std::string DetailLine(const LevelSet& set) {
  std::string line = TrCount("{} level", "{} levels", int64_t(LastLevel(set)));
  if (!set.author.empty()) line = set.author + "  ·  " + line;
  return line;
}

// Draws from the right edge leftwards, last chapter first, so the medals read in chapter order
// from left to right.
void DrawMedals(const PackEntry& pack, const MenuPlace& place) {
  const float size = 24;
  float x = place.right + OverlayLeft - size - 4;
  SetWhite();
  for (auto medal = pack.medals.rbegin(); medal != pack.medals.rend(); ++medal) {
    // A chapter without a medal draws nothing, but x still moves, so its gap stays and the others
    // keep their places.
    if (*medal >= 1 && *medal <= 3)
      DrawTexture(MenuTextures[MedalPicture(*medal)], x, place.top + OverlayTop + 4, size, size);
    x -= size;
  }
}

void DrawRow(const PackEntry& pack, int row) {
  const MenuPlace& place = PackRows[row];
  const float x = place.left + OverlayLeft + 10;
  const float top = place.top + OverlayTop;
  const float width = place.right - place.left - 20;
  // A pack that cannot be played shows its folder's name and the reason in place of a title and
  // details.
  if (pack.set == nullptr) {
    LeftLine(pack.id, x, top + 6, 22, width, 0.75f, 0.7f, 0.6f);
    LeftLine(pack.error, x, top + 32, 14, width, 1, 0.45f, 0.35f);
  } else {
    // The title gives up the room DrawMedals takes, 24 units a chapter: five chapters take 120.
    // The 24 must match the size used there.
    const float medalsWidth = 24.0f * float(pack.medals.size());
    LeftLine(SetTitle(*pack.set, Language), x, top + 6, 22, width - medalsWidth, 1, 0.9f, 0.1f);
    LeftLine(DetailLine(*pack.set), x, top + 32, 15, width, 0.8f, 0.75f, 0.45f);
    DrawMedals(pack, place);
  }
  // Drawn for unplayable packs as well, so a broken one can be deleted from here.
  if (!pack.shipped) Gold("×", CentreX(OnScreen(PackDeleteItems[row])), top + 12, 28, TextAlign::Centre);
  SetWhite();
}

void PlayPack(const PackEntry& pack) {
  // Without chapters PackStartChapter would still return 0, and the lookup below would read past
  // an empty list.
  if (pack.set == nullptr || pack.set->chapters.empty()) return;
  const LevelSet& set = *pack.set;
  const LevelChapter& chapter = set.chapters[PackStartChapter(pack)];
  // A level of a pack needs a fresh background, as one of the game menu does.
  Settings.rebuildBackground = 1;
  PlaySet(set);
  // LevelNumber must be set before the record is looked up by it, and the set is put in play
  // before either.
  LevelNumber = chapter.firstLevel;
  CarriedCharges = chapter.startCharges;
  const ChapterRecord* record = ChapterRecordOf(LevelNumber);
  // A record with a level to continue from leads to the continue screen; otherwise the chapter
  // starts at its first level.
  if (record != nullptr && record->continueLevel != 0)
    GameState = StateContinue;
  else
    RequestLevelStart();
}

}  // namespace

void OpenPacksScreen() {
  PacksScreen& screen = Screen();
  // Clears the page, the question and any note from an earlier delete before the list is filled.
  screen = PacksScreen{};
  screen.packs = FindPacks();
  GameState = StatePacks;
}

void RefreshPacksScreen() {
  PacksScreen& screen = Screen();
  screen.packs = FindPacks();
  // The page is clamped after the new list is in, as PageCount counts that list: if the third page
  // was shown and one page is left, min(2, 0) goes back to the first.
  screen.page = std::min(screen.page, PageCount() - 1);
  // The old index may now mean another pack, so the question is dropped.
  screen.asked = -1;
}

bool PackRowShown(int row) { return row >= 0 && row < PackRowsShown && PackAt(PackIndex(row)) != nullptr; }

// PackRowShown comes first, as it guarantees that PackAt is not null.
bool PackDeleteShown(int row) { return PackRowShown(row) && !PackAt(PackIndex(row))->shipped; }

bool PackPagesShown() { return PageCount() > 1; }

void DrawPacksPanel() {
  DrawHeading(Tr("Custom levels"));
  for (int row = 0; row < PackRowsShown; ++row)
    if (const PackEntry* pack = PackAt(PackIndex(row))) DrawRow(*pack, row);
  const PacksScreen& screen = Screen();
  Gold(Tr("Level editor"), CentreX(OnScreen(PackEditorItem)), PackEditorItem.top + OverlayTop + 6, 18,
       TextAlign::Centre);
  if (PackPagesShown()) {
    // Pages count from 0 inside and from 1 on the screen.
    const std::string pages =
        Tr("More packs") + std::string("  ") + std::to_string(screen.page + 1) + " / " + std::to_string(PageCount());
    Gold(pages, CentreX(OnScreen(PackPageItem)), PackPageItem.top + OverlayTop + 6, 18, TextAlign::Centre);
  }
  // Where a player's packs go, unless a delete has just gone wrong.
  const std::string note = !screen.note.empty() ? screen.note : Tr("Your own packs: the Levels folder beside the save");
  const float r = screen.note.empty() ? 0.7f : 1.0f;
  DrawFittedLine(note, OverlayLeft + OverlaySize / 2, OverlayTop + PackNoteTop, 14, 340, r, 0.6f, 0.4f);
  SetWhite();
}

void DrawDeletePackPanel() {
  DrawHeading(Tr("Delete the pack?"));
  const PackEntry* pack = PackAt(Screen().asked);
  // With no pack behind the question the heading stands alone.
  if (pack == nullptr) return;
  const std::string title = pack->set != nullptr ? SetTitle(*pack->set, Language) : pack->id;
  DrawFittedLine("«" + title + "»", OverlayLeft + OverlaySize / 2, OverlayTop + 75, 24, 340, 1, 0.9f, 0.1f);
  DrawFittedLine(Tr("Its levels, progress and medals go with it."), OverlayLeft + OverlaySize / 2, OverlayTop + 112, 15,
                 340, 0.8f, 0.75f, 0.45f);
  const MenuPlace yes = OnScreen(LeaveYesItem);
  const MenuPlace no = OnScreen(LeaveNoItem);
  Gold(Tr("Yes, delete it"), CentreX(yes), CentreY(yes) - 15, 30, TextAlign::Centre);
  Gold(Tr("No"), CentreX(no), CentreY(no) - 15, 30, TextAlign::Centre);
  SetWhite();
}

void ClickPacks(float px, float py) {
  PacksScreen& screen = Screen();
  if (On(BackClickPlace, px, py)) {
    GameState = StateMainMenu;
    return;
  }
  if (On(PackEditorItem, px, py)) {
    OpenEditor();
    return;
  }
  if (PackPagesShown() && On(PackPageItem, px, py)) {
    // Goes round: after the last page comes the first.
    screen.page = (screen.page + 1) % PageCount();
    return;
  }
  for (int row = 0; row < PackRowsShown; ++row) {
    const PackEntry* pack = PackAt(PackIndex(row));
    if (pack == nullptr) continue;
    // The delete button is tested before its row, so a click that lies in both asks the question
    // and does not start the pack.
    if (!pack->shipped && On(PackDeleteItems[row], px, py)) {
      // Kept as a list index, so the question finds its pack without the page or row.
      screen.asked = PackIndex(row);
      GameState = StateDeletePack;
      return;
    }
    if (On(PackRows[row], px, py)) {
      PlayPack(*pack);
      return;
    }
  }
}

void ClickDeletePack(float px, float py) {
  PacksScreen& screen = Screen();
  if (On(BackClickPlace, px, py) || On(LeaveNoItem, px, py)) {
    GameState = StatePacks;
    return;
  }
  // A click beside both answers leaves the question open.
  if (!On(LeaveYesItem, px, py)) return;
  const PackEntry* pack = PackAt(screen.asked);
  std::string error;
  if (pack != nullptr && !DeletePack(*pack, error)) {
    // The reason takes the place of the hint in DrawPacksPanel until OpenPacksScreen next clears
    // it.
    screen.note = error;
    GameState = StatePacks;
    return;
  }
  // Read again: what is left is listed as it now is.
  OpenPacksScreen();
}
