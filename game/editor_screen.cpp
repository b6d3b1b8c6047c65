#include "game/editor_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_files.h"
#include "game/editor_level.h"
#include "game/editor_try.h"
#include "game/level_flow.h"
#include "game/level_link.h"
#include "game/level_sets.h"
#include "game/packs_screen.h"
#include "game/pad_labels.h"
#include "game/playfield.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "platform/background_program.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "platform/small_file.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/level_set.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

constexpr float CellPixels = 20;
constexpr const char* SharedLegendPath = "Data\\Levels\\common.lvl";
// The pack the editor saves into, in the player's data folder.
constexpr const char* EditorPackId = "my-levels";
// Where the level's link goes where no clipboard takes it.
constexpr const char* LevelLinkFile = "level-link.txt";
// The charges a try of the level starts with.
constexpr int32_t EditorCharges = 3;

enum class ToolKind : uint8_t { Scenery, Player, Creature, Erase };

struct Tool {
  ToolKind kind;
  char letter;  // the shared legend's letter, for scenery
  EditCreatureKind creature;
  const char* name;  // in English, shown translated
  // For scenery, what its letter means in the shared legend: the kind's
  // word, its pictures (as the legend gives them, and each one's number
  // from the first, a step apart), whether the legend mirrors it at random,
  // and the options after.
  const char* word;
  const char* pictures;
  int first;
  int count;
  int step;
  bool mirrorAny;
  const char* extra;
};

// Every kind the level format offers, the player, the creatures (each one's
// tomb and waypoint follow it as the next clicks) and the eraser.
constexpr Tool Tools[] = {
    {ToolKind::Scenery, 'n', EditCreatureKind::Ghost, TrLater("headstone"), "grave", "0-11", 0, 12, 1, true, ""},
    {ToolKind::Scenery, 'u', EditCreatureKind::Ghost, TrLater("cross"), "grave", "12-23", 12, 12, 1, true, ""},
    {ToolKind::Scenery, 'v', EditCreatureKind::Ghost, TrLater("monument grave"), "grave", "24-34", 24, 11, 1, true, ""},
    {ToolKind::Scenery, 'T', EditCreatureKind::Ghost, TrLater("tree"), "tree", "any", 0, 7, 1, true, "scale 1.4"},
    {ToolKind::Scenery, 'Y', EditCreatureKind::Ghost, TrLater("narrow tree"), "tree", "1,4", 1, 2, 3, true,
     "scale 1.4"},
    {ToolKind::Scenery, 'h', EditCreatureKind::Ghost, TrLater("bench"), "bench", "any", 0, 3, 1, false, ""},
    {ToolKind::Scenery, 'o', EditCreatureKind::Ghost, TrLater("stone"), "stone", "any", 0, 3, 1, true, ""},
    {ToolKind::Scenery, '-', EditCreatureKind::Ghost, TrLater("fence"), "fence", "", 0, 1, 1, false, ""},
    {ToolKind::Scenery, '|', EditCreatureKind::Ghost, TrLater("side fence"), "sidefence", "", 0, 1, 1, false, ""},
    {ToolKind::Scenery, '=', EditCreatureKind::Ghost, TrLater("gate"), "gate", "", 0, 1, 1, false, ""},
    {ToolKind::Scenery, 'M', EditCreatureKind::Ghost, TrLater("mausoleum"), "monument", "", 0, 1, 1, false, ""},
    {ToolKind::Scenery, '*', EditCreatureKind::Ghost, TrLater("flowers"), "flowers", "any", 0, 2, 1, true, ""},
    {ToolKind::Scenery, '"', EditCreatureKind::Ghost, TrLater("grass"), "grass", "any", 0, 3, 1, true, ""},
    {ToolKind::Player, '@', EditCreatureKind::Ghost, TrLater("heroine"), "", "", 0, 0, 0, false, ""},
    {ToolKind::Creature, 'G', EditCreatureKind::Ghost, TrLater("ghost"), "", "", 0, 0, 0, false, ""},
    {ToolKind::Creature, 'H', EditCreatureKind::Horror, TrLater("horror"), "", "", 0, 0, 0, false, ""},
    {ToolKind::Creature, 'P', EditCreatureKind::Phantom, TrLater("phantom"), "", "", 0, 0, 0, false, ""},
    {ToolKind::Creature, 'S', EditCreatureKind::Soul, TrLater("soul"), "", "", 0, 0, 0, false, ""},
    {ToolKind::Creature, 'D', EditCreatureKind::Dog, TrLater("dog"), "", "", 0, 0, 0, false, ""},
    {ToolKind::Scenery, 'r', EditCreatureKind::Ghost, TrLater("path"), "road", "any", 0, 6, 1, false, ""},
    {ToolKind::Erase, ' ', EditCreatureKind::Ghost, TrLater("eraser"), "", "", 0, 0, 0, false, ""},
};
constexpr int ToolCount = int(std::size(Tools));

