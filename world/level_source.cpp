/*
 * Turns the text of a level into a grid of walls and an ordered list of records. Reading comes
 * first: legend letters and map rows are stored, while lines of the objects section are placed at
 * once. The stored map is then checked and its letters become walls and more placed objects, after
 * which fence corners and the ties between creatures, tombs and waypoints are checked. Records are
 * written only when all of that has passed. The first error ends the work, and its text names the
 * file and, where one is known, the line and column.
 */
#include "world/level_source.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "platform/files.h"

namespace {

// What an object can be. The five creatures carry an identifier of their own; a tomb or waypoint
// only names the identifier of one.
enum class Kind { Scenery, Player, Ghost, Horror, Phantom, Soul, Dog, Tomb, Waypoint };

// How a kind of scenery looks up its picture and what ground it takes.
struct SceneryKind {
  const char* word;
  PictureNumber first;  // the picture of variant 0
  int variants;
  bool solid;        // its cells are walls
  int layer;         // 1 ground, 2 upright
  int span;          // cells one piece covers along its run
  bool vertical;     // runs go down the map
  // Holds one character per cell of span, so its length must equal span: "#...#" with span 5
  // blocks cells 0 and 4 and leaves 1 to 3 open.
  const char* mask;  // which cells of a piece are walls; nullptr = all of them
  bool shadow;
  bool fence;  // fences and gates may not meet only at a corner
};

// Variants are counted on from first, so rows that share a base must not overlap: flowers take
// FirstPlantNumber + 0 and + 1, and grass starts at + 2.
const SceneryKind SceneryKinds[] = {
    {"grave", FirstGraveNumber, 35, true, 2, 2, false, nullptr, true, false},
    {"tree", FirstTreeNumber, 7, true, 2, 2, false, nullptr, true, false},
    {"bench", FirstBenchNumber, 3, true, 2, 3, false, nullptr, true, false},
    {"stone", FirstStoneNumber, 3, true, 2, 1, false, nullptr, true, false},
    {"fence", FirstFenceNumber, 1, true, 2, 5, false, nullptr, true, true},
    {"sidefence", FirstFenceNumber + 1, 1, true, 2, 5, true, nullptr, true, true},
    {"gate", FirstFenceNumber + 2, 1, true, 2, 5, false, "#...#", true, true},
    {"monument", MonumentNumber, 1, true, 2, 3, false, nullptr, true, false},
    {"road", FirstRoadNumber, 6, false, 1, 1, false, nullptr, false, false},
    {"flowers", FirstPlantNumber, 2, false, 2, 1, false, nullptr, false, false},
    {"grass", FirstPlantNumber + 2, 3, false, 2, 1, false, nullptr, false, false},
};

struct CreatureKind {
  const char* word;
  Kind kind;
};

// Serves both the creature's own line and the "of" part of a tomb or waypoint; KindWord reads it
// backwards for error texts.
const CreatureKind CreatureKinds[] = {
    {"ghost", Kind::Ghost}, {"horror", Kind::Horror}, {"phantom", Kind::Phantom},
    {"soul", Kind::Soul},   {"dog", Kind::Dog},
};

const char* KindWord(Kind kind) {
  for (const CreatureKind& c : CreatureKinds)
    if (c.kind == kind) return c.word;
  return "thing";
}

// One object as a legend entry or an objects line describes it.
struct Spec {
  Kind kind = Kind::Scenery;
  const SceneryKind* scenery = nullptr;
  // A number listed twice stays in twice and so is picked more often.
  std::vector<int> variants;  // scenery pictures to choose from by position
  Kind of = Kind::Scenery;    // creature kind a tomb or waypoint belongs to
  int id = 0;                 // creature identifier, or the one a tomb or waypoint names
  int span = 1;
  int mirror = 1;
  // placeMap settles this as 1 or -1 for each piece of scenery by its position.
  bool mirrorAny = false;
  float scale = 1;
  float lift = 0;
  float dx = 0;
  float dy = 0;
  int facing = -1;  // -1: the kind's default
  int layer = 0;    // 0: the kind's default
  int shadow = -1;  // -1: the kind's default
  bool hasRoute = false;
  float routeX = 0;
  float routeY = 0;
  // Kept because place() gets no words of the line, yet errors about the route's end must point at
  // its "to".
  int routeColumn = 0;  // where the route's "to" stands
};

// An object with its position settled, any shift already added. The line and column stay with it
// because link() can only report a bad tomb or waypoint after the whole source is placed.
struct Placed {
  Spec spec;
  float x;
  float y;
  int variant;
  int line;
  int column;
};

// One line of the source split into words, with the column each starts at.
struct SourceLine {
  int number = 0;
  std::vector<std::string> words;
  std::vector<int> columns;
  int end = 1;  // the column after the last word

