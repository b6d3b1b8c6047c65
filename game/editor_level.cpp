#include "game/editor_level.h"

#include <algorithm>
#include <memory>

#include "world/level.h"
#include "world/level_checks.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

constexpr int CellPixels = 20;
// The name errors give the level: it is stripped off again before they show.
constexpr const char* EditName = "level.lvl";

const char* const KindWords[EditCreatureKinds] = {"ghost", "horror", "phantom", "soul", "dog"};

const char* WordOf(EditCreatureKind kind) { return KindWords[static_cast<int>(kind)]; }

bool TakesTomb(EditCreatureKind kind) { return kind != EditCreatureKind::Dog; }
bool TakesRoute(EditCreatureKind kind) { return kind == EditCreatureKind::Soul || kind == EditCreatureKind::Dog; }

EditCreature* CreatureOf(EditLevel& level, int32_t id) {
  for (EditCreature& c : level.creatures)
    if (c.id == id) return &c;
  return nullptr;
}

// Whatever object stands on the cell goes; true when one did.
bool ClearObjects(EditLevel& level, EditCell cell) {
  bool cleared = false;
  if (level.player == cell) {
    level.player = {};
    cleared = true;
  }
  const auto before = level.creatures.size();
  std::erase_if(level.creatures, [&](const EditCreature& c) { return c.at == cell; });
  cleared = cleared || level.creatures.size() != before;
  for (EditCreature& c : level.creatures) {
    if (c.tomb == cell) {
      c.tomb = {};
      cleared = true;
    }
    if (c.waypoint == cell) {
      c.waypoint = {};
      cleared = true;
    }
  }
  return cleared;
}

// An object stands on free ground: the cell's scenery goes.
void FreeGround(EditLevel& level, EditCell cell) { level.rows[size_t(cell.cy)][size_t(cell.cx)] = '.'; }

void AppendAt(std::string& out, EditCell cell) {
  out += " at " + std::to_string(cell.cx * CellPixels + CellPixels / 2) + " " +
         std::to_string(cell.cy * CellPixels + CellPixels / 2) + "\n";
}

EditCell Mirrored(EditCell cell) { return cell.cx < 0 ? cell : EditCell{EditColumns - 1 - cell.cx, cell.cy}; }

// The source's lines, each with the cell it places (cx -1 for the others).
struct SourceLines {
  std::string text;
  int firstMapLine = 0;
  std::vector<EditCell> cellOfLine;  // by line number from 1, at line - 1

  void add(const std::string& lines, EditCell cell = {}) {
    text += lines;
    for (char c : lines)
      if (c == '\n') cellOfLine.push_back(cell);
  }
};

SourceLines WriteSource(const EditLevel& level, std::string_view sharedLegend, std::string_view title) {
  SourceLines source;
  source.add("; " + std::string(title.empty() ? "A level" : title) + "\n");
  source.add("; Made in the game's editor.\n");
  std::string legend(sharedLegend);
  if (!legend.empty() && legend.back() != '\n') legend += '\n';
  // The shared legend begins with its own "legend" line.
  if (legend.find("legend") == std::string::npos) legend = "legend\n" + legend;
  source.add(legend);
  source.add("map\n");
  source.firstMapLine = int(source.cellOfLine.size()) + 1;
  // The shared legend's '@' is the player, which stands once in the map.
  for (int cy = 0; cy < EditRows; ++cy) {
    std::string row = level.rows[size_t(cy)];
    if (level.player.cy == cy && InsideField(level.player)) row[size_t(level.player.cx)] = '@';
    source.add(row + "\n");
  }
  source.add("objects\n");
  for (const EditCreature& c : level.creatures) {
    const std::string name = std::string(WordOf(c.kind)) + " " + std::to_string(c.id);
    std::string line = name;
    AppendAt(line, c.at);
    source.add(line, c.at);
    if (c.tomb.cx >= 0) {
      line = "tomb of " + name;
      AppendAt(line, c.tomb);
      source.add(line, c.tomb);
    }
    if (c.waypoint.cx >= 0) {
      line = "waypoint of " + name;
      AppendAt(line, c.waypoint);
      source.add(line, c.waypoint);
    }
  }
  return source;
}

// "level.lvl:12:7: what" -> line 12, column 7, "what"; a fault of the whole
// file has neither.
void SplitError(const std::string& error, int& line, int& column, std::string& reason) {
  line = 0;
  column = 0;
  reason = error;
  const std::string head = std::string(EditName) + ":";
  if (error.rfind(head, 0) != 0) return;
  std::string rest = error.substr(head.size());
  const auto number = [&rest](int& value) {
    size_t used = 0;
    if (rest.empty() || rest[0] < '0' || rest[0] > '9') return false;
    value = std::stoi(rest, &used);
    if (used >= rest.size() || rest[used] != ':') return false;
    rest = rest.substr(used + 1);
    return true;
  };
  if (number(line)) number(column);
  reason = rest.substr(rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
}

// A map error names the cell by "(column N)", counted from 0.
int MapColumn(std::string& reason, int column) {
  const size_t at = reason.rfind(" (column ");
  if (at == std::string::npos) return column - 1;
  const int cell = std::atoi(reason.c_str() + at + 9);
  reason.erase(at);
  return cell;
}

}  // namespace

EditLevel NewEditLevel() {
  EditLevel level;
  for (int cy = 0; cy < EditRows; ++cy) {
    const bool edge = cy == 0 || cy == EditRows - 1;
    level.rows[size_t(cy)] = edge ? std::string(EditColumns, '#') : "#" + std::string(EditColumns - 2, '.') + "#";
  }
  level.player = {EditColumns / 2, EditRows - 3};
  return level;
}