// What the next click places after a creature: its tomb, then its waypoint.
enum class PairStep : uint8_t { None, Tomb, Waypoint };

struct EditorState {
  EditLevel level = NewEditLevel();
  EditHistory history;
  int tool = 0;
  PairStep pair = PairStep::None;
  int32_t pairId = 0;
  bool filling = false;
  EditCell fillFrom;
  std::string legend;
  std::unique_ptr<Level> shown;  // the last level that compiled, as drawn
  bool shownCurrent = false;     // it is the level held
  EditProblem problem;
  std::string message;
  // The palette's choices for the tool in hand: one picture of the kind
  // (-1 for the legend's mix), its mirror (Mirror), the facing of a creature
  // or the heroine (-1 for her own).
  int picture = -1;
  int mirror = 0;
  int facing = -1;
  int32_t charges = EditorCharges;
  bool naming = false;  // the keys write the level's title
  uint32_t copied = 0;  // the built-in level copied last
  // The level as it was last won, in a try without practice; only a level
  // won as it stands goes into the pack, before that it is kept as a draft.
  EditLevel won;
  bool hasWon = false;
  bool trying = false;          // a try is out; its end is seen back in the editor
  uint32_t loadsBeforeTry = 0;  // the editor stands on while the try fades in
  EditLevel tried;
  // The bot playing the level in a process of its own, and the level it plays.
  BackgroundProgram bot;
  EditLevel botLevel;
  int savedNumber = 0;                                // the level's number in the pack once saved
  EditCell cursor = {EditColumns / 2, EditRows / 2};  // the controller's
  bool cursorShown = false;
  // The editor as it was before the last click on the field, for two
  // fingers to take that click back (UndoByTwoFingers).
  struct {
    bool valid = false;
    EditLevel level;
    PairStep pair = PairStep::None;
    int32_t pairId = 0;
    bool filling = false;
    EditCell fillFrom;
  } beforeClick;
};

EditorState& Editor() {
  static EditorState state;
  return state;
}

bool TakesTomb(EditCreatureKind kind) { return kind != EditCreatureKind::Dog; }
bool TakesRoute(EditCreatureKind kind) { return kind == EditCreatureKind::Soul || kind == EditCreatureKind::Dog; }

// The level checked and compiled for the picture again, after a change.
void Refresh() {
  EditorState& e = Editor();
  if (e.legend.empty()) {
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(SharedLegendPath, bytes)) e.legend.assign(bytes.begin(), bytes.end());
  }
  e.problem = CheckEditLevel(e.level, e.legend);
  CompiledLevel compiled;
  std::string error;
  const auto noShared = [](const std::string&, std::string&) { return false; };
  e.shownCurrent = CompileLevelText(EditSourceText(e.level, e.legend, ""), "level.lvl", noShared, compiled, error);
  if (!e.shownCurrent) return;
  if (!e.shown) e.shown.reset(NewLevel());
  LoadCompiledLevel(*e.shown, compiled);
  ClassifyActors(*e.shown);
}

// A picture's mirror: as the shared legend has it, never, or always.
enum Mirror : uint8_t { MirrorAsLegend, MirrorNever, MirrorAlways };

// What the scenery in hand means with the palette's choices, as a legend
// writes it; the shared legend's own words when nothing is chosen.
std::string SceneryObject(const Tool& tool, int picture, int mirror) {
  std::string object = tool.word;
  if (tool.count > 1) {
    object += ' ';
    object += picture < 0 ? std::string(tool.pictures) : std::to_string(tool.first + picture * tool.step);
  }
  if (mirror == MirrorAlways) object += " mirror";
  if (mirror == MirrorAsLegend && tool.mirrorAny) object += " mirror any";
  if (*tool.extra != 0) object += std::string(" ") + tool.extra;
  return object;
}

EditCell CellAt(float px, float py) { return {int(std::floor(px / CellPixels)), int(std::floor(py / CellPixels))}; }

// Runs a change as one step of the history.
template <typename Change>
void Edit(Change change) {
  EditorState& e = Editor();
  const EditLevel before = e.level;
  if (!change(e.level)) {
    e.level = before;
    return;
  }
  RecordEdit(e.history, before, e.level);
  e.message.clear();
  Refresh();
}