  // A word past the end gives the column after the last one, so an error about a missing word
  // points to where it should stand: for "bench" alone, word 1 is at column 6.
  int column(size_t word) const { return word < columns.size() ? columns[word] : end; }
};

// Mixes three numbers into a repeatable choice, so the same source compiles to the same pictures
// each time. The arithmetic is unsigned because overflow must wrap, and the last mask clears the
// sign bit so that a remainder taken from the result is never negative.
int Hash(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
               static_cast<uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h & 0x7fffffff);
}

// A decimal whole number in the int range, all of the text.
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(text.c_str(), &end, 10);
  // The two int limits matter where long is wider than int; where both have the same size, ERANGE
  // catches the overflow.
  if (end == text.c_str() || errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
  // Written before the check for trailing text, so "12x" returns false but leaves 12 behind;
  // callers must not use the value after a failure.
  value = static_cast<int>(number);
  return end == text.c_str() + text.size();
}

// A finite float in the float range, all of the text.
bool ParseFloat(const std::string& text, float& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float number = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || errno == ERANGE) return false;
  value = number;
  // strtof also accepts words such as "inf" and "nan", which set no range error, so the finite
  // test is what refuses them.
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// The position in Words is the facing number itself, 0 for none to 4 for up. The picture slots
// filled by strips() in record() follow the same order, so the two must change together.
bool ParseFacing(const std::string& word, int& facing) {
  static const char* const Words[] = {"none", "left", "right", "down", "up"};
  for (int f = 0; f < 5; ++f) {
    if (word == Words[f]) {
      facing = f;
      return true;
    }
  }
  return false;
}

// "3", "0-9", "2,5,7" or "any" (every picture of the kind).
bool ParseVariants(const std::string& text, int count, std::vector<int>& out) {
  // With count 6, "0-2,5" gives 0, 1, 2, 5, while "4-6" is refused because 6 is past the last
  // picture. On success the list is never empty, which the remainder by its size in objectLine and
  // placeMap relies on.
  out.clear();
  if (text == "any") {
    for (int v = 0; v < count; ++v) out.push_back(v);
    return true;
  }
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    // A minus sign counts as a dash too: "-1" splits into an empty text and "1", and the empty
    // half fails in ParseInt.
    size_t dash = part.find('-');
    int a = 0;
    int b = 0;
    if (dash == std::string::npos) {
      if (!ParseInt(part, a)) return false;
      b = a;
    } else if (!ParseInt(part.substr(0, dash), a) || !ParseInt(part.substr(dash + 1), b)) {
      return false;
    }
    if (a < 0 || b >= count || a > b) return false;
    for (int v = a; v <= b; ++v) out.push_back(v);
  }
  return !out.empty();
}

// Compares characters directly, so the locale plays no part and bytes outside ASCII count as parts
// of words.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Columns count bytes from 1, and a tab counts as one. The words are copies, so the line does not
// depend on the text staying alive.
SourceLine Split(std::string_view text, int number) {
  SourceLine line;
  line.number = number;
  size_t at = 0;
  while (at < text.size()) {
    if (IsSpace(text[at])) {
      ++at;
      continue;
    }
    const size_t start = at;
    while (at < text.size() && !IsSpace(text[at])) ++at;
    line.words.emplace_back(text.substr(start, at - start));
    line.columns.push_back(static_cast<int>(start) + 1);
    line.end = static_cast<int>(at) + 1;
  }
  return line;
}

// The shared legend `name` beside the source at path.
std::string SharedLegendPath(const std::string& path, const std::string& name) {
  // Either slash ends the folder and is kept: "Data\\Levels\\a.it" with the name "town" gives
  // "Data\\Levels\\town.lvl". A path without a folder gives "./town.lvl".
  const size_t slash = path.find_last_of("/\\");
  return (slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1)) + name + ".lvl";
}

// Holds the state of one compile. Nothing clears the legend, rows or placed objects, so each level
// needs a new Compiler.
class Compiler {
 public:
  explicit Compiler(const SharedLegendReader& readShared) : readShared_(readShared) {}

