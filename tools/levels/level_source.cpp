/*
 * Compiles the text source of a level into a CompiledLevel and writes such a level out as the
 * game's level file. CompileLevelSource creates one Compiler, which reads the source and any
 * shared legends it uses into a legend, map rows and a list of placed objects. Later steps turn
 * the map into walls and more placed objects, check the result as a whole, and finally turn the
 * list into records. The steps share the Compiler's members and rely on what earlier steps left
 * there, so their order matters. The first failure ends the compile with a message naming file and
 * line.
 */
#include "tools/levels/level_source.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "gfx/catalogue.h"
#include "world/picture_numbers.h"

namespace levelc {
namespace {

// Ghost to Dog carry an identifier of their own; Tomb and Waypoint carry the identifier of the
// creature they belong to.
enum class Kind { Scenery, Player, Ghost, Horror, Phantom, Soul, Dog, Tomb, Waypoint };

// How a kind of scenery looks up its picture and what ground it takes.
struct SceneryKind {
  const char* word;
  TextureArray array;
  int first;  // array index of variant 0
  int variants;
  bool solid;        // its cells are walls
  int layer;         // 1 ground, 2 upright
  int span;          // cells one piece covers along its run
  bool vertical;     // runs go down the map
  const char* mask;  // which cells of a piece are walls; nullptr = all of them
  bool shadow;
};

// Kinds may share one array through first: "grass 1" is variant 1 of a kind that starts at 2, so
// record() looks up PlantTextures index 3. A mask needs one character for each cell of the span,
// since placeMap indexes it by cell.
const SceneryKind SceneryKinds[] = {
    {"grave", TextureArray::GraveTextures, 0, 35, true, 2, 2, false, nullptr, true},
    {"tree", TextureArray::TreeTextures, 0, 7, true, 2, 2, false, nullptr, true},
    {"bench", TextureArray::BenchTextures, 0, 3, true, 2, 3, false, nullptr, true},
    {"stone", TextureArray::StoneTextures, 0, 3, true, 2, 1, false, nullptr, true},
    {"fence", TextureArray::FenceTextures, 0, 1, true, 2, 5, false, nullptr, true},
    {"sidefence", TextureArray::FenceTextures, 1, 1, true, 2, 5, true, nullptr, true},
    {"gate", TextureArray::FenceTextures, 2, 1, true, 2, 5, false, "#...#", true},
    {"monument", TextureArray::DecorTombTexture, 0, 1, true, 2, 3, false, nullptr, true},
    {"road", TextureArray::RoadTextures, 0, 6, false, 1, 1, false, nullptr, false},
    {"flowers", TextureArray::PlantTextures, 0, 2, false, 2, 1, false, nullptr, false},
    {"grass", TextureArray::PlantTextures, 2, 3, false, 2, 1, false, nullptr, false},
};

struct CreatureKind {
  const char* word;
  Kind kind;
};

const CreatureKind CreatureKinds[] = {
    {"ghost", Kind::Ghost}, {"horror", Kind::Horror}, {"phantom", Kind::Phantom},
    {"soul", Kind::Soul},   {"dog", Kind::Dog},
};

// Gives the word for error messages; a kind that is not in CreatureKinds comes out as "thing".
const char* KindWord(Kind kind) {
  for (const CreatureKind& c : CreatureKinds)
    if (c.kind == kind) return c.word;
  return "thing";
}

// One object as a legend entry or an objects line describes it.
struct Spec {
  Kind kind = Kind::Scenery;
  const SceneryKind* scenery = nullptr;
  std::vector<int> variants;  // scenery pictures to choose from by position
  Kind of = Kind::Scenery;    // creature kind a tomb or waypoint belongs to
  int id = 0;                 // creature identifier, or the one a tomb or waypoint names
  int span = 1;
  int mirror = 1;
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
};

// An object with its final place, waiting in placed_ until emit() turns it into a record.
struct Placed {
  Spec spec;
  // Any shift from the options is already added, so record() copies the position as it is.
  float x;
  float y;
  // The picture within the kind, counted from 0, not the array index; 0 for anything but scenery.
  int variant;
  // Kept so that link(), which runs after all reading, can still point at the source line.
  int line;
};

// Mixes three numbers into a repeatable choice, so that the same source gives the same pictures on
// every build. The arithmetic is unsigned because it is meant to wrap, and the final mask clears
// the sign bit so that callers can take a remainder and use it as an index.
int Hash(int a, int b, int c) {
  uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
               static_cast<uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h & 0x7fffffff);
}

// Accepts a word only when the whole of it is a number: "12x" stops after two characters and is
// refused. std::stoi throws on words without a number and on values beyond int, and both become
// false.
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

// Works as ParseInt does, and also refuses "nan" and "inf", which std::stof would accept.
bool ParseFloat(const std::string& text, float& value) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    value = std::stof(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size() && std::isfinite(value);
}

// The position in the list is the number stored in the record: "left" gives 1 and "down" gives 3,
// the same 3 that record() uses as the default for walking figures. Reordering the words would
// change the compiled levels.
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
  // A list is split at its commas and each part is a number or a range: "0-2,5" gives 0, 1, 2, 5.
  // A number named twice stays in twice and so is chosen more often.
  out.clear();
  if (text == "any") {
    for (int v = 0; v < count; ++v) out.push_back(v);
    return true;
  }
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    size_t dash = part.find('-');
    int a = 0;
    int b = 0;
    if (dash == std::string::npos) {
      if (!ParseInt(part, a)) return false;
      b = a;
    } else if (!ParseInt(part.substr(0, dash), a) || !ParseInt(part.substr(dash + 1), b)) {
      return false;
    }
    // With 7 variants, "5-7" is refused because 7 is one past the last, and "4-2" because it runs
    // backwards. A minus sign counts as the dash, so "-1" has already failed on the empty text
    // before it.
    if (a < 0 || b >= count || a > b) return false;
    for (int v = a; v <= b; ++v) out.push_back(v);
  }
  return !out.empty();
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::stringstream in(line);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Holds the state of a single compile. Nothing clears the members between runs, so each level
// needs a new Compiler.
class Compiler {
 public:
  explicit Compiler(std::string folder) : folder_(std::move(folder)) {}