EditCreatureKind PairKind() {
  for (const EditCreature& c : Editor().level.creatures)
    if (c.id == Editor().pairId) return c.kind;
  return EditCreatureKind::Ghost;
}

void UseTool(EditCell cell) {
  EditorState& e = Editor();
  const Tool& tool = Tools[e.tool];
  if (e.pair != PairStep::None) {
    const PairStep step = e.pair;
    const int32_t id = e.pairId;
    Edit([&](EditLevel& l) { return step == PairStep::Tomb ? PlaceTomb(l, id, cell) : PlaceWaypoint(l, id, cell); });
    e.pair = step == PairStep::Tomb && TakesRoute(PairKind()) ? PairStep::Waypoint : PairStep::None;
    return;
  }
  const std::string object = SceneryObject(tool, e.picture, e.mirror);
  // The letter of the scenery in hand, the level's own when the palette
  // chose a picture the shared legend has no letter for.
  const auto paint = [&](EditLevel& l, EditCell to) {
    const char letter = SceneryLetter(l, object, e.legend);
    if (letter == 0) {
      e.message = Tr("Every letter of the map is taken");
      return false;
    }
    return e.filling ? FillRect(l, e.fillFrom, to, letter) : PaintCell(l, to, letter);
  };
  if (e.filling && tool.kind == ToolKind::Scenery) {
    if (e.fillFrom.cx < 0) {
      e.fillFrom = cell;
      return;
    }
    Edit([&](EditLevel& l) { return paint(l, cell); });
    e.filling = false;
    e.fillFrom = {};
    return;
  }
  const int facing = e.facing;
  switch (tool.kind) {
    case ToolKind::Scenery: Edit([&](EditLevel& l) { return paint(l, cell); }); break;
    case ToolKind::Player:
      Edit([&](EditLevel& l) {
        l.playerFacing = facing;
        return PlacePlayer(l, cell);
      });
      break;
    case ToolKind::Erase: Edit([&](EditLevel& l) { return EraseCell(l, cell); }); break;
    case ToolKind::Creature: {
      const size_t before = e.level.creatures.size();
      Edit([&](EditLevel& l) {
        if (!PlaceCreature(l, tool.creature, cell)) return false;
        l.creatures.back().facing = facing;
        return true;
      });
      if (e.level.creatures.size() <= before) return;
      e.pairId = e.level.creatures.back().id;
      e.pair = TakesTomb(tool.creature) ? PairStep::Tomb : PairStep::Waypoint;
      break;
    }
  }
}

// The title is no part of the play.
bool SamePlay(EditLevel a, EditLevel b) {
  a.title.clear();
  b.title.clear();
  return a == b;
}

bool WonAsItStands() {
  const EditorState& e = Editor();
  return e.hasWon && SamePlay(e.won, e.level);
}

void Save() {
  EditorState& e = Editor();
  if (e.savedNumber == 0) {
    // The next number with no file in the pack's folder nor its drafts.
    int n = 1;
    const auto taken = [](int number) {
      const std::string file = "level" + std::to_string(number) + ".lvl";
      std::vector<uint8_t> bytes;
      return ReadWholeFile(EditLevelPath(EditorPackId, file, EditSaving::Draft).c_str(), bytes) ||
             ReadWholeFile(EditLevelPath(EditorPackId, file, EditSaving::Publish).c_str(), bytes);
    };
    while (n < 99 && taken(n)) ++n;
    e.savedNumber = n;
  }
  const std::string file = "level" + std::to_string(e.savedNumber) + ".lvl";
  const EditPack pack{EditorPackId, {"Мои уровни", "My levels"}, ""};
  std::string error;
  if (e.level.title.empty()) e.level.title = WithNumber(Tr("Level {}"), e.savedNumber);
  const EditSaving saving = WonAsItStands() ? EditSaving::Publish : EditSaving::Draft;
  if (SaveEditLevel(pack, file, e.level, e.level.title, e.legend, saving, error)) {
    std::string where = EditLevelPath(EditorPackId, file, saving);
    std::replace(where.begin(), where.end(), '\\', '/');
    e.message = saving == EditSaving::Publish ? Tr("Saved into the pack: ") + where
                                              : Tr("A draft ") + where + Tr(": into the pack once won (T)");
    RefreshPacksScreen();
  } else {
    e.message = error;
  }
}