  // The order matters. The row count is checked before buildGrid indexes the rows, buildGrid
  // proves every letter known before placeMap looks it up, and the corners need the walls placeMap
  // sets. The player and the links are checked once both objects lines and map letters are placed,
  // since either may supply them. On failure the level may already be partly filled.
  bool compile(std::string_view text, const std::string& path, CompiledLevel& level) {
    if (!readSource(text, path, true)) return false;
    if (mapRows_.size() != FieldRows) return failFile(path, "the map needs " + std::to_string(FieldRows) + " rows");
    if (!buildGrid(level)) return false;
    if (!placeMap(level)) return false;
    if (!player_) return failFile(path, "the level has no player");
    if (!checkCorners(level)) return false;
    if (!link()) return false;
    emit(level);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // Returns false so that a caller can report and leave in one statement. The file name comes from
  // file_, which must therefore name the source being read at that moment.
  bool fail(int line, int column, const std::string& message) {
    error_ = file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    return false;
  }
  bool fail(const SourceLine& line, size_t word, const std::string& message) {
    return fail(line.number, line.column(word), message);
  }
  bool failFile(const std::string& file, const std::string& message) {
    error_ = file + ": " + message;
    return false;
  }

  // The text column of map cell cx in map row cy.
  int mapColumn(int cy, int cx) const { return mapLeads_[cy] + cx + 1; }

  // Reads one source line by line and calls itself for a shared legend, with main false. The
  // section is a local variable, so a shared legend begins outside any section and the main source
  // carries on in its own section afterwards.
  bool readSource(std::string_view text, const std::string& path, bool main) {
    const std::string outer = file_;
    file_ = path;
    enum class Section { None, Legend, Map, Objects } section = Section::None;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
      size_t stop = text.find('\n', start);
      if (stop == std::string_view::npos) stop = text.size();
      std::string_view raw = text.substr(start, stop - start);
      start = stop + 1;
      ++number;
      // Drops the carriage return of a Windows line ending, which would otherwise stay at the end
      // of the line.
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      // Without a semicolon, find gives npos and the whole line stays. Comments are cut before
      // anything else looks at the line, so ';' can be neither a legend letter nor a map cell.
      const std::string_view uncommented = raw.substr(0, raw.find(';'));
      // Until the map has all its rows, every line that is not blank is taken as a row, keywords
      // included: an "objects" that comes too early is reported as a row of 7 cells. Once the map
      // is full, lines are read as words again.
      if (section == Section::Map && mapRows_.size() < FieldRows) {
        std::string_view row = uncommented;
        while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.remove_suffix(1);
        const size_t lead = row.find_first_not_of(" \t");
        if (lead == std::string_view::npos) continue;
        row.remove_prefix(lead);
        if (row.size() != FieldColumns)
          return fail(
              number, static_cast<int>(lead) + 1,
              "a map row needs " + std::to_string(FieldColumns) + " cells, this one has " + std::to_string(row.size()));
        // These three lists grow together: index cy gives a row's cells, its line in the source
        // and the white space before it, and later errors need all three.
        mapRows_.emplace_back(row);
        mapLines_.push_back(number);
        mapLeads_.push_back(static_cast<int>(lead));
        continue;
      }
      const SourceLine line = Split(uncommented, number);
      const std::vector<std::string>& words = line.words;
      if (words.empty()) continue;
      if (words.size() == 1 && words[0] == "legend") {
        section = Section::Legend;
      } else if (words.size() == 1 && words[0] == "map") {
        if (!main) return fail(line, 0, "a shared legend holds no map");
        if (!mapRows_.empty()) return fail(line, 0, "a second map");
        section = Section::Map;
      } else if (words.size() == 1 && words[0] == "objects") {
        if (!main) return fail(line, 0, "a shared legend holds no objects");
        section = Section::Objects;
      } else if (words[0] == "use" && words.size() == 2) {
        if (!main) return fail(line, 0, "shared legends do not nest");
        const std::string shared = SharedLegendPath(path, words[1]);
        std::string sharedText;
        // The reader is tested first, since it may be unset; a source with a "use" line then fails
        // as if the legend could not be opened.
        if (!readShared_ || !readShared_(shared, sharedText)) return failFile(shared, "cannot open");
        if (!readSource(sharedText, shared, false)) return false;
      } else if (section == Section::Legend) {
        if (!legendLine(line, main)) return false;
      } else if (section == Section::Objects) {
        if (!objectLine(line)) return false;
      } else {
        return fail(line, 0, "'" + words[0] + "' outside a legend or objects section");
      }
    }
    // Gives errors their outer file name back after a shared legend. The outermost call found
    // file_ empty and leaves its own path there, because the later stages still report against the
    // main source.
    file_ = outer.empty() ? path : outer;
    return true;
  }