  // buildGrid comes before placeMap because it proves that every map letter has a legend entry and
  // sets grid_. checkCorners needs the walls and fence marks that placeMap leaves, and link needs
  // all creatures placed, since a tomb may stand before its creature in the source. Records are
  // added only when every check has passed.
  bool compile(const std::string& path, CompiledLevel& level) {
    if (!readFile(path, true)) return false;
    if (mapRows_.size() != MapRows) return fail(path, 0, "the map needs " + std::to_string(MapRows) + " rows");
    if (!buildGrid(level)) return false;
    if (!placeMap()) return false;
    if (!player_) return fail(path, 0, "the level has no player");
    if (!checkCorners(level)) return false;
    if (!link()) return false;
    emit(level);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& file, int line, const std::string& message) {
    error_ = file + ":" + std::to_string(line) + ": " + message;
    return false;
  }
  bool fail(int line, const std::string& message) { return fail(file_, line, message); }

  // Reads one source file line by line, and calls itself for a "use" line. Legend and object lines
  // are handled as they are met, so an object line changes placed_ at once, while map rows are
  // only stored for buildGrid and placeMap.
  bool readFile(const std::string& path, bool main) {
    main_ = main;
    std::ifstream in(path);
    if (!in) return fail(path, 0, "cannot open");
    std::string saved = file_;
    file_ = path;
    enum class Section { None, Legend, Map, Objects } section = Section::None;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      // Until the map has all its rows, each line that is not blank counts as a row, even one that
      // spells a keyword. Once it is full, lines are read as words again, so "objects" may follow
      // directly.
      if (section == Section::Map && mapRows_.size() < MapRows) {
        // A semicolon starts a comment here too, so it can never serve as a map letter.
        size_t cut = text.find(';');
        std::string row = text.substr(0, cut);
        while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.pop_back();
        size_t lead = row.find_first_not_of(" \t");
        if (lead == std::string::npos) continue;
        // Rows may be indented: leading blanks are cut before the width is checked.
        row = row.substr(lead);
        if (row.size() != MapColumns)
          return fail(line, "a map row needs " + std::to_string(MapColumns) + " cells, this one has " +
                                std::to_string(row.size()));
        mapRows_.push_back(row);
        mapLines_.push_back(line);
        continue;
      }
      size_t cut = text.find(';');
      std::vector<std::string> words = Words(text.substr(0, cut));
      if (words.empty()) continue;
      if (words.size() == 1 && words[0] == "legend") {
        section = Section::Legend;
      } else if (words.size() == 1 && words[0] == "map") {
        if (!main) return fail(line, "a shared legend holds no map");
        if (!mapRows_.empty()) return fail(line, "a second map");
        section = Section::Map;
      } else if (words.size() == 1 && words[0] == "objects") {
        if (!main) return fail(line, "a shared legend holds no objects");
        section = Section::Objects;
      } else if (words[0] == "use" && words.size() == 2) {
        if (!main) return fail(line, "shared legends do not nest");
        if (!readFile(folder_ + "/" + words[1] + ".lvl", false)) return false;
        // The nested call has set main_ to false; without this, later letters of the main file
        // would count as shared and escape the check for unplaced objects.
        main_ = true;
      } else if (section == Section::Legend) {
        if (!legendLine(words, line)) return false;
      } else if (section == Section::Objects) {
        if (!objectLine(words, line)) return false;
      } else {
        return fail(line, "'" + words[0] + "' outside a legend or objects section");
      }
    }
    // After a shared legend, messages must name the file that used it again. For the main file
    // saved is empty, so its own path stays and the later steps report against it.
    file_ = saved.empty() ? path : saved;
    return true;
  }

  // The check for three words also guarantees that rest is not empty, which parseSpec needs before
  // it reads its first word.
  bool legendLine(const std::vector<std::string>& words, int line) {
    if (words.size() < 3 || words[0].size() != 1 || words[1] != "=")
      return fail(line, "a legend line reads: <character> = <object>");
    char c = words[0][0];
    if (c == '.' || c == '#') return fail(line, "'.' and '#' are free ground and the field's edge");
    Spec spec;
    size_t next = 0;
    std::vector<std::string> rest(words.begin() + 2, words.end());
    if (!parseSpec(rest, next, spec, line)) return false;
    // parseOptions stops at "at" without an error, so a position in a legend line is caught here.
    if (next != rest.size()) return fail(line, "unexpected '" + rest[next] + "'");
    if (spec.hasRoute) return fail(line, "a route end in the legend: place a waypoint letter in the map");
    // A letter described again replaces the earlier entry, so a line after "use" can override a
    // shared letter.
    legend_[c] = LegendEntry{spec, line, 0, main_};
    return true;
  }

  // Places an object at an exact position in map units rather than in a cell. Options may stand
  // before "at", after the position, or both, which is why parseOptions runs twice on the same
  // spec.
  bool objectLine(const std::vector<std::string>& words, int line) {
    Spec spec;
    size_t next = 0;
    if (!parseSpec(words, next, spec, line)) return false;
    if (next + 3 > words.size() || words[next] != "at") return fail(line, "an object line reads: <object> at X Y");
    float x = 0;
    float y = 0;
    if (!ParseFloat(words[next + 1], x) || !ParseFloat(words[next + 2], y)) return fail(line, "bad position");
    next += 3;
    std::vector<std::string> rest(words.begin() + next, words.end());
    size_t used = 0;
    if (!parseOptions(rest, used, spec, line)) return false;
    if (used != rest.size()) return fail(line, "unexpected '" + rest[used] + "'");
    // Only placeMap writes walls into the grid, so solid scenery placed here would show but not
    // block.
    if (spec.kind == Kind::Scenery && spec.scenery->solid)
      return fail(line, std::string("a ") + spec.scenery->word + " blocks the way: place it in the map");
    if (x < 0 || x >= MapColumns * CellSize || y < 0 || y >= MapRows * CellSize) return fail(line, "outside the field");
    // The line number is part of the hash, so with several variants to choose from, moving the
    // line within the file can change the picture.
    int variant = spec.kind == Kind::Scenery
                      ? spec.variants[Hash(static_cast<int>(x), static_cast<int>(y), line) % spec.variants.size()]
                      : 0;
    return place(spec, x + spec.dx, y + spec.dy, variant, line);
  }

  // Reads the object's name and the words that belong to it, then its options. next moves past
  // whatever was used, so that the caller can see what is left over. words must hold at least one
  // word from next on.
  bool parseSpec(const std::vector<std::string>& words, size_t& next, Spec& spec, int line) {
    const std::string& w = words[next];
    for (const SceneryKind& k : SceneryKinds) {
      if (w != k.word) continue;
      spec.kind = Kind::Scenery;
      spec.scenery = &k;
      spec.span = k.span;
      ++next;
      // A kind with one picture takes no number: in "fence 0" the 0 would be read as an option and
      // refused.
      if (k.variants == 1) {
        spec.variants = {0};
      } else {
        if (next >= words.size() || !ParseVariants(words[next], k.variants, spec.variants))
          return fail(line, std::string(k.word) + " needs a picture number 0 to " + std::to_string(k.variants - 1) +
                                ", a range a-b, a list a,b,c or 'any'");
        ++next;
      }
      return parseOptions(words, next, spec, line);
    }
    if (w == "player") {
      spec.kind = Kind::Player;
      ++next;
      return parseOptions(words, next, spec, line);
    }
    for (const CreatureKind& c : CreatureKinds) {
      if (w != c.word) continue;
      spec.kind = c.kind;
      ++next;
      if (next >= words.size() || !ParseInt(words[next], spec.id) || spec.id <= 0)
        return fail(line, std::string(c.word) + " needs an identifier above 0");
      ++next;
      return parseOptions(words, next, spec, line);
    }
    if (w == "tomb" || w == "waypoint") {
      spec.kind = w == "tomb" ? Kind::Tomb : Kind::Waypoint;
      // All four words must be there, as in "tomb of ghost 3", before any of them is read.
      if (next + 3 >= words.size() || words[next + 1] != "of") return fail(line, w + " of <creature> <identifier>");
      bool found = false;
      for (const CreatureKind& c : CreatureKinds) {
        if (words[next + 2] == c.word) {
          spec.of = c.kind;
          found = true;
        }
      }
      if (!found) return fail(line, "'" + words[next + 2] + "' is no creature");
      // Because of this, record() can treat a tomb of no other listed creature as a soul's.
      if (spec.kind == Kind::Tomb && spec.of == Kind::Dog) return fail(line, "dogs have no tombs");
      if (spec.kind == Kind::Waypoint && spec.of != Kind::Soul && spec.of != Kind::Dog)
        return fail(line, "only souls and dogs walk routes");
      if (!ParseInt(words[next + 3], spec.id) || spec.id <= 0) return fail(line, "bad identifier");
      next += 4;
      return parseOptions(words, next, spec, line);
    }
    return fail(line, "unknown object '" + w + "'");
  }

  // Reads options in any order until the words end or "at" is met, which is left for objectLine to
  // handle. When an option is repeated, the later value replaces the earlier one.
  bool parseOptions(const std::vector<std::string>& words, size_t& next, Spec& spec, int line) {
    // Reads the number after the option word and steps over both; on failure next stays at the
    // option so that the message can name it.
    auto number = [&](float& value) {
      if (next + 1 >= words.size() || !ParseFloat(words[next + 1], value))
        return fail(line, "'" + words[next] + "' needs a number");
      next += 2;
      return true;
    };
    while (next < words.size()) {
      const std::string& w = words[next];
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
        if (spec.scale < 0.2f || spec.scale > 3) return fail(line, "scale out of 0.2 to 3");
      } else if (w == "lift") {
        if (!number(spec.lift)) return false;
      } else if (w == "shift") {
        if (next + 2 >= words.size() || !ParseFloat(words[next + 1], spec.dx) || !ParseFloat(words[next + 2], spec.dy))
          return fail(line, "shift DX DY");
        next += 3;
      } else if (w == "facing") {
        if (next + 1 >= words.size() || !ParseFacing(words[next + 1], spec.facing))
          return fail(line, "facing none, left, right, down or up");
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
        spec.span = static_cast<int>(span);
        // Comparing with the cut value refuses fractions: 2.5 becomes 2 and no longer matches.
        // Kinds with a mask keep their own span, since the mask has a fixed length. The kind is
        // tested before scenery is followed, as that pointer is null for other objects.
        if (spec.span < 1 || spec.span != span || spec.kind != Kind::Scenery || spec.scenery->mask)
          return fail(line, "span is a whole number of cells, for plain scenery");
      } else if (w == "to") {
        if (spec.kind != Kind::Soul && spec.kind != Kind::Dog) return fail(line, "only souls and dogs walk routes");
        if (next + 2 >= words.size() || !ParseFloat(words[next + 1], spec.routeX) ||
            !ParseFloat(words[next + 2], spec.routeY))
          return fail(line, "to X Y");
        spec.hasRoute = true;
        next += 3;
      } else {
        return fail(line, "unknown option '" + w + "'");
      }
    }
    return true;
  }

  // Adds one object to placed_ for both the map and the object lines, so that the single player
  // and the unique identifiers are enforced across the two.
  bool place(const Spec& spec, float x, float y, int variant, int line) {
    if (spec.kind == Kind::Player) {
      if (player_) return fail(line, "a second player");
      player_ = true;
    }
    if (spec.kind != Kind::Scenery && spec.kind != Kind::Player && spec.kind != Kind::Tomb &&
        spec.kind != Kind::Waypoint) {
      // Identifiers are shared by all creature kinds: ghost 3 and soul 3 cannot stand in one
      // level. Tombs and waypoints are left out above because they only repeat a creature's
      // identifier.
      if (creatures_.count(spec.id)) return fail(line, "identifier " + std::to_string(spec.id) + " is taken");
      creatures_[spec.id] = spec.kind;
    }
    placed_.push_back(Placed{spec, x, y, variant, line});
    // A "to X Y" option becomes a waypoint of its own, just as if the source had placed one. A
    // separate waypoint for the same creature is then refused by link() as a second one.
    if (spec.hasRoute) {
      Spec point;
      point.kind = Kind::Waypoint;
      point.of = spec.kind;
      point.id = spec.id;
      placed_.push_back(Placed{point, spec.routeX, spec.routeY, 0, line});
    }
    return true;
  }

  // Checks each map cell and enters the walls of the field's edge. Letters are only looked up
  // here; placeMap sets their cells.
  bool buildGrid(CompiledLevel& level) {
    level.grid.fill(0);
    for (int cy = 0; cy < MapRows; ++cy) {
      for (int cx = 0; cx < MapColumns; ++cx) {
        char c = mapRows_[cy][cx];
        bool edge = cx == 0 || cy == 0 || cx == MapColumns - 1 || cy == MapRows - 1;
        if (c == '.') {
          if (edge) return fail(mapLines_[cy], "the field's edge must be closed (column " + std::to_string(cx) + ")");
          continue;
        }
        if (c == '#') {
          if (!edge)
            return fail(mapLines_[cy], "'#' inside the field would block unseen (column " + std::to_string(cx) + ")");
          level.cell(cx, cy) = 1;
          continue;
        }
        // placeMap reads the legend with [], which would quietly create an empty entry for an
        // unknown letter, so unknown letters must be stopped here.
        auto it = legend_.find(c);
        if (it == legend_.end())
          return fail(mapLines_[cy],
                      std::string("'") + c + "' is not in the legend (column " + std::to_string(cx) + ")");
      }
    }
    // Beyond the visible field the grid keeps only the corners of the frame.
    level.cell(MapColumns, 0) = 1;
    level.cell(MapColumns, MapRows - 1) = 1;
    level.cell(0, MapRows) = 1;
    level.cell(MapColumns - 1, MapRows) = 1;
    // placeMap writes its walls through this pointer into the caller's level.
    grid_ = &level;
    return true;
  }

  // Turns the letters of the map into objects and walls.
  bool placeMap() {
    // Marks cells already covered by a piece. The scan goes down the rows and from left to right,
    // so the first unmarked cell of a run is its left or top end, and the rest of the run is then
    // skipped.
    std::vector<std::vector<bool>> used(MapRows, std::vector<bool>(MapColumns, false));
    for (int cy = 0; cy < MapRows; ++cy) {
      for (int cx = 0; cx < MapColumns; ++cx) {
        char c = mapRows_[cy][cx];
        if (c == '.' || c == '#' || used[cy][cx]) continue;
        LegendEntry& entry = legend_[c];
        const Spec& spec = entry.spec;
        int line = mapLines_[cy];
        if (spec.kind != Kind::Scenery) {
          // Such a letter carries one identifier, or is the one player, so a second cell with it
          // would be a duplicate. Scenery letters may be used freely.
          if (++entry.uses > 1) return fail(line, std::string("'") + c + "' stands for one object and is placed twice");
          used[cy][cx] = true;
          if (!place(spec, cx * CellSize + 10 + spec.dx, cy * CellSize + 10 + spec.dy, 0, line)) return false;
          continue;
        }
        const SceneryKind& k = *spec.scenery;
        // Scenery that does not block is cut cell by cell, whatever span the spec holds.
        int span = k.solid ? spec.span : 1;
        // Measure the run of this letter and cut it into pieces of span cells.
        int run = 0;
        if (k.vertical) {
          while (cy + run < MapRows && mapRows_[cy + run][cx] == c) ++run;
        } else {
          while (cx + run < MapColumns && mapRows_[cy][cx + run] == c) ++run;
        }
        // Two fences of 5 cells may stand end to end as a run of 10; a run of 7 leaves 2 cells
        // over and is refused, as no piece would fill them.
        if (run % span != 0)
          return fail(line, std::string("a run of '") + c + "' is " + std::to_string(run) + " cells; a " + k.word +
                                " takes " + std::to_string(span) + " (column " + std::to_string(cx) + ")");
        for (int piece = 0; piece < run / span; ++piece) {
          int px = k.vertical ? cx : cx + piece * span;
          int py = k.vertical ? cy + piece * span : cy;
          for (int i = 0; i < span; ++i) {
            int qx = k.vertical ? px : px + i;
            int qy = k.vertical ? py + i : py;
            used[qy][qx] = true;
            // Without a mask every cell of a solid piece is a wall. With the gate's "#...#", cells
            // 0 and 4 block and the three between stay open.
            bool wall = k.solid && (!k.mask || k.mask[i] == '#');
            grid_->cell(qx, qy) = wall ? 1 : 0;
            // Marks the open cells of a gate as well; checkCorners also asks the grid for a wall,
            // so they do not count there.
            fence_[qy][qx] = k.array == TextureArray::FenceTextures;
          }
          float x = 0;
          float y = 0;
          // Gives the anchor point of the picture. An upright piece is centred on its run: with
          // span 5 from column 2, x lies 4.5 cells from the left. For the ground layer y depends
          // on the scale: 30 below the top of the row at scale 1, and 20 at scale 0.5. The layer
          // option is respected here, so "upright" also changes the anchor.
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
          // Cell and letter alone decide the picture, so changes elsewhere in the map leave it as
          // it was. With the list "2,5,7" the remainder by 3 picks one of the three.
          int variant = spec.variants[Hash(px, py, c) % spec.variants.size()];
          Spec copy = spec;
          // The swapped coordinates and the changed third number give a hash of its own, so that
          // the mirroring does not simply follow the picture choice. It goes into a copy because
          // the legend's spec serves all pieces of the letter.
          if (spec.mirrorAny) copy.mirror = Hash(py, px, c + 7) % 2 ? -1 : 1;
          if (!place(copy, x + spec.dx, y + spec.dy, variant, line)) return false;
        }
      }
    }
    // A creature, tomb or player described in the main file but never placed is taken as a
    // mistake. Shared legends may offer objects that a level does not use, and unused scenery is
    // allowed anywhere.
    for (const auto& [c, entry] : legend_) {
      if (entry.spec.kind != Kind::Scenery && entry.uses == 0 && entry.fromMain)
        return fail(entry.line, std::string("'") + c + "' is never placed in the map");
    }
    return true;
  }

  // Two fences that touch only at a corner leave a gap the player slips
  // through diagonally, although the picture shows the fence closed.
  bool checkCorners(const CompiledLevel& level) {
    // The edge written as '#' is never marked as a fence, so a fence that meets it at a corner is
    // not reported.
    auto fence = [&](int cx, int cy) { return fence_[cy][cx]; };
    for (int cx = 0; cx + 1 < MapColumns; ++cx) {
      for (int cy = 0; cy + 1 < MapRows; ++cy) {
        bool a = level.cell(cx, cy), b = level.cell(cx + 1, cy);
        bool c = level.cell(cx, cy + 1), d = level.cell(cx + 1, cy + 1);
        // Looks at each block of two by two cells: a and d are one diagonal, b and c the other. It
        // is a gap when one diagonal is two fence walls and the other is open, as with fences at
        // (3,4) and (4,5) while (4,4) and (3,5) are free.
        bool leak = (a && d && !b && !c && fence(cx, cy) && fence(cx + 1, cy + 1)) ||
                    (b && c && !a && !d && fence(cx + 1, cy) && fence(cx, cy + 1));
        if (leak)
          return fail(mapLines_[cy], "walls meet only at a corner at column " + std::to_string(cx) +
                                         "; the player would slip between them");
      }
    }
    return true;
  }

  // Checks that each tomb and waypoint names a creature that was placed, and of the stated kind:
  // "tomb of ghost 3" fails when 3 is a soul. Creatures without a tomb or waypoint pass.
  bool link() {
    std::set<int> tombs;
    std::set<int> routes;
    for (const Placed& p : placed_) {
      if (p.spec.kind != Kind::Tomb && p.spec.kind != Kind::Waypoint) continue;
      auto it = creatures_.find(p.spec.id);
      const char* what = p.spec.kind == Kind::Tomb ? "tomb" : "waypoint";
      if (it == creatures_.end() || it->second != p.spec.of)
        return fail(p.line, std::string("the ") + what + " names " + KindWord(p.spec.of) + " " +
                                std::to_string(p.spec.id) + ", which the level does not hold");
      std::set<int>& seen = p.spec.kind == Kind::Tomb ? tombs : routes;
      // insert() reports whether the identifier was new, so the second tomb or waypoint for one
      // creature is refused. The identifier alone is enough, since no two creatures share one.
      if (!seen.insert(p.spec.id).second)
        return fail(p.line, std::string("a second ") + what + " for " + std::to_string(p.spec.id));
    }
    return true;
  }

  void emit(CompiledLevel& level) {
    // Ground first, then the upright scenery, then everything that lives.
    auto order = [](const Placed& p) {
      if (p.spec.kind != Kind::Scenery) return 2;
      int layer = p.spec.layer ? p.spec.layer : p.spec.scenery->layer;
      return layer == 1 ? 0 : 1;
    };
    // Each pass keeps the order of placed_. Object lines were placed during reading and map
    // letters afterwards, so within a pass the objects section comes first.
    for (int pass = 0; pass < 3; ++pass) {
      for (const Placed& p : placed_)
        if (order(p) == pass) level.records.push_back(record(p));
    }
  }

  // Fills in the defaults of the kind first and lets the options of the source replace them at the
  // end.
  LevelRecord record(const Placed& p) {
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
    // For figures with a strip of frames per direction: slots 1 to 4 take the same frame of each
    // strip, where the strip of direction d starts at perDirection * d. Slot 0 repeats the
    // downward one, which fits the default facing 3.
    auto strips = [&](TextureArray array, int perDirection, int firstFrame) {
      for (int d = 0; d < 4; ++d) r.textures[1 + d] = CatalogueNumber(array, perDirection * d + firstFrame);
      r.textures[0] = r.textures[1 + StripDown];
      r.facing = 3;
    };
    switch (s.kind) {
      case Kind::Scenery:
        r.textures[0] = CatalogueNumber(s.scenery->array, s.scenery->first + p.variant);
        r.layer = s.scenery->layer;
        r.shadow = s.scenery->shadow ? 1 : 0;
        break;
      case Kind::Player: strips(TextureArray::PlayerFrames, PlayerStripFrames, 0); break;
      case Kind::Soul:
        strips(TextureArray::SoulFrames, CreatureStripFrames, 0);
        r.ownId = s.id;
        break;
      case Kind::Ghost:
        strips(TextureArray::GhostFrames, CreatureStripFrames, 3);
        r.ownId = s.id;
        break;
      case Kind::Horror:
        strips(TextureArray::HorrorFrames, CreatureStripFrames, 3);
        r.ownId = s.id;
        break;
      case Kind::Dog:
        strips(TextureArray::DogFrames, DogStripFrames, 0);
        r.ownId = s.id;
        break;
      case Kind::Phantom:
        r.textures[0] = PhantomNumber;
        r.ownId = s.id;
        break;
      case Kind::Tomb:
        // Dogs never get here, as parseSpec refuses their tombs, so the last choice is the soul.
        r.textures[0] = s.of == Kind::Ghost     ? GhostTombNumber
                        : s.of == Kind::Horror  ? HorrorTombNumber
                        : s.of == Kind::Phantom ? PhantomTombNumber
                                                : SoulTombNumber;
        r.linkId = s.id;
        break;
      case Kind::Waypoint:
        r.textures[0] = WaypointNumber;
        r.layer = 0;
        r.shadow = 0;
        r.linkId = s.id;
        break;
    }
    // These must stay after the switch, which sets the defaults they replace. A facing given in
    // the source changes only the number; slot 0 keeps its downward picture.
    if (s.facing >= 0) r.facing = s.facing;
    if (s.layer) r.layer = s.layer;
    if (s.shadow >= 0) r.shadow = s.shadow;
    return r;
  }

  struct LegendEntry {
    Spec spec;
    // Refers to the file that held the entry, so it is only reported when fromMain is true.
    int line = 0;
    // Counted only for objects that are not scenery.
    int uses = 0;
    bool fromMain = true;
  };

  std::string folder_;
  // The file being read, and the main source once reading is over; fail() without a file name uses
  // it.
  std::string file_;
  std::string error_;
  std::map<char, LegendEntry> legend_;
  std::vector<std::string> mapRows_;
  // Source line of each entry in mapRows_, at the same index; comments and blank lines make the
  // two differ.
  std::vector<int> mapLines_;
  std::vector<Placed> placed_;
  // Kind of each placed creature by identifier, for the duplicate check in place() and the lookups
  // in link().
  std::map<int, Kind> creatures_;
  bool fence_[MapRows][MapColumns] = {};
  bool player_ = false;
  bool main_ = true;
  // Belongs to the caller of compile(); null until buildGrid has run.
  CompiledLevel* grid_ = nullptr;
};

}  // namespace

