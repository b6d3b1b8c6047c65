/*
 * Turns a Replay into the bytes of a file and back. EncodeReplay writes the header, bindings,
 * levels, run details, items, checkpoints and checksum in that order, and DecodeReplay reads them
 * in the same order through one Reader, whose position moves on with each read. Each Put function
 * therefore has to match its reading counterpart field for field. Writing uses the newest version,
 * while reading skips the sections an older version lacks. ReadReplayFile also accepts the text
 * form of a replay and unpacks it before decoding.
 */
#include "platform/replay_file.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/replay_code.h"
#include "platform/set_id.h"
#include "platform/small_file.h"
#include "platform/window_shell.h"

namespace {

constexpr char Magic[4] = {'Z', 'R', 'P', 'L'};
// Version 2 adds the level set, the level hashes and the checkpoints;
// version 3 the player, the start's progress and the clock; version 4 the
// assists used in play. Versions 1 to 3 are still read.
constexpr uint8_t Version = 4;
constexpr uint8_t FirstVersion = 1;
// The largest replay file read: the item limit at a few bytes each.
constexpr size_t MaxReplayBytes = MaxReplayItems * 4;

// One number for each of the handler's parameters.
template <typename... Parameters>
constexpr int NumberCount(void (WindowEvents::*)(Parameters...)) {
  // The parameter pack is deduced from the member pointer, so a handler taking two ints gives 2
  // and an entry's size in the file follows the handler's signature.
  return int(sizeof...(Parameters));
}

// How many of a, b, c each kind carries, by its byte; -1 for a byte that is
// no kind.
constexpr std::array<int, 256> FieldCounts = [] {
  std::array<int, 256> counts{};
  counts.fill(-1);
  counts[uint8_t(ReplayKind::Tick)] = 1;
  counts[uint8_t(ReplayKind::Pointer)] = 2;
  counts[uint8_t(ReplayKind::StartLevel)] = 3;
#define ZEZAD_EVENT_FIELDS(kind, number, handler, ...) \
  counts[uint8_t(ReplayKind::kind)] = NumberCount(&WindowEvents::handler);
#define ZEZAD_KEY_FIELDS(kind, ...) counts[uint8_t(ReplayKind::kind)] = 2;
  ZEZAD_WINDOW_EVENTS(ZEZAD_EVENT_FIELDS, ZEZAD_KEY_FIELDS)
#undef ZEZAD_EVENT_FIELDS
#undef ZEZAD_KEY_FIELDS
  return counts;
}();

int FieldCount(ReplayKind kind) { return FieldCounts[uint8_t(kind)]; }

// A kind without fields has the count 0 and is known; only -1 marks a byte that is no kind.
bool KnownKind(uint8_t kind) { return FieldCounts[kind] >= 0; }

// Lowest byte first, whatever the machine's own order: a width of 800 (0x320) in two bytes is 20
// 03.
void PutFixed(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// Small numbers take one byte: 7 bits a byte, the sign folded into bit 0.
void PutNumber(std::string& out, int64_t value) {
  // Folding gives 0, -1, 1, -2 the values 0, 1, 2, 3, so small negative numbers stay short as
  // well: -3 becomes 5, one byte, and 64 becomes 128, the two bytes 80 01.
  uint64_t v = (uint64_t(value) << 1) ^ uint64_t(value >> 63);
  while (v >= 0x80) {
    out.push_back(char((v & 0x7f) | 0x80));
    v >>= 7;
  }
  out.push_back(char(v));
}

// Reads forward through bytes it does not own, so the string must outlive it. at_ never passes the
// end, which keeps the subtractions from the size from wrapping. A read that returns false may
// have moved the position, so callers give up instead of trying again.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool Fixed(int count, uint64_t& value) {
    if (bytes_.size() - at_ < size_t(count)) return false;
    value = 0;
    for (int i = 0; i < count; ++i) value |= uint64_t(uint8_t(bytes_[at_++])) << (8 * i);
    return true;
  }
  bool Number(int64_t& value) {
    uint64_t v = 0;
    // At most ten bytes; a number still unfinished after them is refused.
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= bytes_.size()) return false;
      const uint8_t byte = uint8_t(bytes_[at_++]);
      v |= uint64_t(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) {
        // Undoes the folding of PutNumber: 5 gives 2 ^ -1, which is -3.
        value = int64_t(v >> 1) ^ -int64_t(v & 1);
        return true;
      }
    }
    return false;
  }
  // A number that must fit a 32-bit field.
  bool Field(int32_t& value) {
    int64_t v;
    if (!Number(v) || v < INT32_MIN || v > INT32_MAX) return false;
    value = int32_t(v);
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }
  size_t Left() const { return bytes_.size() - at_; }
  // `count` bytes as they are.
  bool Bytes(size_t count, std::string& value) {
    if (Left() < count) return false;
    value.assign(bytes_, at_, count);
    at_ += count;
    return true;
  }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