  bool legendLine(const SourceLine& line, bool main) {
    const std::vector<std::string>& words = line.words;
    // The letter must be a single byte, so a character that takes several bytes in UTF-8 is
    // refused. The count is tested first, which makes reading words[1] valid.
    if (words.size() < 3 || words[0].size() != 1 || words[1] != "=")
      return fail(line,
                  words[0].size() != 1                  ? 0
                  : words.size() < 2 || words[1] != "=" ? 1
                                                        : 2,
                  "a legend line reads: <character> = <object>");
    char c = words[0][0];
    if (c == '.' || c == '#') return fail(line, 0, "'.' and '#' are free ground and the field's edge");
    Spec spec;
    size_t next = 2;
    if (!parseSpec(line, next, spec)) return false;
    // parseOptions stops at "at" without an error, so a position written in the legend is caught
    // here as an unexpected word.
    if (next != words.size()) return fail(line, next, "unexpected '" + words[next] + "'");
    if (spec.hasRoute)
      return fail(line.number, spec.routeColumn, "a route end in the legend: place a waypoint letter in the map");
    // A later line for the same letter replaces the earlier one, whichever file each came from: a
    // line after "use" overrides the shared legend, and a "use" after it overrides the line.
    legend_[c] = LegendEntry{spec, line.number, line.column(0), 0, main};
    return true;
  }

  // Options may stand on both sides of the position: parseSpec takes those before "at", and a
  // second call to parseOptions takes the rest.
  bool objectLine(const SourceLine& line) {
    const std::vector<std::string>& words = line.words;
    Spec spec;
    size_t next = 0;
    if (!parseSpec(line, next, spec)) return false;
    if (next + 3 > words.size() || words[next] != "at")
      return fail(line, next, "an object line reads: <object> at X Y");
    float x = 0;
    float y = 0;
    if (!ParseFloat(words[next + 1], x)) return fail(line, next + 1, "bad position");
    if (!ParseFloat(words[next + 2], y)) return fail(line, next + 2, "bad position");
    // Remembered because next moves on before the range check, whose error should point at X.
    const size_t position = next + 1;
    next += 3;
    if (!parseOptions(line, next, spec)) return false;
    if (next != words.size()) return fail(line, next, "unexpected '" + words[next] + "'");
    // Only placeMap writes walls into the grid, so a solid piece placed from here would be drawn
    // but not block anyone.
    if (spec.kind == Kind::Scenery && spec.scenery->solid)
      return fail(line, 0, std::string("a ") + spec.scenery->word + " blocks the way: place it in the map");
    if (x < 0 || x >= FieldColumns * CellSize || y < 0 || y >= FieldRows * CellSize)
      return fail(line, position, "outside the field");
    // Chosen from the position before any shift, so nudging a piece keeps its picture. The line
    // number takes part as well: moving the line within the source can change the picture of a
    // kind with several variants.
    int variant =
        spec.kind == Kind::Scenery
            ? spec.variants[Hash(static_cast<int>(x), static_cast<int>(y), line.number) % spec.variants.size()]
            : 0;
    return place(spec, x + spec.dx, y + spec.dy, variant, line.number, line.column(0));
  }

  // Reads an object and the options after it, leaving next at the first word not used. The caller
  // must make sure that a word stands at next. The kind is set before parseOptions runs, because
  // some options are allowed for certain kinds only.
  bool parseSpec(const SourceLine& line, size_t& next, Spec& spec) {
    const std::vector<std::string>& words = line.words;
    const std::string& w = words[next];
    for (const SceneryKind& k : SceneryKinds) {
      if (w != k.word) continue;
      spec.kind = Kind::Scenery;
      spec.scenery = &k;
      // The kind's own span goes in first, so that a "span" option read afterwards can replace it.
      spec.span = k.span;
      ++next;
      // A kind with one picture takes no number: in "fence 0" the 0 reaches parseOptions and is
      // refused as an unknown option.
      if (k.variants == 1) {
        spec.variants = {0};
      } else {
        if (next >= words.size() || !ParseVariants(words[next], k.variants, spec.variants))
          return fail(line, next,
                      std::string(k.word) + " needs a picture number 0 to " + std::to_string(k.variants - 1) +
                          ", a range a-b, a list a,b,c or 'any'");
        ++next;
      }
      return parseOptions(line, next, spec);
    }
    if (w == "player") {
      spec.kind = Kind::Player;
      ++next;
      return parseOptions(line, next, spec);
    }
    for (const CreatureKind& c : CreatureKinds) {
      if (w != c.word) continue;
      spec.kind = c.kind;
      ++next;
      if (next >= words.size() || !ParseInt(words[next], spec.id) || spec.id <= 0)
        return fail(line, next, std::string(c.word) + " needs an identifier above 0");
      ++next;
      return parseOptions(line, next, spec);
    }
    if (w == "tomb" || w == "waypoint") {
      spec.kind = w == "tomb" ? Kind::Tomb : Kind::Waypoint;
      // Four words are needed, as in "tomb of ghost 3". Whether ghost 3 exists is left to link(),
      // since it may be placed further on.
      if (next + 3 >= words.size() || words[next + 1] != "of")
        return fail(line, next, w + " of <creature> <identifier>");
      bool found = false;
      for (const CreatureKind& c : CreatureKinds) {
        if (words[next + 2] == c.word) {
          spec.of = c.kind;
          found = true;
        }
      }
      if (!found) return fail(line, next + 2, "'" + words[next + 2] + "' is no creature");
      if (spec.kind == Kind::Tomb && spec.of == Kind::Dog) return fail(line, next + 2, "dogs have no tombs");
      if (spec.kind == Kind::Waypoint && spec.of != Kind::Soul && spec.of != Kind::Dog)
        return fail(line, next + 2, "only souls and dogs walk routes");
      if (!ParseInt(words[next + 3], spec.id) || spec.id <= 0) return fail(line, next + 3, "bad identifier");
      next += 4;
      return parseOptions(line, next, spec);
    }
    return fail(line, next, "unknown object '" + w + "'");
  }