// Plays the level when it can be played; the reason stays shown when not.
void Try() {
  EditorState& e = Editor();
  if (!e.problem.reason.empty()) {
    e.message = Tr("Mend it first: ") + e.problem.reason;
    return;
  }
  std::string error;
  if (!TryEditorLevel(e.level, e.legend, e.charges, error)) {
    e.message = error;
    return;
  }
  e.trying = true;
  e.loadsBeforeTry = LevelLoads;
  e.tried = e.level;
}

// The bot's program, its level and what it says, in the editor's own folder
// that the custom levels never list.
std::string BotProgram = ProgramBesideGame("zezad-level-bot");
constexpr const char* BotFolder = "Levels\\.editor";
constexpr const char* BotFile = "bot.lvl";
constexpr const char* BotOutput = "Levels\\.editor\\bot.txt";
constexpr float FrameSeconds = 0.033f;

// "Can it be won?": the bot plays the level as it stands, in the background;
// its answer comes in a later frame (SeeBotEnd).
void StartBot() {
  EditorState& e = Editor();
  if (e.bot.process > 0) {
    e.message = Tr("The bot is still playing");
    return;
  }
  if (!e.problem.reason.empty()) {
    e.message = Tr("Mend it first: ") + e.problem.reason;
    return;
  }
  const std::string path = std::string(BotFolder) + "\\" + BotFile;
  if (!MakeFolder(PlayerSetsFolder) || !MakeFolder(BotFolder) ||
      !RewriteFile(path.c_str(), EditSourceText(e.level, e.legend, e.level.title))) {
    e.message = path + Tr(": cannot be written");
    return;
  }
  if (!StartBackgroundProgram(BotProgram, {BotFolder, BotFile, std::to_string(e.charges)}, BotOutput, e.bot)) {
    e.message = Tr("The bot cannot play here");
    return;
  }
  e.botLevel = e.level;
  e.message = Tr("The bot is playing the level...");
}

// The level was won as it was: it may go into the pack, at once when it was
// saved as a draft.
// The words said of the win: that it went into the pack, or that it can.
std::string Won(const EditLevel& level) {
  EditorState& e = Editor();
  e.won = level;
  e.hasWon = true;
  if (!WonAsItStands()) return Tr(" (before the changes)");
  if (e.savedNumber == 0) return Tr("; it can go into the pack (S)");
  Save();
  return "; " + e.message;
}

void SeeBotEnd() {
  EditorState& e = Editor();
  if (BackgroundProgramEnd(e.bot) < 0) return;
  std::vector<uint8_t> bytes;
  ReadWholeFile(BotOutput, bytes);
  const std::string said(bytes.begin(), bytes.end());
  const size_t space = said.find(' ');
  const std::string word = said.substr(0, space);
  const int frames = space == std::string::npos ? 0 : std::atoi(said.c_str() + space + 1);
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%.1f", double(float(frames) * FrameSeconds));
  if (word == "won") {
    const std::string after = Won(e.botLevel);
    e.message = Tr("The bot won it in ") + std::string(seconds) + Tr(" s") + after;
  } else if (word == "caught") {
    e.message = Tr("The bot was caught till its courage ran out, three times");
  } else if (word == "time") {
    e.message = Tr("The bot did not win it in 8 minutes of play");
  } else {
    e.message = Tr("The bot could not play: ") + said.substr(space == std::string::npos ? said.size() : space + 1);
    while (!e.message.empty() && (e.message.back() == '\n' || e.message.back() == '\r')) e.message.pop_back();
  }
}

// Back from a try: a win without practice lets the level into the pack, at
// once when it was saved as a draft.
void SeeTryEnd() {
  EditorState& e = Editor();
  if (!e.trying || GameState != StateEditor || LevelLoads == e.loadsBeforeTry) return;
  e.trying = false;
  if (!EditorTryWon()) return;
  const std::string after = Won(e.tried);
  e.message = Tr("Won") + after;
}

// A new tool in hand starts from the legend's own picture, mirror and facing.
void TakeTool(int tool) {
  EditorState& e = Editor();
  e.tool = tool;
  e.pair = PairStep::None;
  e.filling = false;
  e.picture = -1;
  e.mirror = MirrorAsLegend;
  e.facing = -1;
}

void NextTool() { TakeTool((Editor().tool + 1) % ToolCount); }
void PreviousTool() { TakeTool((Editor().tool + ToolCount - 1) % ToolCount); }

// The palette: the next picture of the kind in hand, after the last the
// legend's mix again.
void NextPicture() {
  EditorState& e = Editor();
  const Tool& tool = Tools[e.tool];
  if (tool.kind != ToolKind::Scenery || tool.count < 2) return;
  e.picture = e.picture + 1 >= tool.count ? -1 : e.picture + 1;
}

