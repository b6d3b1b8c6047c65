#include "game/editor_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_files.h"
#include "game/editor_level.h"
#include "game/editor_try.h"
#include "game/packs_screen.h"
#include "game/playfield.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

constexpr float CellPixels = 20;
constexpr const char* SharedLegendPath = "Data\\Levels\\common.lvl";
// The pack the editor saves into, in the player's data folder.
constexpr const char* EditorPackId = "my-levels";
// The charges a try of the level starts with.
constexpr int32_t EditorCharges = 3;

enum class ToolKind : uint8_t { Scenery, Player, Creature, Erase };

struct Tool {
  ToolKind kind;
  char letter;  // the shared legend's letter, for scenery
  EditCreatureKind creature;
  const char* name;  // in English, shown translated
};

// Every kind the shared legend offers, the player, the creatures (each one's
// tomb and waypoint follow it as the next clicks) and the eraser.
constexpr Tool Tools[] = {
    {ToolKind::Scenery, 'n', EditCreatureKind::Ghost, TrLater("headstone")},
    {ToolKind::Scenery, 'u', EditCreatureKind::Ghost, TrLater("cross")},
    {ToolKind::Scenery, 'v', EditCreatureKind::Ghost, TrLater("monument grave")},
    {ToolKind::Scenery, 'T', EditCreatureKind::Ghost, TrLater("tree")},
    {ToolKind::Scenery, 'Y', EditCreatureKind::Ghost, TrLater("narrow tree")},
    {ToolKind::Scenery, 'h', EditCreatureKind::Ghost, TrLater("bench")},
    {ToolKind::Scenery, 'o', EditCreatureKind::Ghost, TrLater("stone")},
    {ToolKind::Scenery, '-', EditCreatureKind::Ghost, TrLater("fence")},
    {ToolKind::Scenery, '|', EditCreatureKind::Ghost, TrLater("side fence")},
    {ToolKind::Scenery, '=', EditCreatureKind::Ghost, TrLater("gate")},
    {ToolKind::Scenery, 'M', EditCreatureKind::Ghost, TrLater("mausoleum")},
    {ToolKind::Scenery, '*', EditCreatureKind::Ghost, TrLater("flowers")},
    {ToolKind::Scenery, '"', EditCreatureKind::Ghost, TrLater("grass")},
    {ToolKind::Player, '@', EditCreatureKind::Ghost, TrLater("heroine")},
    {ToolKind::Creature, 'G', EditCreatureKind::Ghost, TrLater("ghost")},
    {ToolKind::Creature, 'H', EditCreatureKind::Horror, TrLater("horror")},
    {ToolKind::Creature, 'P', EditCreatureKind::Phantom, TrLater("phantom")},
    {ToolKind::Creature, 'S', EditCreatureKind::Soul, TrLater("soul")},
    {ToolKind::Creature, 'D', EditCreatureKind::Dog, TrLater("dog")},
    {ToolKind::Erase, ' ', EditCreatureKind::Ghost, TrLater("eraser")},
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
  int savedNumber = 0;                                // the level's number in the pack once saved
  EditCell cursor = {EditColumns / 2, EditRows / 2};  // the controller's
  bool cursorShown = false;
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

EditCell CellAt(float px, float py) { return {int(std::floor(px / CellPixels)), int(std::floor(py / CellPixels))}; }

// Runs a change as one step of the history.
template <typename Change>
void Edit(Change change) {
  EditorState& e = Editor();
  const EditLevel before = e.level;
  if (!change(e.level)) return;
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
  if (e.filling && tool.kind == ToolKind::Scenery) {
    if (e.fillFrom.cx < 0) {
      e.fillFrom = cell;
      return;
    }
    const EditCell from = e.fillFrom;
    Edit([&](EditLevel& l) { return FillRect(l, from, cell, tool.letter); });
    e.filling = false;
    e.fillFrom = {};
    return;
  }
  switch (tool.kind) {
    case ToolKind::Scenery: Edit([&](EditLevel& l) { return PaintCell(l, cell, tool.letter); }); break;
    case ToolKind::Player: Edit([&](EditLevel& l) { return PlacePlayer(l, cell); }); break;
    case ToolKind::Erase: Edit([&](EditLevel& l) { return EraseCell(l, cell); }); break;
    case ToolKind::Creature: {
      const size_t before = e.level.creatures.size();
      Edit([&](EditLevel& l) { return PlaceCreature(l, tool.creature, cell); });
      if (e.level.creatures.size() <= before) return;
      e.pairId = e.level.creatures.back().id;
      e.pair = TakesTomb(tool.creature) ? PairStep::Tomb : PairStep::Waypoint;
      break;
    }
  }
}

void Save() {
  EditorState& e = Editor();
  if (e.savedNumber == 0) {
    // The next number the pack's folder has no file for.
    int n = 1;
    while (n < 99) {
      const std::string path = std::string("Levels\\") + EditorPackId + "\\level" + std::to_string(n) + ".lvl";
      std::vector<uint8_t> bytes;
      if (!ReadWholeFile(path.c_str(), bytes)) break;
      ++n;
    }
    e.savedNumber = n;
  }
  const std::string file = "level" + std::to_string(e.savedNumber) + ".lvl";
  const EditPack pack{EditorPackId, {"Мои уровни", "My levels"}, ""};
  std::string error;
  const std::string title = WithNumber(Tr("Level {}"), e.savedNumber);
  if (SaveEditLevel(pack, file, e.level, title, e.legend, error)) {
    e.message = Tr("Saved: ") + std::string("Levels/") + EditorPackId + "/" + file;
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
  if (!TryEditorLevel(e.level, e.legend, EditorCharges, error)) e.message = error;
}

void NextTool() {
  EditorState& e = Editor();
  e.tool = (e.tool + 1) % ToolCount;
  e.pair = PairStep::None;
  e.filling = false;
}

void PreviousTool() {
  EditorState& e = Editor();
  e.tool = (e.tool + ToolCount - 1) % ToolCount;
  e.pair = PairStep::None;
  e.filling = false;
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
constexpr float BarButtonsLeft = 250;
constexpr float BarButtonWidth = (800 - BarButtonsLeft) / float(std::size(BarButtons));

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
  if (e.filling) hand += Tr(" (rectangle)");
  if (EditorPracticeChosen()) hand += Tr(" · practice");
  DrawFittedLine(Tr("Tool: ") + hand, BarButtonsLeft / 2, 3, 15, BarButtonsLeft - 10, 1, 0.9f, 0.5f);
  for (size_t i = 0; i < std::size(BarButtons); ++i) {
    const float left = BarButtonsLeft + BarButtonWidth * float(i);
    DrawFittedLine(Tr(BarButtons[i].label), left + BarButtonWidth / 2, 4, 13, BarButtonWidth - 6, 0.85f, 0.85f, 1);
  }
  std::string bottom;
  float r = 0.6f;
  float g = 1;
  if (!e.message.empty()) {
    bottom = e.message;
  } else if (!e.problem.reason.empty()) {
    bottom = e.problem.reason;
    r = 1;
    g = 0.45f;
  } else {
    bottom = Tr("The level can be played");
  }
  DrawFittedLine(bottom, 400, 581, 15, 780, r, g, 0.4f);
  SetWhite();
}

}  // namespace

void OpenEditor() {
  GameState = StateEditor;
  Refresh();
}

void NewEditorLevel() {
  EditorState& e = Editor();
  const std::string legend = e.legend;
  e = EditorState{};
  e.legend = legend;
  OpenEditor();
}

void DrawEditorScreen() {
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
  for (const BarButton& button : BarButtons) {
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
  if (virtualKey == vk::PadA && e.cursorShown)
    ClickEditor(e.cursor.cx * CellPixels + 10, e.cursor.cy * CellPixels + 10);
}
