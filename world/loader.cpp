/*
 * Fills a level from one of two sources: plain level text, parsed value by value, or a source
 * compiled into records beforehand. Both routes reset the level, write the grid, then copy records
 * into the actors that level.loaded already points to, with loadedCount as the next free slot.
 * LoadLevelFile picks the route by the path's ending and empties the level again if loading or the
 * final check fails.
 */
#include "world/loader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "world/level.h"
#include "world/level_checks.h"
#include "world/level_source.h"

namespace {

// Numbers separated by white space; each value is read whole, so "12x" or
// "1.5" in place of a whole number is unreadable rather than half-read.
class NumberReader {
 public:
  NumberReader(const char* text, std::size_t size) : next_(text), end_(text + size) {}

  bool readUnsigned(uint32_t& value) {
    std::string_view token;
    // The token is consumed even when it fails to parse, so a failed read cannot be retried as
    // another type.
    return nextToken(token) && parseWhole(withoutPlus(token), value);
  }

  bool readSigned(int32_t& value) {
    std::string_view token;
    return nextToken(token) && parseWhole(withoutPlus(token), value);
  }

  // 0 or 1 only.
  bool readBit(uint8_t& value) {
    uint32_t number = 0;
    if (!readUnsigned(number) || number > 1) return false;
    value = static_cast<uint8_t>(number);
    return true;
  }

  // A decimal float with an optional fraction and exponent; infinities, NaNs
  // and values beyond the float range are unreadable.
  bool readFloat(float& value) {
    std::string_view token;
    if (!nextToken(token)) return false;
    token = withoutPlus(token);
    if (token.empty()) return false;
    // from_chars would accept "inf" and "nan"; letting through only digits, point, exponent and
    // signs keeps them out.
    for (char c : token) {
      const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
      if (!allowed) return false;
    }
    const auto [end, error] =
        std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
    return error == std::errc() && end == token.data() + token.size();
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

  // A leading plus sign is allowed once, before a digit or a point.
  static std::string_view withoutPlus(std::string_view token) {
    // from_chars takes no leading plus, so "+5" is passed on as "5". "+-5" keeps its plus and is
    // therefore refused.
    if (token.size() > 1 && token[0] == '+' && token[1] != '+' && token[1] != '-') {
      token.remove_prefix(1);
    }
    return token;
  }

  bool nextToken(std::string_view& token) {
    while (next_ != end_ && isSpace(*next_)) ++next_;
    if (next_ == end_) return false;
    const char* start = next_;
    while (next_ != end_ && !isSpace(*next_)) ++next_;
    token = std::string_view(start, static_cast<std::size_t>(next_ - start));
    return true;
  }

  template <typename Number>
  static bool parseWhole(std::string_view token, Number& value) {
    if (token.empty()) return false;
    // from_chars stops quietly at the first character it cannot use, hence the test that it
    // reached the token's end. Overflow comes back as an error: 4294967296 does not fit a
    // uint32_t.
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size();
  }

  const char* next_;
  const char* end_;
};

// One record of 15 values, read completely before it is stored.
bool ReadRecord(NumberReader& in, LevelRecord& r) {
  // Five pictures here and ten values below make up the fifteen; the && chain reads them strictly
  // in file order.
  for (PictureNumber& number : r.pictures) {
    if (!in.readUnsigned(number)) return false;
  }
  uint32_t facing = 0;
  uint8_t shadow = 0;
  // The facing picks one of the five picture slots.
  if (!(in.readFloat(r.x) && in.readFloat(r.y) && in.readSigned(r.layer) && in.readSigned(r.mirror) &&
        in.readUnsigned(facing) && facing < 5 && in.readFloat(r.yOffset) && in.readFloat(r.scale) &&
        in.readBit(shadow) && in.readSigned(r.ownId) && in.readSigned(r.linkId))) {
    return false;
  }
  r.facing = static_cast<int32_t>(facing);
  r.shadow = shadow;
  return true;
}

// Overwrites only the placement fields; the actor's other state stays as it was.
void Store(const LevelRecord& r, Actor& actor) {
  for (int slot = 0; slot < 5; ++slot) actor.pictures[slot] = r.pictures[slot];
  actor.x = r.x;
  actor.y = r.y;
  actor.layer = r.layer;
  actor.mirror = r.mirror;
  actor.facing = r.facing;
  actor.yOffset = r.yOffset;
  actor.scale = r.scale;
  actor.shadow = r.shadow != 0;
  actor.ownId = r.ownId;
  actor.linkId = r.linkId;
}

// The match is case-sensitive: "a.lvl" is a source, "a.LVL" is read as plain level text.
bool IsLevelSource(const std::string& path) {
  const std::string suffix = ".lvl";
  return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void ReadLevelText(Level& level, const char* text, std::size_t size) {
  NumberReader in(text, size);
  uint32_t header = 0;
  // The first number must be readable, but its value is not used.
  if (!in.readUnsigned(header)) return;

  for (int cx = 0; cx < GridColumns; ++cx) {
    // Cells are stored column by column: the first GridRows bits fill column 0 from row 0 on.
    for (int cy = 0; cy < GridRows; ++cy) {
      if (!in.readBit(level.grid[cx][cy])) return;
    }
  }

  while (level.loadedCount < static_cast<uint32_t>(LoadedCapacity)) {
    LevelRecord record;
    // The record is parsed into a local first, so one cut short after, say, nine values leaves
    // both actor and count untouched.
    if (!ReadRecord(in, record)) return;
    Actor* actor = level.loaded[level.loadedCount];
    // Slots are filled without gaps, so an empty one ends the loading.
    if (actor == nullptr) return;
    Store(record, *actor);
    level.loadedCount += 1;
  }
}

bool LoadLevel(Level& level, const char* path) {
  // Resetting before the file is opened is what leaves the level empty on failure.
  ResetLevel(level);
  std::vector<uint8_t> contents;
  if (!ReadWholeFile(path, contents)) return false;
  ReadLevelText(level, reinterpret_cast<const char*>(contents.data()), contents.size());
  return true;
}

void LoadCompiledLevel(Level& level, const CompiledLevel& compiled) {
  ResetLevel(level);
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) level.grid[cx][cy] = compiled.cell(cx, cy);
  }
  for (const LevelRecord& record : compiled.records) {
    if (level.loadedCount >= static_cast<uint32_t>(LoadedCapacity)) return;
    Actor* actor = level.loaded[level.loadedCount];
    if (actor == nullptr) return;
    Store(record, *actor);
    level.loadedCount += 1;
  }
}

bool LoadLevelFile(Level& level, const std::string& path, std::string& error) {
  bool loaded = false;
  if (IsLevelSource(path)) {
    CompiledLevel compiled;
    if (!CompileLevelSource(path, compiled, error)) {
      // The compiler has already set the error; the level may still hold the previous one, so it
      // is cleared.
      ResetLevel(level);
      return false;
    }
    // Checked before loading because LoadCompiledLevel would drop the surplus records without an
    // error.
    if (compiled.records.size() > static_cast<size_t>(LoadedCapacity)) {
      ResetLevel(level);
      error = path + ": the level has " + std::to_string(compiled.records.size()) + " objects; a level holds " +
              std::to_string(LoadedCapacity);
      return false;
    }
    LoadCompiledLevel(level, compiled);
    loaded = true;
  } else {
    loaded = LoadLevel(level, path.c_str());
    if (!loaded) error = path + ": cannot open";
  }
  if (loaded && CheckLoadedLevel(level, path, error)) return true;
  // Reached when the file could not be opened or the check refused the level, whose contents are
  // by then in place.
  ResetLevel(level);
  return false;
}
