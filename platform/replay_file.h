#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window_event_list.h"

// A replay: what the platform layer handed the game during one run, in the
// order it happened, so that the run can be played again exactly. The file's
// layout is described in tests/replays/README.md.

// The kinds of entry, by their byte in the file: the replay's own and the
// window's events of platform/window_event_list.h. A number never changes.
enum class ReplayKind : uint8_t {
  Tick = 1,         // the game read the clock: a = milliseconds since the previous read
  Pointer = 13,     // the pointer is now at (a, b) in window pixels
  StartLevel = 18,  // a = level, b = charges, c = courage: a level started the way the menus start one
#define ZEZAD_REPLAY_KIND(kind, number, ...) kind = number,
  ZEZAD_WINDOW_EVENTS(ZEZAD_REPLAY_KIND, ZEZAD_REPLAY_KIND)
#undef ZEZAD_REPLAY_KIND
};

struct ReplayItem {
  ReplayKind kind = ReplayKind::Tick;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
};

struct ReplayBinding {
  uint8_t key = 0;
  uint8_t binding = 0;
};

// A level file the run could play, by the hash of its bytes.
struct ReplayLevelHash {
  uint32_t level = 0;
  uint64_t hash = 0;
};

// A level cleared with the clock on, in milliseconds of game time.
struct ReplayLevelTime {
  uint32_t level = 0;
  uint32_t ms = 0;
};

// The running checksum is kept after every this many frames.
constexpr uint64_t ReplayCheckpointFrames = 60;

struct Replay {
  uint32_t playSeed = 0;
  uint16_t width = 800;  // the window's size when the run began
  uint16_t height = 600;
  uint8_t aspect = 0;                   // the aspect rule in force (AspectRule's value)
  std::vector<ReplayBinding> bindings;  // every bound key
  // The levels played: empty for the game's own; otherwise the set's name,
  // a set's identifier (IsSetId, platform/set_id.h) for the file to read back.
  std::string levelSet;
  std::vector<ReplayLevelHash> levelHashes;
  // Version 3: who played, how the run began and how long its levels took.
  // Files of versions 1 and 2 hold none: a fresh save, no clock.
  std::string gameVersion;             // the game's version that recorded it
  std::string playerName;              // from the options; may be empty
  std::vector<uint8_t> assists;        // the assists in force when it began, by number
  bool timed = false;                  // the clock ran (the "time" option)
  std::vector<ReplayLevelTime> times;  // every level cleared with the clock on
  // The save's progress the run began with, and the level set's progress when
  // the run first played it, as their files write them (empty: none read).
  std::string startProgress;
  std::string startSetProgress;
  // Version 4: every assist in force in any frame of play of the run, by
  // number (one turned on in the middle of it too). A file of an earlier
  // version does not say, nor one of them written again.
  bool assistsUsedNoted = true;
  std::vector<uint8_t> assistsUsed;
  std::vector<ReplayItem> items;
  // The running checksum after frame 60, 120, ...: where a run that goes
  // another way parted from the recording. Files of version 1 have none.
  std::vector<uint64_t> checkpoints;
  uint64_t checksum = 0;  // of the game's state, frame by frame, at the end of the run
};

// Limits of what a file may hold; larger counts make the file unreadable.
constexpr size_t MaxReplayBindings = 256;
constexpr size_t MaxReplayItems = 16u * 1024 * 1024;
constexpr size_t MaxReplayLevelHashes = 256;
constexpr size_t MaxReplayVersionLength = 64;
constexpr size_t MaxReplayNameLength = 32;
constexpr size_t MaxReplayAssists = 32;
constexpr size_t MaxReplayTimes = 256;
constexpr size_t MaxReplayProgressLength = 4096;
// Every frame is an entry of its own, and every 60th keeps a checkpoint.
constexpr size_t MaxReplayCheckpoints = MaxReplayItems / ReplayCheckpointFrames;

// The replay with only its first `itemCount` entries, where fewer are asked.
std::string EncodeReplay(const Replay& replay, size_t itemCount = SIZE_MAX);
// False, with the reason in error, for a file that is not a whole replay.
bool DecodeReplay(const std::string& bytes, Replay& replay, std::string& error);

bool ReadReplayFile(const std::string& path, Replay& replay, std::string& error);
bool WriteReplayFile(const std::string& path, const Replay& replay);

// Folds a value into a running checksum (64-bit FNV-1a over its bytes).
uint64_t FoldChecksum(uint64_t sum, const void* data, size_t size);
constexpr uint64_t ChecksumStart = 14695981039346656037ull;