  bool parseOptions(const SourceLine& line, size_t& next, Spec& spec) {
    const std::vector<std::string>& words = line.words;
    // On success next moves past both the option and its number, so the range errors below use
    // next - 1 to point at the number.
    auto number = [&](float& value) {
      if (next + 1 >= words.size() || !ParseFloat(words[next + 1], value))
        return fail(line, next + 1, "'" + words[next] + "' needs a number");
      next += 2;
      return true;
    };
    while (next < words.size()) {
      const std::string& w = words[next];
      // Left unread for the caller: objectLine expects it, and legendLine refuses it.
      if (w == "at") return true;
      if (w == "mirror") {
        ++next;
        if (next < words.size() && words[next] == "any") {
          spec.mirrorAny = true;
          ++next;
        } else {
          spec.mirror = -1;
        }
      } else if (w == "scale") {
        if (!number(spec.scale)) return false;
        if (spec.scale < 0.2f || spec.scale > 3) return fail(line, next - 1, "scale out of 0.2 to 3");
      } else if (w == "lift") {
        if (!number(spec.lift)) return false;
      } else if (w == "shift") {
        if (next + 2 >= words.size() || !ParseFloat(words[next + 1], spec.dx) || !ParseFloat(words[next + 2], spec.dy))
          return fail(line, next, "shift DX DY");
        next += 3;
      } else if (w == "facing") {
        if (next + 1 >= words.size() || !ParseFacing(words[next + 1], spec.facing))
          return fail(line, next + 1, "facing none, left, right, down or up");
        next += 2;
      } else if (w == "ground" || w == "upright") {
        spec.layer = w == "ground" ? 1 : 2;
        ++next;
      } else if (w == "shadow" || w == "noshadow") {
        spec.shadow = w == "shadow" ? 1 : 0;
        ++next;
      } else if (w == "span") {
        float span = 0;
        if (!number(span)) return false;
        // Beyond the int range no span is whole; a cast there would not be defined.
        const bool whole = span >= 1 && span < 2147483648.0f && std::floor(span) == span;
        spec.span = whole ? static_cast<int>(span) : 0;
        // The kind is tested before scenery is used, as that pointer is null for everything else.
        // A masked kind keeps its own span, because placeMap reads one mask character for each
        // cell.
        if (!whole || spec.kind != Kind::Scenery || spec.scenery->mask)
          return fail(line, next - 1, "span is a whole number of cells, for plain scenery");
      } else if (w == "to") {
        if (spec.kind != Kind::Soul && spec.kind != Kind::Dog)
          return fail(line, next, "only souls and dogs walk routes");
        if (next + 2 >= words.size() || !ParseFloat(words[next + 1], spec.routeX) ||
            !ParseFloat(words[next + 2], spec.routeY))
          return fail(line, next, "to X Y");
        spec.hasRoute = true;
        spec.routeColumn = line.column(next);
        next += 3;
      } else {
        return fail(line, next, "unknown option '" + w + "'");
      }
    }
    return true;
  }

  // Both objects lines and map letters arrive here, so the rules on a single player and on
  // identifiers hold across the two.
  bool place(const Spec& spec, float x, float y, int variant, int line, int column) {
    if (spec.kind == Kind::Player) {
      if (player_) return fail(line, column, "a second player");
      player_ = true;
    }
    if (spec.kind != Kind::Scenery && spec.kind != Kind::Player && spec.kind != Kind::Tomb &&
        spec.kind != Kind::Waypoint) {
      // All creatures share one range of identifiers: ghost 3 and dog 3 cannot stand in the same
      // level, since a tomb or waypoint is matched by number.
      if (creatures_.count(spec.id)) return fail(line, column, "identifier " + std::to_string(spec.id) + " is taken");
      creatures_[spec.id] = spec.kind;
    }
    placed_.push_back(Placed{spec, x, y, variant, line, column});
    // A route's end becomes a waypoint of its own, just as if it had been written separately, so
    // link() refuses a walker that has both. Its position is taken as written; the walker's shift
    // does not move it.
    if (spec.hasRoute) {
      Spec point;
      point.kind = Kind::Waypoint;
      point.of = spec.kind;
      point.id = spec.id;
      placed_.push_back(Placed{point, spec.routeX, spec.routeY, 0, line, spec.routeColumn});
    }
    return true;
  }

