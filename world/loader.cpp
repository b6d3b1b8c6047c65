#include "world/loader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "world/level.h"

namespace {

// Numbers separated by white space; each value is read whole, so "12x" or
// "1.5" in place of a whole number is unreadable rather than half-read.
class NumberReader {
 public:
  NumberReader(const char* text, std::size_t size) : next_(text), end_(text + size) {}

  bool readUnsigned(uint32_t& value) {
    std::string_view token;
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
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size();
  }

  const char* next_;
  const char* end_;
};

// One record of 15 values, read completely before it is stored.
struct Record {
  PictureNumber pictures[5] = {};
  float x = 0;
  float y = 0;
  int32_t layer = 0;
  int32_t mirror = 0;
  uint32_t facing = 0;
  float yOffset = 0;
  float scale = 0;
  uint8_t shadow = 0;
  int32_t ownId = 0;
  int32_t linkId = 0;
};

bool ReadRecord(NumberReader& in, Record& r) {
  for (PictureNumber& number : r.pictures) {
    if (!in.readUnsigned(number)) return false;
  }
  // The facing picks one of the five picture slots.
  return in.readFloat(r.x) && in.readFloat(r.y) && in.readSigned(r.layer) && in.readSigned(r.mirror) &&
         in.readUnsigned(r.facing) && r.facing < 5 && in.readFloat(r.yOffset) && in.readFloat(r.scale) &&
         in.readBit(r.shadow) && in.readSigned(r.ownId) && in.readSigned(r.linkId);
}

void Store(const Record& r, Actor& actor) {
  for (int slot = 0; slot < 5; ++slot) actor.pictures[slot] = r.pictures[slot];
  actor.x = r.x;
  actor.y = r.y;
  actor.layer = r.layer;
  actor.mirror = r.mirror;
  actor.facing = static_cast<int32_t>(r.facing);
  actor.yOffset = r.yOffset;
  actor.scale = r.scale;
  actor.shadow = r.shadow != 0;
  actor.ownId = r.ownId;
  actor.linkId = r.linkId;
}

}  // namespace

void ReadLevelText(Level& level, const char* text, std::size_t size) {
  NumberReader in(text, size);
  uint32_t header = 0;
  if (!in.readUnsigned(header)) return;

  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      if (!in.readBit(level.grid[cx][cy])) return;
    }
  }

  while (level.loadedCount < static_cast<uint32_t>(LoadedCapacity)) {
    Record record;
    if (!ReadRecord(in, record)) return;
    Actor* actor = level.loaded[level.loadedCount];
    if (actor == nullptr) return;
    Store(record, *actor);
    level.loadedCount += 1;
  }
}

bool LoadLevel(Level& level, const char* path) {
  ResetLevel(level);
  std::vector<uint8_t> contents;
  if (!ReadWholeFile(path, contents)) return false;
  ReadLevelText(level, reinterpret_cast<const char*>(contents.data()), contents.size());
  return true;
}