// A count that is at most `limit` and whose entries, `size` bytes each at
// the least, fit in what is left.
bool Count(Reader& in, size_t limit, size_t size, size_t& count) {
  int64_t value;
  // The value is known not to be negative before it is cast, and dividing what is left avoids a
  // product that could overflow. With 20 bytes left and entries of at least 9, a count of 3 is
  // refused, so callers can resize to the count without a short file claiming a lot of memory.
  if (!in.Number(value) || value < 0 || size_t(value) > limit || size_t(value) > in.Left() / size) return false;
  count = size_t(value);
  return true;
}

void PutLevels(std::string& out, const Replay& replay) {
  PutNumber(out, int64_t(replay.levelSet.size()));
  out += replay.levelSet;
  PutNumber(out, int64_t(replay.levelHashes.size()));
  for (const ReplayLevelHash& level : replay.levelHashes) {
    PutNumber(out, level.level);
    PutFixed(out, level.hash, 8);
  }
}

bool ReadLevels(Reader& in, Replay& replay, std::string& error) {
  int64_t length;
  if (!in.Number(length)) return false;
  // A length out of range gets the message about the name below, while a name cut off by the
  // file's end keeps the general message DecodeReplay set. An empty name is valid and stands for
  // the game's own levels.
  const bool named = length >= 0 && size_t(length) <= MaxSetIdLength;
  if (named && !in.Bytes(size_t(length), replay.levelSet)) return false;
  if (!named || (!replay.levelSet.empty() && !IsSetId(replay.levelSet))) {
    error = "the replay's level set is not named with up to " + std::to_string(MaxSetIdLength) +
            " of a-z, 0-9, '_' and '-'";
    return false;
  }
  // A level number and a hash: one byte and eight at the least.
  size_t count;
  if (!Count(in, MaxReplayLevelHashes, 9, count)) return false;
  replay.levelHashes.resize(count);
  for (ReplayLevelHash& level : replay.levelHashes) {
    int64_t number;
    if (!in.Number(number) || number < 0 || number > int64_t(UINT32_MAX)) return false;
    level.level = uint32_t(number);
    if (!in.Fixed(8, level.hash)) return false;
  }
  return true;
}

void PutText(std::string& out, const std::string& text) {
  PutNumber(out, int64_t(text.size()));
  out += text;
}

// Text of at most `limit` bytes, none of them a control character but a line
// break or a tab where `lines` allows them.
bool ReadText(Reader& in, size_t limit, bool lines, std::string& text) {
  size_t length;
  if (!Count(in, limit, 1, length) || !in.Bytes(length, text)) return false;
  // The cast to uint8_t matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
  // otherwise be negative and count as control characters.
  return std::all_of(text.begin(), text.end(), [lines](char c) {
    const auto byte = uint8_t(c);
    return byte >= 0x20 || (lines && (c == '\n' || c == '\t' || c == '\r'));
  });
}

void PutRun(std::string& out, const Replay& replay) {
  PutText(out, replay.gameVersion);
  PutText(out, replay.playerName);
  PutNumber(out, int64_t(replay.assists.size()));
  for (uint8_t assist : replay.assists) out.push_back(char(assist));
  out.push_back(char(replay.timed ? 1 : 0));
  PutNumber(out, int64_t(replay.times.size()));
  for (const ReplayLevelTime& time : replay.times) {
    PutNumber(out, time.level);
    PutNumber(out, time.ms);
  }
  PutText(out, replay.startProgress);
  PutText(out, replay.startSetProgress);
  // -1: an earlier version's file, which did not say.
  if (!replay.assistsUsedNoted) {
    // Takes the place of the count, which is never negative, so the reader can tell "not known"
    // from an empty list, written as 0.
    PutNumber(out, -1);
    return;
  }
  PutNumber(out, int64_t(replay.assistsUsed.size()));
  for (uint8_t assist : replay.assistsUsed) out.push_back(char(assist));
}