void NextMirror() {
  EditorState& e = Editor();
  if (Tools[e.tool].kind != ToolKind::Scenery) return;
  e.mirror = (e.mirror + 1) % 3;
  // Without a random mirror in the legend, its own is the unmirrored one.
  if (e.mirror == MirrorNever && !Tools[e.tool].mirrorAny) e.mirror = MirrorAlways;
}

// The facing a creature or the heroine is placed with: her own, then left,
// right, up, and her own again.
void NextFacing() {
  EditorState& e = Editor();
  const ToolKind kind = Tools[e.tool].kind;
  if (kind != ToolKind::Player && kind != ToolKind::Creature) return;
  constexpr int Order[] = {-1, 1, 2, 4};
  const auto* at = std::find(std::begin(Order), std::end(Order), e.facing);
  e.facing = at == std::end(Order) || at + 1 == std::end(Order) ? -1 : *(at + 1);
}

// The charges a try and the bot's play start with, 0 to 9.
void NextCharges() {
  EditorState& e = Editor();
  e.charges = (e.charges + 1) % 10;
}

// A copy of the next built-in level from its source, one step of the
// history; the built-in level itself is never written.
void CopyBuiltinLevel() {
  EditorState& e = Editor();
  const LevelSet& set = BuiltinSet();
  const uint32_t count = LastLevel(set);
  if (count == 0) return;
  const uint32_t n = e.copied % count + 1;
  std::string path = LevelPath(set, n);
  const size_t dot = path.rfind('.');
  path = path.substr(0, dot) + ".lvl";
  std::vector<uint8_t> bytes;
  EditLevel copy;
  std::string error;
  if (!ReadWholeFile(path.c_str(), bytes) ||
      !ReadEditSource(std::string(bytes.begin(), bytes.end()), e.legend, copy, error)) {
    e.message = path + ": " + (error.empty() ? std::string("cannot open") : error);
    return;
  }
  e.copied = n;
  copy.title = WithNumber(Tr("A copy of level {}"), int(n));
  Edit([&](EditLevel& l) {
    l = copy;
    return true;
  });
  e.pair = PairStep::None;
  e.savedNumber = 0;
  e.message = copy.title;
}

// The keys write the title: letters, digits, spaces; Backspace takes the
// last back, Enter ends it.
void StartNaming() {
  EditorState& e = Editor();
  e.naming = !e.naming;
}

constexpr size_t MostTitleLetters = 40;

bool NameKey(int virtualKey) {
  EditorState& e = Editor();
  if (!e.naming) return false;
  std::string& title = e.level.title;
  const EditLevel before = e.level;
  if (virtualKey == vk::Return) {
    e.naming = false;
  } else if (virtualKey == vk::Back) {
    if (!title.empty()) title.pop_back();
  } else if (title.size() < MostTitleLetters && ((virtualKey >= 'A' && virtualKey <= 'Z') ||
                                                 (virtualKey >= '0' && virtualKey <= '9') || virtualKey == vk::Space)) {
    const char c = char(virtualKey);
    title += title.empty() || c < 'A' ? c : char(std::tolower(static_cast<unsigned char>(c)));
  } else {
    return true;
  }
  RecordEdit(e.history, before, e.level);
  return true;
}

void UndoStep() {
  EditorState& e = Editor();
  if (Undo(e.history, e.level)) Refresh();
}

void RedoStep() {
  EditorState& e = Editor();
  if (Redo(e.history, e.level)) Refresh();
}

void Mirror() {
  Edit([](EditLevel& l) {
    MirrorField(l);
    return true;
  });
}

void ToggleFill() {
  EditorState& e = Editor();
  e.filling = !e.filling && Tools[e.tool].kind == ToolKind::Scenery;
  e.fillFrom = {};
}

void TogglePractice() { ChooseEditorPractice(!EditorPracticeChosen()); }

// Two fingers on a touch screen undo: the first finger's touch has already
// used the tool where it landed, so that is taken back first, then the step
// before it is undone.
void UndoByTwoFingers() {
  EditorState& e = Editor();
  if (e.beforeClick.valid) {
    if (e.level != e.beforeClick.level) UndoStep();
    e.pair = e.beforeClick.pair;
    e.pairId = e.beforeClick.pairId;
    e.filling = e.beforeClick.filling;
    e.fillFrom = e.beforeClick.fillFrom;
    e.beforeClick.valid = false;
  }
  UndoStep();
}