  // Checks each cell's character and fills in the '#' edge. Cells with letters stay 0 here, and
  // placeMap decides which of them are walls.
  bool buildGrid(CompiledLevel& level) {
    for (auto& column : level.grid) column.fill(0);
    for (int cy = 0; cy < FieldRows; ++cy) {
      for (int cx = 0; cx < FieldColumns; ++cx) {
        char c = mapRows_[cy][cx];
        bool edge = cx == 0 || cy == 0 || cx == FieldColumns - 1 || cy == FieldRows - 1;
        const int line = mapLines_[cy];
        const int column = mapColumn(cy, cx);
        if (c == '.') {
          if (edge) return fail(line, column, "the field's edge must be closed (column " + std::to_string(cx) + ")");
          continue;
        }
        if (c == '#') {
          if (!edge)
            return fail(line, column, "'#' inside the field would block unseen (column " + std::to_string(cx) + ")");
          level.cell(cx, cy) = 1;
          continue;
        }
        // After this check the lookup by legend_[c] in placeMap finds an entry each time and never
        // adds an empty one.
        if (legend_.find(c) == legend_.end())
          return fail(line, column,
                      std::string("'") + c + "' is not in the legend (column " + std::to_string(cx) + ")");
      }
    }
    // Beyond the visible field the grid keeps only the corners of the frame.
    level.cell(FieldColumns, 0) = 1;
    level.cell(FieldColumns, FieldRows - 1) = 1;
    level.cell(0, FieldRows) = 1;
    level.cell(FieldColumns - 1, FieldRows) = 1;
    return true;
  }

  // Turns the letters of the map into objects and walls.
  bool placeMap(CompiledLevel& level) {
    // Marks cells already covered by a piece, so the scan handles a run once, from its first cell.
    // For vertical runs this reaches down into rows not yet scanned.
    std::vector<std::vector<bool>> used(FieldRows, std::vector<bool>(FieldColumns, false));
    for (int cy = 0; cy < FieldRows; ++cy) {
      for (int cx = 0; cx < FieldColumns; ++cx) {
        char c = mapRows_[cy][cx];
        if (c == '.' || c == '#' || used[cy][cx]) continue;
        LegendEntry& entry = legend_[c];
        const Spec& spec = entry.spec;
        const int line = mapLines_[cy];
        if (spec.kind != Kind::Scenery) {
          // Creatures need their own identifier and the player is single, so such a letter may
          // appear once; scenery letters may repeat freely.
          if (++entry.uses > 1)
            return fail(line, mapColumn(cy, cx), std::string("'") + c + "' stands for one object and is placed twice");
          used[cy][cx] = true;
          if (!place(spec, cx * CellSize + 10 + spec.dx, cy * CellSize + 10 + spec.dy, 0, line, mapColumn(cy, cx)))
            return false;
          continue;
        }
        const SceneryKind& k = *spec.scenery;
        // Walkable scenery is laid cell by cell, whatever span its legend entry gives.
        int span = k.solid ? spec.span : 1;
        // Measure the run of this letter and cut it into pieces of span cells.
        int run = 0;
        if (k.vertical) {
          while (cy + run < FieldRows && mapRows_[cy + run][cx] == c) ++run;
        } else {
          while (cx + run < FieldColumns && mapRows_[cy][cx + run] == c) ++run;
        }
        // For a fence with span 5, a run of 10 makes two pieces, at cx and cx + 5, and a run of 7
        // is refused rather than leaving two cells without a piece.
        if (run % span != 0)
          return fail(line, mapColumn(cy, cx),
                      std::string("a run of '") + c + "' is " + std::to_string(run) + " cells; a " + k.word +
                          " takes " + std::to_string(span) + " (column " + std::to_string(cx) + ")");
        for (int piece = 0; piece < run / span; ++piece) {
          int px = k.vertical ? cx : cx + piece * span;
          int py = k.vertical ? cy + piece * span : cy;
          for (int i = 0; i < span; ++i) {
            int qx = k.vertical ? px : px + i;
            int qy = k.vertical ? py + i : py;
            used[qy][qx] = true;
            bool wall = k.solid && (!k.mask || k.mask[i] == '#');
            level.cell(qx, qy) = wall ? 1 : 0;
            // A gate's open cells are marked too; checkCorners also looks at the grid, so they do
            // not count as walls there.
            fence_[qy][qx] = k.fence;
          }
          float x = 0;
          float y = 0;
          // The anchor depends on how the piece lies. An upright piece is centred across its span:
          // px 4 with span 5 gives x = 6.5 cells. A ground piece moves with its scale: y is 30
          // below the cell's top at scale 1 and 20 at scale 0.5. Since a layer option takes part
          // in the choice, it changes the position as well as the drawing order.
          if (k.vertical) {
            x = px * CellSize + 10;
            y = py * CellSize + 70;
          } else if ((spec.layer ? spec.layer : k.layer) == 1) {
            x = px * CellSize + 10;
            y = py * CellSize + 10 + 20 * spec.scale;
          } else {
            x = px * CellSize + CellSize * span * 0.5f;
            y = py * CellSize + 16;
          }
          int variant = spec.variants[Hash(px, py, c) % spec.variants.size()];
          // The legend entry serves every piece with this letter, so the mirror chosen for one
          // piece goes into a copy. The hash takes its arguments in another order and with another
          // letter value than the one for the variant, so the two choices do not simply follow
          // each other.
          Spec copy = spec;
          if (spec.mirrorAny) copy.mirror = Hash(py, px, c + 7) % 2 ? -1 : 1;
          if (!place(copy, x + spec.dx, y + spec.dy, variant, mapLines_[py], mapColumn(py, px))) return false;
        }
      }
    }
    // Only the main source must use up its letters. A shared legend may offer creatures that this
    // level leaves out, and scenery letters may stay unused in either.
    for (const auto& [c, entry] : legend_) {
      if (entry.spec.kind != Kind::Scenery && entry.uses == 0 && entry.fromMain)
        return fail(entry.line, entry.column, std::string("'") + c + "' is never placed in the map");
    }
    return true;
  }

