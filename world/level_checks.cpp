/*
 * Checks the records of a loaded level in two passes and stops at the first broken rule. The
 * grid's edge comes first; then one pass over the records checks scales, counts the player and
 * tombs, and files each creature under its identifier. A second pass looks up in that register
 * what each tomb and waypoint names. Kinds are recognised by a record's first picture, and the
 * message is kept in the checker until the caller copies it out.
 */
#include "world/level_checks.h"

#include <map>
#include <set>

#include "world/level.h"
#include "world/picture_numbers.h"

namespace {

// A creature kind as its records show it.
struct CreaturePictures {
  PictureNumber number;  // the first picture of its records
  const char* word;
  const char* plural;
  PictureNumber tomb;  // the first picture of its tomb; none for the dogs
  bool walksRoute;
};

// The address of a row stands for the kind in the maps and comparisons below, so each kind needs
// just one row.
const CreaturePictures Creatures[] = {
    {GhostNumber, "ghost", "ghosts", GhostTombNumber, false},
    {HorrorNumber, "horror", "horrors", HorrorTombNumber, false},
    {PhantomNumber, "phantom", "phantoms", PhantomTombNumber, false},
    {SoulNumber, "soul", "souls", SoulTombNumber, true},
    {DogNumber, "dog", "dogs", NoPicture, true},
};

const CreaturePictures* CreatureOf(PictureNumber first) {
  for (const CreaturePictures& c : Creatures)
    if (c.number == first) return &c;
  return nullptr;
}

// NoPicture is passed over so that a record without a first picture isn't taken for the tomb of a
// dog.
const CreaturePictures* TombOf(PictureNumber first) {
  for (const CreaturePictures& c : Creatures)
    if (c.tomb != NoPicture && c.tomb == first) return &c;
  return nullptr;
}

// Good for one check: the register and the sets fill up as it runs, and a second run would find
// every identifier taken. It keeps references, so the level and the file name must outlive it.
class Checker {
 public:
  Checker(const Level& level, const std::string& file) : level_(level), file_(file) {}

  bool check() {
    if (!edgeClosed()) return false;
    // The count is capped at the table's size so that the loops stay inside loaded.
    const uint32_t count = level_.loadedCount < static_cast<uint32_t>(LoadedCapacity)
                               ? level_.loadedCount
                               : static_cast<uint32_t>(LoadedCapacity);
    bool player = false;
    int tombs = 0;
    for (uint32_t i = 0; i < count; ++i) {
      const Actor* a = level_.loaded[i];
      if (a == nullptr) continue;
      const int record = static_cast<int>(i) + 1;
      const PictureNumber first = a->pictures[0];
      if (a->scale < 0.2f || a->scale > 3) return fail(record, "scale out of 0.2 to 3");
      if (first == PlayerNumber) {
        if (player) return fail(record, "a second player");
        player = true;
      }
      if (const CreaturePictures* c = CreatureOf(first)) {
        if (a->ownId <= 0) return fail(record, std::string("the ") + c->word + " needs an identifier above 0");
        // Identifiers are shared by all kinds: a dog numbered 5 clashes with a ghost numbered 5,
        // since a link carries the number alone.
        if (!creatures_.emplace(a->ownId, c).second)
          return fail(record, "identifier " + std::to_string(a->ownId) + " is taken");
        // A kind's count starts at 0 when first looked up, so the 64th creature passes and the
        // 65th fails.
        if (++kindCounts_[c] > CreatureCapacity)
          return fail(record, std::string("more ") + c->plural + " than a level holds (" +
                                  std::to_string(CreatureCapacity) + ")");
      }
      if (TombOf(first) && ++tombs > TombCapacity)
        return fail(record, "more tombs than a level holds (" + std::to_string(TombCapacity) + ")");
    }
    if (!player) return fail(0, "the level has no player");
    // Links wait for a second pass because a tomb or waypoint may stand before its creature in the
    // file.
    for (uint32_t i = 0; i < count; ++i) {
      const Actor* a = level_.loaded[i];
      if (a != nullptr && !linked(*a, static_cast<int>(i) + 1)) return false;
    }
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // record 0: a fault of the whole level.
  bool fail(int record, const std::string& message) {
    error_ = file_ + ": " + (record > 0 ? "record " + std::to_string(record) + ": " : std::string()) + message;
    return false;
  }

  bool edgeClosed() {
    for (int cx = 0; cx < FieldColumns; ++cx) {
      for (int cy = 0; cy < FieldRows; ++cy) {
        // The edge is columns 0 and 39 and rows 0 and 29; the grid's spare column 40 and row 30
        // are not looked at.
        const bool edge = cx == 0 || cy == 0 || cx == FieldColumns - 1 || cy == FieldRows - 1;
        if (edge && level_.grid[cx][cy] != 1)
          return fail(
              0, "the field's edge must be closed (column " + std::to_string(cx) + ", row " + std::to_string(cy) + ")");
      }
    }
    return true;
  }

  // A tomb names a creature of its kind, a waypoint a soul or a dog; one of
  // each for a creature.
  bool linked(const Actor& a, int record) {
    const PictureNumber first = a.pictures[0];
    const CreaturePictures* tombOf = TombOf(first);
    if (tombOf == nullptr && first != WaypointNumber) return true;
    const auto named = creatures_.find(a.linkId);
    const CreaturePictures* creature = named == creatures_.end() ? nullptr : named->second;
    const std::string id = std::to_string(a.linkId);
    if (tombOf != nullptr) {
      // One comparison covers both faults: an identifier nobody has gives null, and one held by
      // another kind gives a different row.
      if (creature != tombOf)
        return fail(record,
                    std::string("the tomb names ") + tombOf->word + " " + id + ", which the level does not hold");
      if (!tombs_.insert(a.linkId).second) return fail(record, "a second tomb for " + id);
      return true;
    }
    if (creature == nullptr || !creature->walksRoute)
      return fail(record, "the waypoint names soul or dog " + id + ", which the level does not hold");
    // Routes have a set of their own, so a soul may be named by both a tomb and a waypoint.
    if (!routes_.insert(a.linkId).second) return fail(record, "a second waypoint for " + id);
    return true;
  }

  const Level& level_;
  const std::string& file_;
  std::string error_;
  std::map<int32_t, const CreaturePictures*> creatures_;
  std::map<const CreaturePictures*, int> kindCounts_;
  std::set<int32_t> tombs_;
  std::set<int32_t> routes_;
};

}  // namespace

// error is written only on failure and keeps its old text otherwise.
bool CheckLoadedLevel(const Level& level, const std::string& file, std::string& error) {
  Checker checker(level, file);
  if (checker.check()) return true;
  error = checker.error();
  return false;
}