// The level as it stands in a `#level=` link, as a try would play it: onto
// the clipboard, or the page's address with it in the browser; where there
// is no clipboard, into a file in the working folder.
void GiveLink() {
  EditorState& e = Editor();
  if (!e.problem.reason.empty()) {
    e.message = Tr("Mend it first: ") + e.problem.reason;
    return;
  }
  const std::string part = LevelLinkPart(EditSourceText(e.level, e.legend, e.level.title));
  if (ThePlatform().GiveLevelLink(part)) {
    e.message = WithNumber(Tr("The level's link is copied: {} characters"), int(part.size()));
  } else if (ThePlatform().GivePlayerFile(LevelLinkFile, part + "\n")) {
    e.message = std::string(Tr("The level's link is in the file ")) + LevelLinkFile;
  } else {
    e.message = Tr("The level's link cannot be given");
  }
}

// The bar along the top: the tool in hand, then a button for every command,
// for the pointer, a finger and the controller's cursor alike; each has its
// key.
struct BarButton {
  const char* label;  // in English, shown translated
  int key;
  void (*act)();
};
const BarButton BarButtons[] = {
    {"«", 'Q', PreviousTool},
    {"»", vk::Tab, NextTool},
    {TrLater("Undo U"), 'U', UndoStep},
    {TrLater("Redo Y"), 'Y', RedoStep},
    {TrLater("Mirror M"), 'M', Mirror},
    {TrLater("Fill F"), 'F', ToggleFill},
    {TrLater("Save S"), 'S', Save},
    {TrLater("Play T"), 'T', Try},
    {TrLater("Practice P"), 'P', TogglePractice},
};
constexpr float BarHeight = 22;
// Room enough that the longest button's words stay 9 pixels tall on a
// 1280 x 800 screen.
constexpr float BarButtonsLeft = 230;
constexpr float BarButtonWidth = (800 - BarButtonsLeft) / float(std::size(BarButtons));
// The bar along the foot: the palette's choices and the level's own
// settings, right of the line that says what is wrong or done.
const BarButton FootButtons[] = {
    {TrLater("Picture V"), 'V', NextPicture},   {TrLater("Flip R"), 'R', NextMirror},
    {TrLater("Facing D"), 'D', NextFacing},     {TrLater("Charges C"), 'C', NextCharges},
    {TrLater("Copy L"), 'L', CopyBuiltinLevel}, {TrLater("Title N"), 'N', StartNaming},
    {TrLater("Bot B"), 'B', StartBot},          {TrLater("Link K"), 'K', GiveLink},
};
constexpr float FootTop = 578;
constexpr float FootButtonsLeft = 270;
constexpr float FootButtonWidth = (800 - FootButtonsLeft) / float(std::size(FootButtons));

void DrawGrid() {
  SetTexturing(false);
  SetBlending(true);
  SetColour(1, 1, 1, 0.06f);
  for (int c = 1; c < EditColumns; ++c) FillRect(c * CellPixels - 0.5f, 0, c * CellPixels + 0.5f, 600);
  for (int r = 1; r < EditRows; ++r) FillRect(0, r * CellPixels - 0.5f, 800, r * CellPixels + 0.5f);
  SetTexturing(true);
  SetWhite();
}

void Line(EditCell from, EditCell to) {
  const float x0 = from.cx * CellPixels + 10;
  const float y0 = from.cy * CellPixels + 10;
  const float x1 = to.cx * CellPixels + 10;
  const float y1 = to.cy * CellPixels + 10;
  const float length = std::hypot(x1 - x0, y1 - y0);
  if (length <= 0) return;
  const float nx = -(y1 - y0) / length;
  const float ny = (x1 - x0) / length;
  FillQuad(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny);
}

void Frame(EditCell cell, float r, float g, float b) {
  const float x = cell.cx * CellPixels;
  const float y = cell.cy * CellPixels;
  SetColour(r, g, b, 0.9f);
  FillRect(x, y, x + CellPixels, y + 2);
  FillRect(x, y + CellPixels - 2, x + CellPixels, y + CellPixels);
  FillRect(x, y, x + 2, y + CellPixels);
  FillRect(x + CellPixels - 2, y, x + CellPixels, y + CellPixels);
}