// Shared legends are looked for in the folder of the source, or in the working folder when path
// has no slash. The level is emptied first, because emit() appends to its records. After a failure
// it may hold a partly filled grid, so only a level from a successful call should be used.
bool CompileLevelSource(const std::string& path, CompiledLevel& level, std::string& error) {
  size_t slash = path.find_last_of('/');
  Compiler compiler(slash == std::string::npos ? "." : path.substr(0, slash));
  level = CompiledLevel{};
  if (!compiler.compile(path, level)) {
    error = compiler.error();
    return false;
  }
  return true;
}

bool WriteLevelFile(const std::string& path, const CompiledLevel& level, std::string& error) {
  std::string text = "1\n";
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      text += level.cell(cx, cy) ? '1' : '0';
      text += cy + 1 < GridRows ? ' ' : '\n';
    }
  }
  // The longest line fits easily: eleven ints of up to 11 characters, four floats of up to 15 and
  // 15 separators make 196.
  char buffer[512];
  for (const LevelRecord& r : level.records) {
    std::snprintf(buffer, sizeof buffer, "%d %d %d %d %d %.9g %.9g %d %d %d %.9g %.9g %d %d %d\n", r.textures[0],
                  r.textures[1], r.textures[2], r.textures[3], r.textures[4], r.x, r.y, r.layer, r.mirror, r.facing,
                  r.yOffset, r.scale, r.shadow, r.ownId, r.linkId);
    text += buffer;
  }
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = path + ": cannot write";
      return false;
    }
    out << text;
    if (!out.flush()) {
      error = path + ": cannot write";
      return false;
    }
  }
  // Reached only after the block above has closed the stream, so the complete text is in the
  // temporary file before it takes the final name.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = path + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace levelc