  // Two fences that touch only at a corner leave a gap the player slips
  // through diagonally, although the picture shows the fence closed.
  bool checkCorners(const CompiledLevel& level) {
    auto fence = [&](int cx, int cy) { return fence_[cy][cx]; };
    for (int cx = 0; cx + 1 < FieldColumns; ++cx) {
      for (int cy = 0; cy + 1 < FieldRows; ++cy) {
        // The four cells form a square, a and b above c and d. With fences at (4,2) and (5,3) and
        // both other cells free, a and d are set and the level is refused; one more wall in the
        // square closes the gap.
        bool a = level.cell(cx, cy), b = level.cell(cx + 1, cy);
        bool c = level.cell(cx, cy + 1), d = level.cell(cx + 1, cy + 1);
        // Both walls must be fences: a grave touching a fence at a corner passes.
        bool leak = (a && d && !b && !c && fence(cx, cy) && fence(cx + 1, cy + 1)) ||
                    (b && c && !a && !d && fence(cx + 1, cy) && fence(cx, cy + 1));
        if (leak)
          return fail(
              mapLines_[cy], mapColumn(cy, cx),
              "walls meet only at a corner at column " + std::to_string(cx) + "; the player would slip between them");
      }
    }
    return true;
  }

  // Runs after everything is placed, so a tomb may come before its creature in the source. The
  // kind must match as well as the number: "tomb of ghost 3" fails if 3 is a horror.
  bool link() {
    std::set<int> tombs;
    std::set<int> routes;
    for (const Placed& p : placed_) {
      if (p.spec.kind != Kind::Tomb && p.spec.kind != Kind::Waypoint) continue;
      auto it = creatures_.find(p.spec.id);
      const char* what = p.spec.kind == Kind::Tomb ? "tomb" : "waypoint";
      if (it == creatures_.end() || it->second != p.spec.of)
        return fail(p.line, p.column,
                    std::string("the ") + what + " names " + KindWord(p.spec.of) + " " + std::to_string(p.spec.id) +
                        ", which the level does not hold");
      // Tombs and waypoints are counted apart, so soul 4 may have one of each but not two of
      // either.
      std::set<int>& seen = p.spec.kind == Kind::Tomb ? tombs : routes;
      if (!seen.insert(p.spec.id).second)
        return fail(p.line, p.column, std::string("a second ") + what + " for " + std::to_string(p.spec.id));
    }
    return true;
  }

  // Each pass walks placed_ from the start, so objects of one group keep their order of placing:
  // those from objects lines before those from the map.
  void emit(CompiledLevel& level) {
    // Ground first, then the upright scenery, then everything that lives.
    auto order = [](const Placed& p) {
      if (p.spec.kind != Kind::Scenery) return 2;
      // A layer option moves a piece to the other group, so a tree marked "ground" is written in
      // the first pass.
      int layer = p.spec.layer ? p.spec.layer : p.spec.scenery->layer;
      return layer == 1 ? 0 : 1;
    };
    for (int pass = 0; pass < 3; ++pass) {
      for (const Placed& p : placed_)
        if (order(p) == pass) level.records.push_back(record(p));
    }
  }