bool ReadAssistsUsed(Reader& in, Replay& replay) {
  int64_t count;
  // Read with Number and not with Count, which would refuse the -1.
  if (!in.Number(count)) return false;
  replay.assistsUsedNoted = count != -1;
  if (!replay.assistsUsedNoted) return true;
  std::string bytes;
  if (count < 0 || size_t(count) > MaxReplayAssists || !in.Bytes(size_t(count), bytes)) return false;
  replay.assistsUsed.assign(bytes.begin(), bytes.end());
  return true;
}

bool ReadRun(Reader& in, Replay& replay, std::string& error) {
  if (!ReadText(in, MaxReplayVersionLength, false, replay.gameVersion) ||
      !ReadText(in, MaxReplayNameLength, false, replay.playerName)) {
    error = "the replay's version or player name is too long or holds control characters";
    return false;
  }
  size_t count;
  std::string bytes;
  if (!Count(in, MaxReplayAssists, 1, count) || !in.Bytes(count, bytes)) return false;
  replay.assists.assign(bytes.begin(), bytes.end());
  uint64_t timed;
  // Fixed gives the byte unsigned, so a value other than 0 or 1 is refused here and not taken as
  // true.
  if (!in.Fixed(1, timed) || timed > 1) return false;
  replay.timed = timed == 1;
  // A level and a time: a byte each at the least.
  if (!Count(in, MaxReplayTimes, 2, count)) return false;
  replay.times.resize(count);
  for (ReplayLevelTime& time : replay.times) {
    int64_t level, ms;
    if (!in.Number(level) || level < 0 || level > int64_t(UINT32_MAX)) return false;
    if (!in.Number(ms) || ms < 0 || ms > int64_t(INT32_MAX)) return false;
    time = {uint32_t(level), uint32_t(ms)};
  }
  return ReadText(in, MaxReplayProgressLength, true, replay.startProgress) &&
         ReadText(in, MaxReplayProgressLength, true, replay.startSetProgress);
}

void PutCheckpoints(std::string& out, const Replay& replay) {
  PutNumber(out, int64_t(replay.checkpoints.size()));
  for (uint64_t sum : replay.checkpoints) PutFixed(out, sum, 8);
}

bool ReadCheckpoints(Reader& in, Replay& replay) {
  size_t count;
  if (!Count(in, MaxReplayCheckpoints, 8, count)) return false;
  replay.checkpoints.resize(count);
  for (uint64_t& sum : replay.checkpoints) {
    if (!in.Fixed(8, sum)) return false;
  }
  return true;
}

}  // namespace

// The result is marked with the current Version whatever file the replay came from. itemCount
// shortens only the items; the checkpoints and the checksum are written as the replay holds them.
std::string EncodeReplay(const Replay& replay, size_t itemCount) {
  std::string out(Magic, 4);
  out.push_back(char(Version));
  PutFixed(out, replay.playSeed, 4);
  PutFixed(out, replay.width, 2);
  PutFixed(out, replay.height, 2);
  out.push_back(char(replay.aspect));
  PutNumber(out, int64_t(replay.bindings.size()));
  for (const ReplayBinding& b : replay.bindings) {
    out.push_back(char(b.key));
    out.push_back(char(b.binding));
  }
  PutLevels(out, replay);
  PutRun(out, replay);
  // Clamped because first(count) below must not reach past the items; the default SIZE_MAX thus
  // means all of them.
  const size_t count = std::min(itemCount, replay.items.size());
  PutNumber(out, int64_t(count));
  for (const ReplayItem& item : std::span(replay.items).first(count)) {
    out.push_back(char(item.kind));
    const int fields = FieldCount(item.kind);
    if (fields > 0) PutNumber(out, item.a);
    if (fields > 1) PutNumber(out, item.b);
    if (fields > 2) PutNumber(out, item.c);
  }
  PutCheckpoints(out, replay);
  PutFixed(out, replay.checksum, 8);
  return out;
}