// The links from every creature to its tomb (gold) and waypoint (blue), and
// the letters of the scenery the picture cannot show yet.
void DrawMarks() {
  const EditorState& e = Editor();
  SetTexturing(false);
  SetBlending(true);
  for (const EditCreature& c : e.level.creatures) {
    if (c.tomb.cx >= 0) {
      SetColour(1, 0.85f, 0.2f, 0.7f);
      Line(c.at, c.tomb);
      Frame(c.tomb, 1, 0.85f, 0.2f);
    }
    if (c.waypoint.cx >= 0) {
      SetColour(0.4f, 0.7f, 1, 0.7f);
      Line(c.at, c.waypoint);
      Frame(c.waypoint, 0.4f, 0.7f, 1);
    }
    Frame(c.at, 1, 1, 1);
  }
  if (e.level.player.cx >= 0) Frame(e.level.player, 0.5f, 1, 0.5f);
  if (e.filling && e.fillFrom.cx >= 0) Frame(e.fillFrom, 0.3f, 1, 1);
  if (e.problem.cell.cx >= 0) Frame(e.problem.cell, 1, 0.2f, 0.2f);
  SetTexturing(true);
  if (!e.shownCurrent) {
    for (int cy = 1; cy < EditRows - 1; ++cy)
      for (int cx = 1; cx < EditColumns - 1; ++cx) {
        const char letter = e.level.rows[size_t(cy)][size_t(cx)];
        if (letter != '.')
          DrawText(std::string(1, letter), cx * CellPixels + 10, cy * CellPixels + 2, 16, TextAlign::Centre, 1, 1, 1,
                   0.8f);
      }
  }
  SetWhite();
}

void DrawBars() {
  const EditorState& e = Editor();
  SetTexturing(false);
  SetBlending(true);
  SetColour(0, 0, 0, 0.7f);
  FillRect(0, 0, 800, 22);
  FillRect(0, 578, 800, 600);
  SetTexturing(true);
  const Tool& tool = Tools[e.tool];
  std::string hand = Tr(tool.name);
  if (e.pair == PairStep::Tomb) hand = Tr("its tomb");
  if (e.pair == PairStep::Waypoint) hand = Tr("the end of its route");
  if (e.pair == PairStep::None && e.picture >= 0) hand += " " + std::to_string(tool.first + e.picture * tool.step);
  if (e.pair == PairStep::None && e.mirror == MirrorNever) hand += Tr(", unflipped");
  if (e.pair == PairStep::None && e.mirror == MirrorAlways) hand += Tr(", flipped");
  if (e.pair == PairStep::None && e.facing >= 0) {
    const char* const facings[EditFacingCount] = {"", TrLater("left"), TrLater("right"), TrLater("down"),
                                                  TrLater("up")};
    const char* facing = facings[e.facing];
    hand += Tr(", facing ") + std::string(*facing != '\0' ? Tr(facing) : "");
  }
  if (e.filling) hand += Tr(" (rectangle)");
  if (EditorPracticeChosen()) hand += Tr(" · practice");
  DrawFittedLine(Tr("Tool: ") + hand, BarButtonsLeft / 2, 3, 15, BarButtonsLeft - 10, 1, 0.9f, 0.5f);
  for (size_t i = 0; i < std::size(BarButtons); ++i) {
    const float left = BarButtonsLeft + BarButtonWidth * float(i);
    std::string label = Tr(BarButtons[i].label);
    // The controller chooses the bar's buttons with its cursor: their keys'
    // letters are no help there.
    if (HintsNameButtons() && label.size() > 2 && label[label.size() - 2] == ' ') label.resize(label.size() - 2);
    // The tools' arrows are single marks, which read only larger.
    const bool mark = label.size() <= 2;
    DrawFittedLine(label, left + BarButtonWidth / 2, mark ? 0 : 4, mark ? 19 : 13, BarButtonWidth - 6, 0.85f, 0.85f, 1);
  }
  for (size_t i = 0; i < std::size(FootButtons); ++i) {
    const float left = FootButtonsLeft + FootButtonWidth * float(i);
    std::string label = Tr(FootButtons[i].label);
    if (FootButtons[i].act == NextCharges) label = Tr("Charges ") + std::to_string(e.charges) + " C";
    DrawFittedLine(label, left + FootButtonWidth / 2, FootTop + 4, 13, FootButtonWidth - 4, 0.85f, 0.85f, 1);
  }
  float r = 0.6f;
  float g = 1;
  if (e.naming) g = 0.9f;
  if (!e.naming && e.message.empty() && !e.problem.reason.empty()) {
    r = 1;
    g = 0.45f;
  }
  const std::string bottom = EditorFootLine();
  DrawFittedLine(bottom, FootButtonsLeft / 2, FootTop + 3, 15, FootButtonsLeft - 10, r, g, 0.4f);
  SetWhite();
}

}  // namespace

void OpenEditor() {
  GameState = StateEditor;
  Editor().naming = false;
  Refresh();
}