  // Works in three steps that must keep their order: common defaults, then the kind's values, then
  // the options given in the source, which win.
  static LevelRecord record(const Placed& p) {
    const Spec& s = p.spec;
    LevelRecord r;
    r.x = p.x;
    r.y = p.y;
    r.mirror = s.mirror;
    r.scale = s.scale;
    r.yOffset = s.lift;
    r.layer = 2;
    r.facing = 0;
    r.shadow = 1;
    // A walker starts facing down, its first picture that strip's.
    auto strips = [&](const StripNumbers& n) {
      // Slots 1 to 4 match the facing numbers left, right, down and up; slot 0 repeats the down
      // strip as the first picture.
      r.pictures = {n.down, n.left, n.right, n.down, n.up};
      r.facing = 3;
    };
    switch (s.kind) {
      case Kind::Scenery:
        r.pictures[0] = s.scenery->first + static_cast<PictureNumber>(p.variant);
        r.layer = s.scenery->layer;
        r.shadow = s.scenery->shadow ? 1 : 0;
        break;
      case Kind::Player: strips(PlayerStrips); break;
      case Kind::Soul:
        strips(SoulStrips);
        r.ownId = s.id;
        break;
      case Kind::Ghost:
        strips(GhostStrips);
        r.ownId = s.id;
        break;
      case Kind::Horror:
        strips(HorrorStrips);
        r.ownId = s.id;
        break;
      case Kind::Dog:
        strips(DogStrips);
        r.ownId = s.id;
        break;
      case Kind::Phantom:
        r.pictures[0] = PhantomNumber;
        r.ownId = s.id;
        break;
      case Kind::Tomb:
        // The last case can only be a soul, because parseSpec refuses tombs for dogs.
        r.pictures[0] = s.of == Kind::Ghost     ? GhostTombNumber
                        : s.of == Kind::Horror  ? HorrorTombNumber
                        : s.of == Kind::Phantom ? PhantomTombNumber
                                                : SoulTombNumber;
        r.linkId = s.id;
        break;
      case Kind::Waypoint:
        r.pictures[0] = WaypointNumber;
        r.layer = 0;
        r.shadow = 0;
        r.linkId = s.id;
        break;
    }
    // Here 0 is a real choice, "facing none", so "not given" has to be -1. Shadow works the same
    // way, while a layer option is 1 or 2 and leaves 0 free for that meaning.
    if (s.facing >= 0) r.facing = s.facing;
    if (s.layer) r.layer = s.layer;
    if (s.shadow >= 0) r.shadow = s.shadow;
    return r;
  }

  struct LegendEntry {
    Spec spec;
    int line = 0;
    int column = 0;
    // Counted for objects other than scenery: a second use is an error, and so is none at all for
    // a letter of the main source.
    int uses = 0;
    bool fromMain = true;
  };

  // A reference, not a copy: the reader passed in must outlive the Compiler.
  const SharedLegendReader& readShared_;
  std::string file_;
  std::string error_;
  std::map<char, LegendEntry> legend_;
  std::vector<std::string> mapRows_;
  std::vector<int> mapLines_;
  std::vector<int> mapLeads_;  // white space before each map row
  std::vector<Placed> placed_;
  std::map<int, Kind> creatures_;
  // Indexed by row and then column, while level.cell() takes the column first.
  bool fence_[FieldRows][FieldColumns] = {};
  bool player_ = false;
};

// Leaves text untouched when the file cannot be read. CompileLevelSource uses it for the level and
// passes it on as the reader of shared legends.
bool ReadText(const std::string& path, std::string& text) {
  std::vector<uint8_t> contents;
  if (!ReadWholeFile(path.c_str(), contents)) return false;
  text.assign(contents.begin(), contents.end());
  return true;
}

}  // namespace

bool CompileLevelText(std::string_view text, const std::string& path, const SharedLegendReader& readShared,
                      CompiledLevel& level, std::string& error) {
  Compiler compiler(readShared);
  // Cleared first because emit() appends to the records; without this a reused level would keep
  // its old ones.
  level = CompiledLevel{};
  if (!compiler.compile(text, path, level)) {
    error = compiler.error();
    return false;
  }
  return true;
}

// The level is reset even when the file cannot be opened, so the caller never keeps an earlier
// level by mistake. The error text is written only on failure.
bool CompileLevelSource(const std::string& path, CompiledLevel& level, std::string& error) {
  std::string text;
  if (!ReadText(path, text)) {
    level = CompiledLevel{};
    error = path + ": cannot open";
    return false;
  }
  return CompileLevelText(text, path, ReadText, level, error);
}
