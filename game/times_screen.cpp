/*
 * Shows a set's levels page by page with best times and team times, and lets the player watch kept
 * runs, switch the ghost and write a name. OpenTimesScreen must run first: it fills the one
 * TimesScreen record that drawing, clicks and keys share. ShowSet rebuilds the pages and team
 * times for a set and then calls ShowPage, which looks up which rows have a run to watch. Drawing
 * reads that record and the best times, while ClickTimes moves between sets and pages and starts
 * the writing. During the writing, TakeNameKey edits Config.playerName in place until StopWriting
 * keeps or restores it.
 */
#include "game/times_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/frame_clock.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/level_clock.h"
#include "game/level_sets.h"
#include "game/overlay_lines.h"
#include "game/packs_list.h"
#include "game/team_times.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "save/best_times.h"
#include "save/progress.h"
#include "world/level_set.h"

namespace {

// A page: up to TimesRowsShown levels of one chapter.
struct TimesPage {
  int chapter = 0;
  uint32_t first = 1;
  uint32_t count = 0;
};

// Read when the screen opens and kept while it shows, like the packs list:
// no plain value, so outside the run's record.
struct TimesScreen {
  std::vector<const LevelSet*> sets;  // the game's own, then every pack that plays
  size_t set = 0;
  std::vector<TimesPage> pages;
  size_t page = 0;
  std::vector<TeamTime> team;
  bool runKept[TimesRowsShown] = {};
  bool editing = false;
  std::string nameBefore;  // the name as it was when the writing began
  int swallowed = -1;      // the key whose release the name took
  std::string note;
};

TimesScreen& Screen() {
  static TimesScreen screen;
  return screen;
}

// Falls back to the built-in set while the list is empty, so callers have a set to refer to.
const LevelSet& ShownSet() {
  const TimesScreen& screen = Screen();
  return screen.set < screen.sets.size() ? *screen.sets[screen.set] : BuiltinSet();
}

const TimesPage* ShownPage() {
  const TimesScreen& screen = Screen();
  return screen.page < screen.pages.size() ? &screen.pages[screen.page] : nullptr;
}

bool On(const MenuPlace& place, float px, float py) { return Contains(OnScreen(place), px, py); }

bool FileThere(const std::string& path) {
  FILE* file = OpenGameFile(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

void ShowPage(size_t page) {
  TimesScreen& screen = Screen();
  // With three pages, asking for page 3 wraps to 0; an empty list must skip the modulo, which
  // would divide by zero.
  screen.page = screen.pages.empty() ? 0 : page % screen.pages.size();
  // Cleared before the early return below, or the rows would keep the "watch" of the page shown
  // before.
  std::fill(std::begin(screen.runKept), std::end(screen.runKept), false);
  const TimesPage* shown = ShownPage();
  // A replay plays with the player's files out of use: nothing to watch.
  if (shown == nullptr || !SaveFileInUse) return;
  for (uint32_t row = 0; row < shown->count; ++row) {
    const std::string name = BestRunFileName(ShownSet().id, shown->first + row);
    screen.runKept[row] = !name.empty() && FileThere(name);
  }
}

void ShowSet(size_t set) {
  TimesScreen& screen = Screen();
  screen.set = screen.sets.empty() ? 0 : set % screen.sets.size();
  screen.pages.clear();
  const LevelSet& shown = ShownSet();
  for (size_t c = 0; c < shown.chapters.size(); ++c) {
    const LevelChapter& chapter = shown.chapters[c];
    // With ten rows, a chapter of 23 levels from level 1 gives pages 1–10, 11–20 and 21–23; a
    // chapter without levels gives none.
    for (uint32_t from = 0; from < chapter.levelCount; from += TimesRowsShown)
      screen.pages.push_back(
          {int(c), chapter.firstLevel + from, std::min<uint32_t>(TimesRowsShown, chapter.levelCount - from)});
  }
  screen.team = ReadTeamTimes(shown);
  screen.note.clear();
  // Comes last because it reads the pages and the set chosen above.
  ShowPage(0);
}

std::string SetLine() {
  std::string line = SetTitle(ShownSet(), Language);
  if (TimesSetsShown()) line += "  »";
  return line;
}

std::string PageLine() {
  const TimesPage* page = ShownPage();
  if (page == nullptr) return {};
  const LevelChapter& chapter = ShownSet().chapters[size_t(page->chapter)];
  std::string line = chapter.title[Language == GameLanguage::English ? 1 : 0];
  if (line.empty()) line = WithNumber(Tr("Chapter {}"), page->chapter + 1);
  // A chapter longer than a page names the levels of each.
  if (page->count < chapter.levelCount) {
    line += ' ';
    line += std::to_string(page->first);
    line += "–";
    line += std::to_string(page->first + page->count - 1);
  }
  // A chapter index with level 0 asks for the chapter's own time, where DrawTimeRow asks with
  // chapter -1 and a level number.
  if (const BestTime* best = FindBestTime(ShownSet().id, page->chapter, 0)) line += "  " + FormatTime(best->ms);
  if (TimesPagesShown()) line += "  »";
  return line;
}

void DrawColumnHeads() {
  const float top = OverlayTop + TimesHeadTop;
  const char* heads[4] = {Tr("Lvl"), Tr("Best"), Tr("Date"), Tr("Team")};
  for (int column = 0; column < 4; ++column)
    DrawText(heads[column], OverlayLeft + TimesColumns[column], top, 12, TextAlign::Left, 0.7f, 0.65f, 0.4f);
}

void DrawTimeRow(int row, uint32_t level) {
  const float top = OverlayTop + TimesRowsTop + TimesRowHeight * float(row) + 3;
  const float height = 15;
  const float x = OverlayLeft;
  DrawText(std::to_string(level), x + TimesColumns[0], top, height, TextAlign::Left, 0.8f, 0.75f, 0.45f);
  const BestTime* best = FindBestTime(ShownSet().id, -1, level);
  const uint32_t team = TeamTimeOf(Screen().team, level);
  if (best != nullptr) {
    // A best that beats the team's shows brighter.
    const bool beats = team != 0 && best->ms < team;
    DrawText(FormatTime(best->ms), x + TimesColumns[1], top, height, TextAlign::Left, beats ? 0.5f : 1, 1,
             beats ? 0.5f : 0.1f);
    DrawLeftFittedLine(best->date, x + TimesColumns[2], top, height, TimesColumns[3] - TimesColumns[2] - 6, 0.8f, 0.75f,
                       0.45f);
  } else {
    DrawText("—", x + TimesColumns[1], top, height, TextAlign::Left, 0.6f, 0.55f, 0.35f);
  }
  if (team != 0) DrawText(FormatTime(team), x + TimesColumns[3], top, height, TextAlign::Left, 0.75f, 0.7f, 0.6f);
  if (TimesWatchShown(row))
    DrawGoldLine(Tr("watch"), OverlayLeft + CentreX(TimesWatchItems[row]), top, height, TextAlign::Centre);
}

std::string NameLine() {
  const TimesScreen& screen = Screen();
  std::string name = Config.playerName;
  // The cursor goes on before the empty test, so an empty name being written shows "_" and not
  // "(no name)".
  if (screen.editing) name += "_";
  if (name.empty()) name = Tr("(no name)");
  return Tr("Player: ") + name;
}

std::string NoteLine() {
  const TimesScreen& screen = Screen();
  if (screen.editing) return Tr("Type the name; Enter keeps it");
  if (!screen.note.empty()) return screen.note;
  return Tr("The best run's ghost runs beside you in timed runs");
}

void StopWriting(bool keep) {
  TimesScreen& screen = Screen();
  if (!screen.editing) return;
  screen.editing = false;
  // The keys change Config.playerName directly, so keeping needs no copy here and dropping puts
  // back nameBefore.
  if (!keep) Config.playerName = screen.nameBefore;
  StoredConfig.playerName = Config.playerName;
  SaveConfigIfChanged();
}

void Watch(int row) {
  const TimesPage* page = ShownPage();
  if (page == nullptr) return;
  const std::string name = BestRunFileName(ShownSet().id, page->first + uint32_t(row));
  if (!ThePlatform().WatchReplay(name)) Screen().note = Tr("The run cannot be watched here");
}

// The byte length of the UTF-8 character that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  // Expects a lead byte: 0xd0 gives 2 and 0xe2 gives 3, but a continuation byte would give 2 as
  // well.
  if (lead < 0x80) return 1;
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  return 2;
}

// The key's character in capitals, as the layout writes it where it is known.
std::string KeyCharacter(int virtualKey, const std::string& caption) {
  if (virtualKey == vk::Space) return " ";
  // The caption counts only when it is exactly one character: "Ж" has two bytes and a length of 2,
  // while "Enter" has five bytes and a length of 1.
  if (!caption.empty() && SequenceLength(static_cast<unsigned char>(caption[0])) == caption.size() &&
      static_cast<unsigned char>(caption[0]) >= 0x20)
    return caption;
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
    return std::string(1, char(virtualKey));
  return {};
}

// A capital Latin or Cyrillic letter in small.
std::string Small(std::string c) {
  if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') return std::string(1, char(c[0] - 'A' + 'a'));
  if (c.size() != 2 || static_cast<unsigned char>(c[0]) != 0xd0) return c;
  const auto second = static_cast<unsigned char>(c[1]);
  if (second == 0x81) return "\xd1\x91";  // Ё
  // Small Cyrillic letters are split over two lead bytes: П (d0 9f) becomes п (d0 bf), but Р (d0
  // a0) becomes р (d1 80).
  if (second >= 0x90 && second <= 0x9f) return std::string{c[0], char(second + 0x20)};
  if (second >= 0xa0 && second <= 0xaf) return std::string{char(0xd1), char(second - 0x20)};
  return c;
}

}  // namespace

// KeyCharacter gives a capital, which stays at the start of the name or after a space and is made
// small elsewhere, so M, A, X writes "Max". The name is left as it was when this returns false.
bool AddNameCharacter(std::string& name, int virtualKey, const std::string& caption) {
  std::string c = KeyCharacter(virtualKey, caption);
  // No space goes at the start or after another, so words stay one space apart.
  if (c.empty() || (c == " " && (name.empty() || name.back() == ' '))) return false;
  if (!name.empty() && name.back() != ' ') c = Small(c);
  // The limit counts bytes, so it holds 32 Latin letters or 16 Cyrillic ones.
  if (name.size() + c.size() > 32) return false;
  name += c;
  return true;
}

void RemoveNameCharacter(std::string& name) {
  size_t at = name.size();
  while (at > 0) {
    --at;
    // Bytes of the form 10xxxxxx continue a character, so the loop goes on to its lead byte; an
    // empty name stays empty.
    if ((static_cast<unsigned char>(name[at]) & 0xc0) != 0x80) break;
  }
  name.resize(at);
}

void OpenTimesScreen() {
  TimesScreen& screen = Screen();
  screen = TimesScreen{};
  screen.sets.push_back(&BuiltinSet());
  for (const PackEntry& pack : FindPacks())
    if (pack.set != nullptr) screen.sets.push_back(pack.set);
  ShowSet(0);
  GameState = StateTimes;
}

bool GameTimesShown() { return Config.timed; }

void DrawGameTimesItem() {
  if (!GameTimesShown()) return;
  DrawGoldLine(Tr("Times"), OverlayLeft + GameMenuWordsX, OverlayTop + GameTimesItem.top + 6, 26, TextAlign::Centre);
  SetWhite();
}

// Drawing and clicks both ask this, so a row without a kept run has neither the word nor a place
// to click. The range is tested before the index is used.
bool TimesWatchShown(int row) { return row >= 0 && row < TimesRowsShown && Screen().runKept[row]; }

bool TimesSetsShown() { return Screen().sets.size() > 1; }

bool TimesPagesShown() { return Screen().pages.size() > 1; }

void DrawTimesPanel() {
  DrawOverlayHeading(Tr("Times"));
  DrawLeftFittedLine(SetLine(), OverlayLeft + TimesSetItem.left + 4, OverlayTop + TimesSetItem.top + 3, 18,
                     TimesSetItem.right - TimesSetItem.left - 8, 1, 0.9f, 0.1f);
  DrawColumnHeads();
  if (const TimesPage* page = ShownPage())
    for (uint32_t row = 0; row < page->count; ++row) DrawTimeRow(int(row), page->first + row);
  DrawGoldLine(PageLine(), OverlayLeft + CentreX(TimesPageItem), OverlayTop + TimesPageItem.top + 5, 15,
               TextAlign::Centre);
  DrawGoldLine(Config.ghost ? Tr("Ghost: on") : Tr("Ghost: off"), OverlayLeft + CentreX(TimesGhostItem),
               OverlayTop + TimesGhostItem.top + 5, 15, TextAlign::Centre);
  DrawFittedLine(NameLine(), OverlayLeft + CentreX(TimesNameItem), OverlayTop + TimesNameItem.top + 5, 15, 340, 1, 0.9f,
                 0.1f);
  DrawFittedLine(NoteLine(), OverlayLeft + OverlaySize / 2, OverlayTop + TimesNoteTop, 12, 340, 0.7f, 0.6f, 0.4f);
  SetWhite();
}

void ClickTimes(float px, float py) {
  TimesScreen& screen = Screen();
  // Taken before StopWriting clears it; the name's branch below needs to know.
  const bool wasWriting = screen.editing;
  // A click anywhere keeps the name, even one that leaves the screen.
  StopWriting(true);
  if (On(BackClickPlace, px, py)) {
    GameState = StateGameMenu;
    return;
  }
  if (On(TimesSetItem, px, py) && TimesSetsShown()) {
    ShowSet(screen.set + 1);
  } else if (On(TimesPageItem, px, py) && TimesPagesShown()) {
    ShowPage(screen.page + 1);
  } else if (On(TimesGhostItem, px, py)) {
    StoredConfig.ghost = Config.ghost = !Config.ghost;
    SaveConfigIfChanged();
  } else if (On(TimesNameItem, px, py)) {
    // A second click on the name keeps it, as Enter does.
    if (!wasWriting) {
      screen.editing = true;
      screen.nameBefore = Config.playerName;
    }
  } else {
    for (int row = 0; row < TimesRowsShown; ++row)
      if (TimesWatchShown(row) && On(TimesWatchItems[row], px, py)) Watch(row);
  }
}

bool TakeNameKey(int virtualKey) {
  TimesScreen& screen = Screen();
  if (!screen.editing || GameState != StateTimes) return false;
  // Set even for Enter and Escape, which end the writing on the press: their release comes later,
  // when editing is already off, and is recognised by this value.
  screen.swallowed = virtualKey;
  if (virtualKey == vk::Return || virtualKey == vk::Escape) {
    StopWriting(virtualKey == vk::Return);
  } else if (virtualKey == vk::Back) {
    RemoveNameCharacter(Config.playerName);
  } else {
    AddNameCharacter(Config.playerName, virtualKey, ThePlatform().KeyCaption(virtualKey));
  }
  // Even a key that writes nothing is reported as taken while the name is written.
  return true;
}

bool SwallowNameKeyRelease(int virtualKey) {
  TimesScreen& screen = Screen();
  // While writing, every release is swallowed once a key was taken; afterwards just the last taken
  // key's. Enter's press ends the writing, its release matches and resets swallowed to -1, and the
  // next release passes. Releases before the first taken key pass too.
  if (screen.swallowed < 0 || (!screen.editing && virtualKey != screen.swallowed)) return false;
  if (!screen.editing) screen.swallowed = -1;
  return true;
}