void SetLevelBotProgram(const std::string& path) { BotProgram = path; }

bool PlayLevelSource(std::string_view text, std::string& error) {
  EditorState& e = Editor();
  Refresh();
  EditLevel level;
  if (!ReadEditSource(text, e.legend, level, error)) return false;
  const EditProblem problem = CheckEditLevel(level, e.legend);
  if (!problem.reason.empty()) {
    error = problem.reason;
    return false;
  }
  Edit([&](EditLevel& l) {
    l = level;
    return true;
  });
  e.pair = PairStep::None;
  e.savedNumber = 0;
  Try();
  if (e.trying) return true;
  error = e.message;
  return false;
}

std::string EditorFootLine() {
  const EditorState& e = Editor();
  if (e.naming) return Tr("Title: ") + e.level.title + "_";
  if (!e.message.empty()) return e.message;
  if (!e.problem.reason.empty()) return e.problem.reason;
  return Tr("The level can be played");
}

void NewEditorLevel() {
  EditorState& e = Editor();
  const std::string legend = e.legend;
  e = EditorState{};
  e.legend = legend;
  OpenEditor();
}

void DrawEditorScreen() {
  SeeTryEnd();
  SeeBotEnd();
  ClearScreen();
  const EditorState& e = Editor();
  if (e.shown) DrawLevelStill(*e.shown);
  DrawGrid();
  DrawMarks();
  DrawBars();
  // Over the bar too, where it reaches the buttons.
  if (e.cursorShown) {
    SetTexturing(false);
    SetBlending(true);
    Frame(e.cursor, 0.3f, 1, 1);
    SetTexturing(true);
    SetWhite();
  }
}

void ClickEditor(float px, float py) {
  EditorState& e = Editor();
  e.beforeClick.valid = py >= BarHeight && py < FootTop;
  if (e.beforeClick.valid) {
    e.beforeClick.level = e.level;
    e.beforeClick.pair = e.pair;
    e.beforeClick.pairId = e.pairId;
    e.beforeClick.filling = e.filling;
    e.beforeClick.fillFrom = e.fillFrom;
  }
  if (py >= FootTop) {
    const float from = px - FootButtonsLeft;
    if (from >= 0 && from < FootButtonWidth * float(std::size(FootButtons)))
      FootButtons[size_t(from / FootButtonWidth)].act();
    return;
  }
  if (py >= BarHeight) {
    UseTool(CellAt(px, py));
    return;
  }
  if (px < BarButtonsLeft) {
    NextTool();
    return;
  }
  const auto index = size_t((px - BarButtonsLeft) / BarButtonWidth);
  if (index < std::size(BarButtons)) BarButtons[index].act();
}

void EraseInEditor(float px, float py) {
  const EditCell cell = CellAt(px, py);
  Edit([&](EditLevel& l) { return EraseCell(l, cell); });
}

void EditorKeyUp(int virtualKey) {
  EditorState& e = Editor();
  if (NameKey(virtualKey)) return;
  if (virtualKey == vk::SecondFinger) {
    UndoByTwoFingers();
    return;
  }
  for (const BarButton& button : BarButtons) {
    if (button.key == virtualKey) {
      button.act();
      return;
    }
  }
  for (const BarButton& button : FootButtons) {
    if (button.key == virtualKey) {
      button.act();
      return;
    }
  }
  // The controller: the d-pad moves the cursor, A acts where it stands, on
  // the field or on the bar's buttons.
  const EditCell moves[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const int pads[4] = {vk::PadUp, vk::PadDown, vk::PadLeft, vk::PadRight};
  for (int i = 0; i < 4; ++i) {
    if (virtualKey != pads[i]) continue;
    if (e.cursorShown) {
      e.cursor.cx = std::clamp(e.cursor.cx + moves[i].cx, 0, EditColumns - 1);
      e.cursor.cy = std::clamp(e.cursor.cy + moves[i].cy, 0, EditRows - 1);
    }
    e.cursorShown = true;
    return;
  }
  // X erases where the cursor stands, as the right button does; the
  // shoulders step through the tools as Q and Tab do.
  if (virtualKey == vk::PadA && e.cursorShown)
    ClickEditor(e.cursor.cx * CellPixels + 10, e.cursor.cy * CellPixels + 10);
  if (virtualKey == vk::PadX && e.cursorShown)
    EraseInEditor(e.cursor.cx * CellPixels + 10, e.cursor.cy * CellPixels + 10);
  if (virtualKey == vk::PadLeftShoulder) PreviousTool();
  if (virtualKey == vk::PadRightShoulder) NextTool();
}
