/*
 * Keeps a level as an editable grid with creatures and loose pieces, and turns it into source text
 * and back. The placing functions clear the target cell first, objects and scenery alike.
 * WriteSource produces the text and notes which cell each line places; CheckEditLevel compiles
 * that text and uses the notes to lead an error back to a cell. SourceReader goes the other way in
 * two stages: it gathers marks from the whole text, then places them, creatures before the tombs
 * and route ends that name them.
 */
#include "game/editor_level.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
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

// The pointer leads into level.creatures, so adding or erasing a creature makes it stale; look the
// creature up again after ClearObjects.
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
  // A creature takes its own tomb and waypoint with it, as they are its fields. The loop below
  // deals with the creatures that remain and lose just the end that lay on this cell.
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

// Writes the middle of the cell in pixels: column 3 gives 3 * 20 + 10 = 70, which CellOf turns
// back into 3.
void AppendAt(std::string& out, EditCell cell) {
  out += " at " + std::to_string(cell.cx * CellPixels + CellPixels / 2) + " " +
         std::to_string(cell.cy * CellPixels + CellPixels / 2);
}

void AppendFacing(std::string& out, int facing) {
  if (facing >= 0 && facing < EditFacingCount) out += std::string(" facing ") + EditFacings[facing];
}

// A position as a source writes it: whole pixels without a point.
std::string Number(float value) {
  // The bound keeps the conversion to int within range. Nine significant digits are enough for any
  // other float to be read back as the same value.
  if (std::floor(value) == value && std::fabs(value) < 1e6f) return std::to_string(int(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(value));
  return text;
}

// Rounds down and not towards zero: x = -5 gives column -1, outside the field, where a plain cast
// would give column 0.
EditCell CellOf(float x, float y) { return {int(std::floor(x / CellPixels)), int(std::floor(y / CellPixels))}; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line, its comment left off.
std::vector<std::string> WordsOf(std::string_view line) {
  // Without a ';' find gives npos, and substr then keeps the whole line.
  line = line.substr(0, line.find(';'));
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    words.emplace_back(line.substr(start, at - start));
  }
  return words;
}

// Words are joined by single spaces, so objects that differ in spacing alone compare equal. The
// end may lie past the last word.
std::string Joined(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to && i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

// The lines of a text split at its line ends.
std::vector<std::string_view> LinesOf(std::string_view text) {
  // Empty lines are kept, so a line's index plus one is its number in the text. A line break at
  // the very end adds no further line.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    lines.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return lines;
}

// The '=' must stand as a word of its own: "a = thing" is a legend line, "a=thing" is not.
bool IsLegendLine(const std::vector<std::string>& words) {
  return words.size() >= 3 && words[0].size() == 1 && words[1] == "=";
}

// The letters a shared legend defines, each with its object.
std::vector<EditLetter> LegendOf(std::string_view text) {
  std::vector<EditLetter> letters;
  for (std::string_view line : LinesOf(text)) {
    const std::vector<std::string> words = WordsOf(line);
    if (IsLegendLine(words)) letters.push_back({words[0][0], Joined(words, 2, words.size())});
  }
  return letters;
}

const EditLetter* LetterIn(const std::vector<EditLetter>& letters, char letter) {
  for (const EditLetter& l : letters)
    if (l.letter == letter) return &l;
  return nullptr;
}

bool UsedInMap(const EditLevel& level, char letter) {
  return std::any_of(level.rows.begin(), level.rows.end(),
                     [letter](const std::string& row) { return row.find(letter) != std::string::npos; });
}

// An unset cell, cx -1, has to stay unset; mirrored like the rest it would become column
// EditColumns and look like a placed one.
EditCell Mirrored(EditCell cell) { return cell.cx < 0 ? cell : EditCell{EditColumns - 1 - cell.cx, cell.cy}; }

// Left and right swap in a mirror.
int MirroredFacing(int facing) { return facing == 1 ? 2 : facing == 2 ? 1 : facing; }

// The source's lines, each with the cell it places (cx -1 for the others).
struct SourceLines {
  std::string text;
  int firstMapLine = 0;
  // Must hold one entry for each line break in text, or CheckEditLevel would put an error on the
  // wrong cell.
  std::vector<EditCell> cellOfLine;  // by line number from 1, at line - 1

  // Counts the breaks inside lines too, so a whole legend can be added in one call. What is added
  // must end in a line break, or the next addition would run on in the same line.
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
  for (const EditLetter& l : level.letters)
    if (UsedInMap(level, l.letter)) source.add(std::string(1, l.letter) + " = " + l.object + "\n");
  // A line for '@' is needed just when she faces a way of her own. It carries her cell, so an
  // error in it shows at her start.
  if (level.playerFacing >= 0) {
    std::string line = "@ = player";
    AppendFacing(line, level.playerFacing);
    source.add(line + "\n", level.player);
  }
  source.add("map\n");
  source.firstMapLine = int(source.cellOfLine.size()) + 1;
  // The shared legend's '@' is the player, which stands once in the map;
  // when she faces a way of her own, the level's legend says so of '@'.
  for (int cy = 0; cy < EditRows; ++cy) {
    // A copy of the row takes the '@'; the level itself keeps the player apart from the scenery.
    std::string row = level.rows[size_t(cy)];
    if (level.player.cy == cy && InsideField(level.player)) row[size_t(level.player.cx)] = '@';
    source.add(row + "\n");
  }
  source.add("objects\n");
  for (const EditPiece& piece : level.pieces)
    source.add(piece.object + " at " + Number(piece.x) + " " + Number(piece.y) + "\n", CellOf(piece.x, piece.y));
  for (const EditCreature& c : level.creatures) {
    const std::string name = std::string(WordOf(c.kind)) + " " + std::to_string(c.id);
    std::string line = name;
    AppendAt(line, c.at);
    AppendFacing(line, c.facing);
    source.add(line + "\n", c.at);
    // The tomb and the waypoint get lines with cells of their own, so an error about a tomb points
    // at the tomb and not at its creature.
    if (c.tomb.cx >= 0) {
      line = "tomb of " + name;
      AppendAt(line, c.tomb);
      source.add(line + "\n", c.tomb);
    }
    if (c.waypoint.cx >= 0) {
      line = "waypoint of " + name;
      AppendAt(line, c.waypoint);
      source.add(line + "\n", c.waypoint);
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
  // An error that does not begin with the name is about no place in the text and is handed on
  // whole, with line and column 0.
  if (error.rfind(head, 0) != 0) return;
  std::string rest = error.substr(head.size());
  // Takes a number and its colon off the front of rest. In "12:7: what" the first call leaves "7:
  // what" and the second " what"; where no number leads, rest stays as it is.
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
  // Without the note the error's own column is used, which counts from 1, hence the -1. With it,
  // "what (column 4)" gives cell 4 and leaves "what"; the 9 skipped characters are " (column ".
  const size_t at = reason.rfind(" (column ");
  if (at == std::string::npos) return column - 1;
  const int cell = std::atoi(reason.c_str() + at + 9);
  reason.erase(at);
  return cell;
}

}  // namespace

// A field walled by '#' all round, with free ground within. The player starts in the middle
// column, with one free row between her and the bottom wall.
EditLevel NewEditLevel() {
  EditLevel level;
  for (int cy = 0; cy < EditRows; ++cy) {
    const bool edge = cy == 0 || cy == EditRows - 1;
    level.rows[size_t(cy)] = edge ? std::string(EditColumns, '#') : "#" + std::string(EditColumns - 2, '.') + "#";
  }
  level.player = {EditColumns / 2, EditRows - 3};
  return level;
}

// The outer ring is wall and counts as outside. An unset cell fails too, so this also serves to
// ask whether the player has been placed.
bool InsideField(EditCell cell) {
  return cell.cx > 0 && cell.cx < EditColumns - 1 && cell.cy > 0 && cell.cy < EditRows - 1;
}

// The wall's '#' cannot be painted, and the cell's objects give way to the new scenery. Pieces
// placed by pixel are left alone.
bool PaintCell(EditLevel& level, EditCell cell, char letter) {
  if (!InsideField(cell) || letter == '#' || letter < ' ' || letter > '~') return false;
  ClearObjects(level, cell);
  level.rows[size_t(cell.cy)][size_t(cell.cx)] = letter;
  return true;
}

// The corners may come in any order. With both inside the field, every cell between them is too,
// so a refusal can come from the letter alone; that happens at the first cell, before anything has
// changed.
bool FillRect(EditLevel& level, EditCell from, EditCell to, char letter) {
  if (!InsideField(from) || !InsideField(to)) return false;
  for (int cy = std::min(from.cy, to.cy); cy <= std::max(from.cy, to.cy); ++cy)
    for (int cx = std::min(from.cx, to.cx); cx <= std::max(from.cx, to.cx); ++cx)
      if (!PaintCell(level, {cx, cy}, letter)) return false;
  return true;
}

// Takes off one layer a call: first the objects, then the pieces whose position falls in the cell,
// and last the scenery. An empty cell inside the field still returns true.
bool EraseCell(EditLevel& level, EditCell cell) {
  if (!InsideField(cell)) return false;
  if (ClearObjects(level, cell)) return true;
  const auto pieces = level.pieces.size();
  std::erase_if(level.pieces, [cell](const EditPiece& p) { return CellOf(p.x, p.y) == cell; });
  if (level.pieces.size() != pieces) return true;
  FreeGround(level, cell);
  return true;
}

bool PlacePlayer(EditLevel& level, EditCell cell) {
  if (!InsideField(cell)) return false;
  // The order matters: ClearObjects unsets the player when she stands on this cell already, so her
  // place is written after it. A start elsewhere is simply overwritten, which keeps her single.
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
  // The new identifier is one above the highest left after the cell is cleared. With 1, 2 and 5 in
  // the level it is 6; had 5 stood on this very cell, it would be 3.
  for (const EditCreature& c : level.creatures) id = std::max(id, c.id);
  level.creatures.push_back({kind, id + 1, cell, {}, {}});
  return true;
}

bool PlaceTomb(EditLevel& level, int32_t id, EditCell cell) {
  EditCreature* creature = CreatureOf(level, id);
  // The creature's own cell is refused, because clearing it for the tomb would remove the
  // creature.
  if (creature == nullptr || !TakesTomb(creature->kind) || !InsideField(cell) || creature->at == cell) return false;
  const EditCreatureKind kind = creature->kind;
  ClearObjects(level, cell);
  FreeGround(level, cell);
  // Clearing the cell may have erased another creature and moved the later ones along the vector,
  // so the pointer from before cannot be used.
  creature = CreatureOf(level, id);
  if (creature == nullptr || creature->kind != kind) return false;
  creature->tomb = cell;
  return true;
}

bool PlaceWaypoint(EditLevel& level, int32_t id, EditCell cell) {
  EditCreature* creature = CreatureOf(level, id);
  if (creature == nullptr || !TakesRoute(creature->kind) || !InsideField(cell) || creature->at == cell) return false;
  // Same order as in PlaceTomb: clear, look the creature up again, then set. An earlier waypoint
  // of this creature is overwritten, so it has one at most.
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
  level.playerFacing = MirroredFacing(level.playerFacing);
  for (EditCreature& c : level.creatures) {
    c.at = Mirrored(c.at);
    c.tomb = Mirrored(c.tomb);
    c.waypoint = Mirrored(c.waypoint);
    c.facing = MirroredFacing(c.facing);
  }
  // Pixels mirror about the field's full width, cells about the last column, and the two agree: x
  // = 10, the middle of column 0, becomes the width less 10, the middle of the last column.
  for (EditPiece& p : level.pieces) p.x = EditColumns * CellPixels - p.x;
}

// Finds the letter that stands for object, first among the level's own, then in the shared legend,
// and else gives it a new one; 0 means that no letter is left. Paint a new letter before asking
// for another: one the map does not use yet is dropped by the next search for a free letter.
char SceneryLetter(EditLevel& level, std::string_view object, std::string_view sharedLegend) {
  const std::string wanted = Joined(WordsOf(object), 0, std::string::npos);
  for (const EditLetter& l : level.letters)
    if (l.object == wanted) return l.letter;
  // A shared letter serves only while the level has not given that letter another meaning, since
  // the level's own legend lines come after the shared ones in the source.
  const std::vector<EditLetter> shared = LegendOf(sharedLegend);
  for (const EditLetter& l : shared)
    if (l.object == wanted && LetterIn(level.letters, l.letter) == nullptr) return l.letter;
  // A letter of the level's own that the map no longer holds is free again.
  std::erase_if(level.letters, [&level](const EditLetter& l) { return !UsedInMap(level, l.letter); });
  // Letters first, for a map a person can read; then the signs.
  std::string pool;
  for (char c = 'a'; c <= 'z'; ++c) pool += c;
  for (char c = 'A'; c <= 'Z'; ++c) pool += c;
  for (char c = '!'; c <= '~'; ++c)
    if (!std::isalpha(static_cast<unsigned char>(c))) pool += c;
  for (char c : pool) {
    // '.' is free ground, '#' the wall, and ';' would begin a comment. With a and b in the shared
    // legend and c the level's own, the next new letter is d.
    if (c == '.' || c == '#' || c == ';' || LetterIn(shared, c) != nullptr || LetterIn(level.letters, c) != nullptr)
      continue;
    level.letters.push_back({c, wanted});
    return c;
  }
  return 0;
}

// Takes the level as it was before the edit and as it is after it. An edit that changed nothing
// leaves both lists alone, so redo survives it; a real one clears redo, whose states followed from
// a level now left behind. Past EditUndoSteps the oldest state goes.
void RecordEdit(EditHistory& history, const EditLevel& before, const EditLevel& now) {
  if (before == now) return;
  history.undo.push_back(before);
  if (history.undo.size() > EditUndoSteps) history.undo.erase(history.undo.begin());
  history.redo.clear();
}

// The present level moves to redo before it is replaced. With undo holding A, B and the level at
// C, one call leaves A in undo, the level at B and C in redo.
bool Undo(EditHistory& history, EditLevel& level) {
  if (history.undo.empty()) return false;
  history.redo.push_back(level);
  level = history.undo.back();
  history.undo.pop_back();
  return true;
}

// The reverse of Undo, and it must not go through RecordEdit, which would clear the steps still to
// be redone.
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

// Runs the level through the compiler, then loads the result and checks it as a level. An empty
// reason means that no problem was found; otherwise the cell is set where the error can be traced
// to one.
EditProblem CheckEditLevel(const EditLevel& level, std::string_view sharedLegend) {
  // Said before the compiler would say it of the legend's '@'.
  if (!InsideField(level.player)) return {"the level has no player: place her start", {}};
  const SourceLines source = WriteSource(level, sharedLegend, "");
  CompiledLevel compiled;
  std::string error;
  // The shared legend is written out in the source, so a request for another file is refused.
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
    // Records are counted from 1 in the message. A number that cannot be read gives 0 and fails
    // the range test, so the problem keeps its reason without a cell.
    const size_t record = size_t(std::atoi(problem.reason.c_str() + 7));
    if (record >= 1 && record <= compiled.records.size()) {
      const LevelRecord& r = compiled.records[record - 1];
      problem.cell = {int(r.x) / CellPixels, int(r.y) / CellPixels};
    }
  }
  return problem;
}

namespace {

// What a letter of a source's legend, or an objects line, places besides
// scenery: the player, a creature, or a creature's tomb or route end.
struct Mark {
  enum class What : uint8_t { Player, Creature, Tomb, Waypoint } what = What::Player;
  EditCreatureKind kind = EditCreatureKind::Ghost;
  int32_t id = 0;
  // An index into EditFacings, or -1 when the source names no facing.
  int facing = -1;
};

bool KindOf(const std::string& word, EditCreatureKind& kind) {
  for (int k = 0; k < EditCreatureKinds; ++k) {
    if (word == KindWords[k]) {
      kind = static_cast<EditCreatureKind>(k);
      return true;
    }
  }
  return false;
}

// Nine digits at most always fit an int32_t, so stoi cannot overflow. Zero is refused; "007" reads
// as 7.
bool Identifier(const std::string& word, int32_t& id) {
  if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return false;
  id = std::stoi(word);
  return id > 0;
}

// Reads a mark from words[at] on, moving at past it: 1 when there is one,
// 0 for scenery, -1 for a mark written wrong.
int ReadMark(const std::vector<std::string>& words, size_t& at, Mark& mark) {
  if (at >= words.size()) return 0;
  if (words[at] == "player") {
    mark.what = Mark::What::Player;
    ++at;
    return 1;
  }
  if (KindOf(words[at], mark.kind)) {
    mark.what = Mark::What::Creature;
    // On a mark written wrong, at stays where it was while mark may be half filled, so callers
    // must look at the result before they use either.
    if (at + 1 >= words.size() || !Identifier(words[at + 1], mark.id)) return -1;
    at += 2;
    return 1;
  }
  if (words[at] == "tomb" || words[at] == "waypoint") {
    mark.what = words[at] == "tomb" ? Mark::What::Tomb : Mark::What::Waypoint;
    // The form is four words, as in "tomb of ghost 3": the identifier is at at + 3, and reading
    // goes on at at + 4.
    if (at + 3 >= words.size() || words[at + 1] != "of" || !KindOf(words[at + 2], mark.kind) ||
        !Identifier(words[at + 3], mark.id))
      return -1;
    at += 4;
    return 1;
  }
  return 0;
}

// Both words must be numbers to their last character, so "12px" is refused; so are "inf" and
// "nan", which strtof accepts.
bool Position(const std::vector<std::string>& words, size_t at, float& x, float& y) {
  if (at + 1 >= words.size()) return false;
  char* end = nullptr;
  x = std::strtof(words[at].c_str(), &end);
  if (end != words[at].c_str() + words[at].size() || !std::isfinite(x)) return false;
  y = std::strtof(words[at + 1].c_str(), &end);
  return end == words[at + 1].c_str() + words[at + 1].size() && std::isfinite(y);
}

// A mark waiting to be placed, with its source line kept for the errors placeAll may raise.
struct PlacedMark {
  Mark mark;
  EditCell cell;
  int line;
};

// Reads one source text into a level. Legend lines fill marks_ and the level's letters, object
// lines fill the lists of placed marks, and once the last line is read the map is resolved and
// everything placed. The level is built in level_ and handed out on success alone, so a failed
// read leaves the caller's level as it was. The error string is held by reference and must outlive
// the reader.
class SourceReader {
 public:
  SourceReader(std::string_view sharedLegend, std::string& error) : shared_(LegendOf(sharedLegend)), error_(error) {}

  bool read(std::string_view text, EditLevel& out) {
    level_.player = {};
    const std::vector<std::string_view> lines = LinesOf(text);
    enum class Section : uint8_t { None, Legend, Map, Objects } section = Section::None;
    std::vector<std::string> map;
    std::vector<int> mapLines;
    for (size_t n = 0; n < lines.size(); ++n) {
      const int number = int(n) + 1;
      const std::vector<std::string> words = WordsOf(lines[n]);
      // A comment on the first line is the title, which is where WriteSource puts it.
      if (n == 0 && !lines[n].empty() && lines[n][0] == ';') level_.title = Joined(WordsOf(lines[n].substr(1)), 0, 99);
      if (words.empty()) continue;
      // Until the map is full, each line with words in it is taken as a row, even one that reads
      // "objects"; it then fails by its length. After the last row the section words count again.
      if (section == Section::Map && map.size() < size_t(EditRows)) {
        if (words.size() != 1 || words[0].size() != size_t(EditColumns))
          return fail(number, "a map row needs " + std::to_string(EditColumns) + " cells");
        map.push_back(words[0]);
        mapLines.push_back(number);
        continue;
      }
      if (words.size() == 1 && words[0] == "legend") {
        section = Section::Legend;
      } else if (words.size() == 1 && words[0] == "map") {
        section = Section::Map;
      } else if (words.size() == 1 && words[0] == "objects") {
        section = Section::Objects;
      } else if (words[0] == "use") {
        // "use common" needs no action, as the shared legend was given to the constructor.
        if (words.size() != 2 || words[1] != "common") return fail(number, "only the shared legend 'common' is read");
      } else if (section == Section::Legend) {
        if (!legendLine(words, number)) return false;
      } else if (section == Section::Objects) {
        if (!objectLine(words, number)) return false;
      } else {
        return fail(number, "'" + words[0] + "' outside a legend or objects section");
      }
    }
    if (map.size() != size_t(EditRows)) return fail(0, "the map needs " + std::to_string(EditRows) + " rows");
    // Letters are resolved after the last line, so a legend may also stand below the map.
    if (!readMap(map, mapLines) || !placeAll()) return false;
    out = std::move(level_);
    return true;
  }

 private:
  bool fail(int line, const std::string& reason) {
    error_ = line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
    return false;
  }

  // Only the facing: every other option of a creature would be lost.
  bool options(const std::vector<std::string>& words, size_t at, Mark& mark, int line) {
    // An unknown option is an error and not skipped, because writing the level back would silently
    // drop it. Tombs and route ends take no options.
    while (at < words.size()) {
      if (words[at] != "facing" || at + 1 >= words.size() || mark.what == Mark::What::Tomb ||
          mark.what == Mark::What::Waypoint)
        return fail(line, "the editor keeps no '" + words[at] + "' here");
      const auto* facing = std::find(std::begin(EditFacings), std::end(EditFacings), words[at + 1]);
      if (facing == std::end(EditFacings)) return fail(line, "facing none, left, right, down or up");
      mark.facing = int(facing - std::begin(EditFacings));
      at += 2;
    }
    return true;
  }

  bool legendLine(const std::vector<std::string>& words, int line) {
    if (!IsLegendLine(words)) return fail(line, "a legend line reads: <character> = <object>");
    const char letter = words[0][0];
    size_t at = 2;
    Mark mark;
    const int found = ReadMark(words, at, mark);
    if (found < 0) return fail(line, "'" + Joined(words, 2, words.size()) + "' is written wrong");
    if (found > 0) {
      if (!options(words, at, mark, line)) return false;
      marks_[letter] = mark;
      return true;
    }
    // The last meaning given to a letter counts, so a scenery line takes back a mark set earlier
    // for the same letter.
    marks_.erase(letter);
    EditLetter own{letter, Joined(words, 2, words.size())};
    const EditLetter* shared = LetterIn(shared_, letter);
    std::erase_if(level_.letters, [letter](const EditLetter& l) { return l.letter == letter; });
    // A line that repeats the shared legend is not kept. WriteSource puts the whole shared legend
    // into every source, and without this test reading one back would make all its scenery the
    // level's own.
    if (shared == nullptr || shared->object != own.object) level_.letters.push_back(own);
    return true;
  }

  bool objectLine(const std::vector<std::string>& words, int line) {
    // Without an "at" this is the number of words, and Position then fails for want of words; 0
    // would mean that no object is named.
    const auto at = size_t(std::find(words.begin(), words.end(), "at") - words.begin());
    float x = 0;
    float y = 0;
    if (at == 0 || !Position(words, at + 1, x, y)) return fail(line, "an object line reads: <object> at X Y");
    const EditCell cell = CellOf(x, y);
    if (!InsideField(cell)) return fail(line, "the object stands outside the field");
    size_t next = 0;
    Mark mark;
    const int found = ReadMark(words, next, mark);
    if (found < 0) return fail(line, "'" + Joined(words, 0, at) + "' is written wrong");
    if (found == 0) {
      // Scenery by pixel keeps its options, which may follow the position.
      std::string object = Joined(words, 0, at);
      // The words after the position join the object: "thing at 30 50 extra" is kept as "thing
      // extra" at 30, 50, and written back as "thing extra at 30 50".
      if (at + 3 < words.size()) object += " " + Joined(words, at + 3, words.size());
      level_.pieces.push_back({object, x, y});
      return true;
    }
    if (next != at) return fail(line, "the editor keeps no '" + words[next] + "' here");
    // "soul N at X Y to X2 Y2": its route end on the same line.
    std::vector<std::string> rest(words.begin() + std::ptrdiff_t(at + 3), words.end());
    const auto to = std::find(rest.begin(), rest.end(), "to");
    if (to != rest.end()) {
      float tx = 0;
      float ty = 0;
      const auto toAt = size_t(to - rest.begin());
      if (mark.what != Mark::What::Creature || !Position(rest, toAt + 1, tx, ty))
        return fail(line, "to X Y, for a soul or a dog");
      // The route end copies the creature's kind and identifier, by which placeAll finds it later.
      // "soul 2 at 70 90 to 150 90 facing left" puts the soul on cell 3, 4 and its waypoint on 7,
      // 4, and leaves "facing left" for options.
      Mark end = mark;
      end.what = Mark::What::Waypoint;
      placed_.push_back({end, CellOf(tx, ty), line});
      rest.erase(to, rest.begin() + std::ptrdiff_t(std::min(toAt + 3, rest.size())));
    }
    if (!options(rest, 0, mark, line)) return false;
    placedObjects_.push_back({mark, cell, line});
    return true;
  }

  bool readMap(std::vector<std::string>& map, const std::vector<int>& mapLines) {
    for (int cy = 0; cy < EditRows; ++cy) {
      std::string& row = map[size_t(cy)];
      for (int cx = 0; cx < EditColumns; ++cx) {
        const char letter = row[size_t(cx)];
        const auto mark = marks_.find(letter);
        const EditLetter* shared = LetterIn(shared_, letter);
        // The source's own marks come before the shared legend, whose player counts only where the
        // level has not made the letter scenery. Either way the cell becomes free ground and the
        // object moves to the list.
        if (mark != marks_.end()) {
          placedMap_.push_back({mark->second, {cx, cy}, mapLines[size_t(cy)]});
          row[size_t(cx)] = '.';
        } else if (shared != nullptr && shared->object == "player" && LetterIn(level_.letters, letter) == nullptr) {
          placedMap_.push_back({Mark{}, {cx, cy}, mapLines[size_t(cy)]});
          row[size_t(cx)] = '.';
        }
      }
      level_.rows[size_t(cy)] = row;
    }
    return true;
  }

  // The map's objects first, row by row, then the objects lines; the tombs
  // and route ends once every creature is known.
  bool placeAll() {
    std::vector<PlacedMark> all = placedMap_;
    all.insert(all.end(), placedObjects_.begin(), placedObjects_.end());
    all.insert(all.end(), placed_.begin(), placed_.end());
    for (const PlacedMark& p : all) {
      if (!InsideField(p.cell)) return fail(p.line, "the object stands outside the field");
      if (p.mark.what == Mark::What::Player) {
        // The player was unset when reading began, so a place inside the field means that one has
        // been set already.
        if (InsideField(level_.player)) return fail(p.line, "a second player");
        level_.player = p.cell;
        level_.playerFacing = p.mark.facing;
      } else if (p.mark.what == Mark::What::Creature) {
        // Tombs and route ends find their creature by identifier alone, so two creatures must not
        // share one.
        if (CreatureOf(level_, p.mark.id) != nullptr)
          return fail(p.line, "identifier " + std::to_string(p.mark.id) + " is taken");
        level_.creatures.push_back({p.mark.kind, p.mark.id, p.cell, {}, {}, p.mark.facing});
      }
    }
    for (const PlacedMark& p : all) {
      if (p.mark.what != Mark::What::Tomb && p.mark.what != Mark::What::Waypoint) continue;
      EditCreature* creature = CreatureOf(level_, p.mark.id);
      const bool tomb = p.mark.what == Mark::What::Tomb;
      // The kind must match as well as the identifier: "tomb of ghost 3" is refused when 3 is a
      // horror, and so is a tomb for a dog or a route for a ghost.
      if (creature == nullptr || creature->kind != p.mark.kind || (tomb && !TakesTomb(creature->kind)) ||
          (!tomb && !TakesRoute(creature->kind)))
        return fail(p.line, std::string(tomb ? "the tomb" : "the route end") + " names " + KindWords[int(p.mark.kind)] +
                                " " + std::to_string(p.mark.id) + ", which the level does not hold");
      EditCell& end = tomb ? creature->tomb : creature->waypoint;
      // A set end has a column of 0 or more. This also catches a route end given both with "to"
      // and on a waypoint line.
      if (end.cx >= 0) return fail(p.line, std::string("a second ") + (tomb ? "tomb" : "route end"));
      end = p.cell;
    }
    return true;
  }

  std::vector<EditLetter> shared_;
  std::string& error_;
  EditLevel level_;
  // The letters that place the player, a creature, a tomb or a route end, and so are not scenery.
  std::map<char, Mark> marks_;
  std::vector<PlacedMark> placedMap_;
  std::vector<PlacedMark> placedObjects_;
  std::vector<PlacedMark> placed_;  // route ends given with "to"
};

}  // namespace

bool ReadEditSource(std::string_view text, std::string_view sharedLegend, EditLevel& level, std::string& error) {
  // Checked before any parsing; a text of exactly the limit is still read. The shift turns bytes
  // into KiB for the message.
  if (text.size() > MaxEditSourceBytes) {
    error = "a level source of more than " + std::to_string(MaxEditSourceBytes >> 10) + " KiB";
    return false;
  }
  SourceReader reader(sharedLegend, error);
  return reader.read(text, level);
}