bool InsideField(EditCell cell) {
  return cell.cx > 0 && cell.cx < EditColumns - 1 && cell.cy > 0 && cell.cy < EditRows - 1;
}

bool PaintCell(EditLevel& level, EditCell cell, char letter) {
  if (!InsideField(cell) || letter == '#' || letter < ' ' || letter > '~') return false;
  ClearObjects(level, cell);
  level.rows[size_t(cell.cy)][size_t(cell.cx)] = letter;
  return true;
}

bool FillRect(EditLevel& level, EditCell from, EditCell to, char letter) {
  if (!InsideField(from) || !InsideField(to)) return false;
  for (int cy = std::min(from.cy, to.cy); cy <= std::max(from.cy, to.cy); ++cy)
    for (int cx = std::min(from.cx, to.cx); cx <= std::max(from.cx, to.cx); ++cx)
      if (!PaintCell(level, {cx, cy}, letter)) return false;
  return true;
}

bool EraseCell(EditLevel& level, EditCell cell) {
  if (!InsideField(cell)) return false;
  if (ClearObjects(level, cell)) return true;
  FreeGround(level, cell);
  return true;
}

bool PlacePlayer(EditLevel& level, EditCell cell) {
  if (!InsideField(cell)) return false;
  ClearObjects(level, cell);
  FreeGround(level, cell);
  level.player = cell;
  return true;
}

bool PlaceCreature(EditLevel& level, EditCreatureKind kind, EditCell cell) {
  if (!InsideField(cell)) return false;
  ClearObjects(level, cell);
  FreeGround(level, cell);
  int32_t id = 0;
  for (const EditCreature& c : level.creatures) id = std::max(id, c.id);
  level.creatures.push_back({kind, id + 1, cell, {}, {}});
  return true;
}

bool PlaceTomb(EditLevel& level, int32_t id, EditCell cell) {
  EditCreature* creature = CreatureOf(level, id);
  if (creature == nullptr || !TakesTomb(creature->kind) || !InsideField(cell) || creature->at == cell) return false;
  const EditCreatureKind kind = creature->kind;
  ClearObjects(level, cell);
  FreeGround(level, cell);
  creature = CreatureOf(level, id);
  if (creature == nullptr || creature->kind != kind) return false;
  creature->tomb = cell;
  return true;
}

bool PlaceWaypoint(EditLevel& level, int32_t id, EditCell cell) {
  EditCreature* creature = CreatureOf(level, id);
  if (creature == nullptr || !TakesRoute(creature->kind) || !InsideField(cell) || creature->at == cell) return false;
  ClearObjects(level, cell);
  FreeGround(level, cell);
  creature = CreatureOf(level, id);
  if (creature == nullptr) return false;
  creature->waypoint = cell;
  return true;
}

void MirrorField(EditLevel& level) {
  for (std::string& row : level.rows) std::reverse(row.begin(), row.end());
  level.player = Mirrored(level.player);
  for (EditCreature& c : level.creatures) {
    c.at = Mirrored(c.at);
    c.tomb = Mirrored(c.tomb);
    c.waypoint = Mirrored(c.waypoint);
  }
}

void RecordEdit(EditHistory& history, const EditLevel& before, const EditLevel& now) {
  if (before == now) return;
  history.undo.push_back(before);
  if (history.undo.size() > EditUndoSteps) history.undo.erase(history.undo.begin());
  history.redo.clear();
}

bool Undo(EditHistory& history, EditLevel& level) {
  if (history.undo.empty()) return false;
  history.redo.push_back(level);
  level = history.undo.back();
  history.undo.pop_back();
  return true;
}

bool Redo(EditHistory& history, EditLevel& level) {
  if (history.redo.empty()) return false;
  history.undo.push_back(level);
  level = history.redo.back();
  history.redo.pop_back();
  return true;
}

std::string EditSourceText(const EditLevel& level, std::string_view sharedLegend, std::string_view title) {
  return WriteSource(level, sharedLegend, title).text;
}

EditProblem CheckEditLevel(const EditLevel& level, std::string_view sharedLegend) {
  // Said before the compiler would say it of the legend's '@'.
  if (!InsideField(level.player)) return {"the level has no player: place her start", {}};
  const SourceLines source = WriteSource(level, sharedLegend, "");
  CompiledLevel compiled;
  std::string error;
  const auto noShared = [](const std::string&, std::string&) { return false; };
  EditProblem problem;
  if (!CompileLevelText(source.text, EditName, noShared, compiled, error)) {
    int line = 0;
    int column = 0;
    SplitError(error, line, column, problem.reason);
    const int mapRow = line - source.firstMapLine;
    if (line > 0 && mapRow >= 0 && mapRow < EditRows) {
      problem.cell = {MapColumn(problem.reason, column), mapRow};
    } else if (line > 0 && size_t(line) <= source.cellOfLine.size()) {
      problem.cell = source.cellOfLine[size_t(line) - 1];
    }
    return problem;
  }
  const std::unique_ptr<Level> loaded(NewLevel());
  LoadCompiledLevel(*loaded, compiled);
  if (CheckLoadedLevel(*loaded, EditName, error)) return problem;
  int line = 0;
  int column = 0;
  SplitError(error, line, column, problem.reason);
  // "record N: what": the record's place is its cell.
  if (problem.reason.rfind("record ", 0) == 0) {
    const size_t record = size_t(std::atoi(problem.reason.c_str() + 7));
    if (record >= 1 && record <= compiled.records.size()) {
      const LevelRecord& r = compiled.records[record - 1];
      problem.cell = {int(r.x) / CellPixels, int(r.y) / CellPixels};
    }
  }
  return problem;
}