// Starts from a fresh Replay, so the fields an older version lacks keep their defaults. After a
// failure the replay may be partly filled and should not be used.
bool DecodeReplay(const std::string& bytes, Replay& replay, std::string& error) {
  replay = Replay{};
  if (bytes.size() < 5 || bytes.compare(0, 4, Magic, 4) != 0) {
    error = "not a replay file";
    return false;
  }
  const uint8_t version = uint8_t(bytes[4]);
  if (version < FirstVersion || version > Version) {
    error = "a replay of another version (" + std::to_string(version) + ")";
    return false;
  }
  Reader in(bytes);
  uint64_t skip, value;
  // Steps over the magic and the version, already checked above; the size test there ensures that
  // the five bytes exist.
  in.Fixed(5, skip);
  // Set ahead so that each plain `return false` below carries a reason; a more exact one replaces
  // it where there is one, and success clears it.
  error = "the replay file is cut short or damaged";
  if (!in.Fixed(4, value)) return false;
  replay.playSeed = uint32_t(value);
  if (!in.Fixed(2, value)) return false;
  replay.width = uint16_t(value);
  if (!in.Fixed(2, value)) return false;
  replay.height = uint16_t(value);
  if (!in.Fixed(1, value)) return false;
  replay.aspect = uint8_t(value);
  int64_t count;
  if (!in.Number(count) || count < 0 || size_t(count) > MaxReplayBindings) return false;
  for (int64_t i = 0; i < count; ++i) {
    uint64_t key, binding;
    if (!in.Fixed(1, key) || !in.Fixed(1, binding)) return false;
    replay.bindings.push_back({uint8_t(key), uint8_t(binding)});
  }
  if (version >= 2 && !ReadLevels(in, replay, error)) return false;
  if (version >= 3 && !ReadRun(in, replay, error)) return false;
  // Files before version 4 have no such section, so the flag must be cleared by hand, as its
  // default is true. ReadAssistsUsed may still clear it for a version 4 file holding -1.
  replay.assistsUsedNoted = version >= 4;
  if (version >= 4 && !ReadAssistsUsed(in, replay)) return false;
  if (!in.Number(count) || count < 0 || size_t(count) > MaxReplayItems) return false;
  // Every item takes at least a byte, so a count beyond the bytes left is a lie.
  if (size_t(count) > bytes.size()) return false;
  replay.items.reserve(size_t(count));
  for (int64_t i = 0; i < count; ++i) {
    uint64_t kind;
    if (!in.Fixed(1, kind)) return false;
    if (!KnownKind(uint8_t(kind))) {
      error = "the replay file holds an unknown entry (" + std::to_string(kind) + ")";
      return false;
    }
    ReplayItem item;
    item.kind = ReplayKind(kind);
    const int fields = FieldCount(item.kind);
    if (fields > 0 && !in.Field(item.a)) return false;
    if (fields > 1 && !in.Field(item.b)) return false;
    if (fields > 2 && !in.Field(item.c)) return false;
    replay.items.push_back(item);
  }
  if (version >= 2 && !ReadCheckpoints(in, replay)) return false;
  // The checksum has to end the file exactly; bytes after it make the file invalid.
  if (!in.Fixed(8, replay.checksum) || !in.AtEnd()) return false;
  error.clear();
  return true;
}

bool ReadReplayFile(const std::string& path, Replay& replay, std::string& error) {
  std::string bytes;
  // Asks for one byte over the limit, so that a file too large can be told from one of exactly the
  // largest size.
  const FileReadResult result = ReadFileStart(path.c_str(), MaxReplayBytes + 1, bytes);
  if (result.status != FileReadStatus::Read) {
    error = "cannot read " + path;
    return false;
  }
  if (bytes.size() > MaxReplayBytes) {
    error = path + " is too large for a replay";
    return false;
  }
  // A file holding a replay's code reads as the replay.
  if (IsReplayCode(bytes)) {
    std::string decoded;
    if (!ReplayBytesOfCode(bytes, MaxReplayBytes, decoded, error)) return false;
    // The unpacked bytes are not tested for a code again; a code inside a code fails in
    // DecodeReplay as not a replay.
    bytes.swap(decoded);
  }
  return DecodeReplay(bytes, replay, error);
}

bool WriteReplayFile(const std::string& path, const Replay& replay) {
  return RewriteFile(path.c_str(), EncodeReplay(replay));
}

// Starting from ChecksumStart and passing each result on gives the same sum as one call over all
// the bytes joined; a size of 0 leaves it unchanged. The bytes are taken as they lie in memory, so
// byte order and any padding in the data count too.
uint64_t FoldChecksum(uint64_t sum, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) {
    // The xor comes before the multiplication, as FNV-1a requires; the other order would give
    // different sums from those stored in replays. The product wraps at 64 bits by design.
    sum ^= p[i];
    sum *= 1099511628211ull;
  }
  return sum;
}
