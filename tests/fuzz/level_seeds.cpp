// Makes the level fuzzer's largest seeds from the shipped levels: level files
// whose tables are full, which mutation alone reaches only after a long run.
//
//   level_seeds <shipped Levels folder> <seed folder>
//
// Writes full_tables.it (every creature table, the tombs and the loaded
// records exactly at capacity, tombs and waypoints tied to creatures) and
// overfull_tables.it (more of each than the tables take, and records past the
// last one read). Each record is a shipped one, placed and numbered anew; the
// kind of each is learnt from the game's own loader and sorting. Both files
// are read back the same way, and the program fails unless the tables are as
// described.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "world/classify.h"
#include "world/level.h"
#include "world/loader.h"

namespace {

namespace fs = std::filesystem;

constexpr int RecordValues = 15;
constexpr int OwnIdValue = 13;
constexpr int LinkIdValue = 14;

using Record = std::vector<std::string>;

struct LevelText {
  std::vector<std::string> head;  // the header value and the grid
  std::vector<Record> records;
};

enum class Kind { Player, Dog, Soul, Ghost, Phantom, Horror, Tomb, Waypoint, Scenery, Count };

struct Counts {
  uint32_t loaded;
  int32_t dogs, souls, ghosts, phantoms, horrors, tombs;
};

bool ReadLevelFile(const fs::path& path, LevelText& level) {
  std::ifstream in(path);
  std::vector<std::string> values{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
  const size_t headSize = 1 + size_t(GridColumns) * GridRows;
  if (values.size() < headSize) return false;
  level.head.assign(values.begin(), values.begin() + headSize);
  for (size_t at = headSize; at + RecordValues <= values.size(); at += RecordValues) {
    level.records.emplace_back(values.begin() + at, values.begin() + at + RecordValues);
  }
  return true;
}

std::string Text(const std::vector<std::string>& head, const std::vector<Record>& records) {
  std::ostringstream out;
  for (size_t i = 0; i < head.size(); ++i) out << head[i] << (i == 0 || i % GridRows == 0 ? '\n' : ' ');
  for (const Record& record : records) {
    for (int i = 0; i < RecordValues; ++i) out << record[i] << (i + 1 < RecordValues ? ' ' : '\n');
  }
  return out.str();
}

// Reads the text with the game's loader and sorts it as the game does.
Counts Load(const std::string& text, Level*& level) {
  static std::unique_ptr<Level> current(NewLevel());
  ResetLevel(*current);
  CurrentLevel = current.get();
  ReadLevelText(*current, text.data(), text.size());
  ClassifyActors(*current);
  level = current.get();
  return {current->loadedCount,  current->dogCount,    current->soulCount, current->ghostCount,
          current->phantomCount, current->horrorCount, current->tombCount};
}

Kind KindOf(const std::vector<std::string>& head, const Record& record) {
  Level* level = nullptr;
  const Counts c = Load(Text(head, {record}), level);
  if (c.loaded != 1) return Kind::Count;
  if (c.dogs) return Kind::Dog;
  if (c.souls) return Kind::Soul;
  if (c.ghosts) return Kind::Ghost;
  if (c.phantoms) return Kind::Phantom;
  if (c.horrors) return Kind::Horror;
  if (c.tombs) return Kind::Tomb;
  const Actor& read = *level->loaded[0];
  if (!read.removed) return Kind::Scenery;
  return level->playingPlayer().pictures[0] == read.pictures[0] ? Kind::Player : Kind::Waypoint;
}

// The n-th copy of a record, spread over the field with its own numbers.
Record Placed(const Record& record, int n, int ownId, int linkId) {
  Record placed = record;
  placed[5] = std::to_string(30 + (n * 20) % 740);
  placed[6] = std::to_string(30 + (n * 37) % 540);
  placed[OwnIdValue] = std::to_string(ownId);
  placed[LinkIdValue] = std::to_string(linkId);
  return placed;
}

// Each creature kind `creatures` times, tombs `tombs` times (cycling through
// the shipped tomb records, each tied to a creature), a waypoint for every
// dog and soul, then scenery up to `total` records.
std::vector<Record> Tables(const std::map<Kind, std::vector<Record>>& byKind, int creatures, int tombs, int total) {
  std::vector<Record> records;
  records.push_back(Placed(byKind.at(Kind::Player).front(), 0, 0, 0));
  int ownId = 1;
  std::vector<int> walkers;
  for (Kind kind : {Kind::Dog, Kind::Soul, Kind::Ghost, Kind::Phantom, Kind::Horror}) {
    const std::vector<Record>& shipped = byKind.at(kind);
    for (int n = 0; n < creatures; ++n, ++ownId) {
      records.push_back(Placed(shipped[n % shipped.size()], ownId, ownId, 0));
      if (kind == Kind::Dog || kind == Kind::Soul) walkers.push_back(ownId);
    }
  }
  const std::vector<Record>& shippedTombs = byKind.at(Kind::Tomb);
  for (int n = 0; n < tombs; ++n) {
    records.push_back(Placed(shippedTombs[n % shippedTombs.size()], n, 0, 1 + n % (ownId - 1)));
  }
  const std::vector<Record>& waypoints = byKind.at(Kind::Waypoint);
  for (size_t n = 0; n < walkers.size() && int(records.size()) < total; ++n) {
    records.push_back(Placed(waypoints[n % waypoints.size()], int(n) + 7, 0, walkers[n]));
  }
  const std::vector<Record>& scenery = byKind.at(Kind::Scenery);
  for (int n = 0; int(records.size()) < total; ++n) {
    records.push_back(Placed(scenery[n % scenery.size()], n + 11, 0, 0));
  }
  return records;
}

bool Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

bool Full(const Counts& c) {
  return c.loaded == uint32_t(LoadedCapacity) && c.dogs == CreatureCapacity && c.souls == CreatureCapacity &&
         c.ghosts == CreatureCapacity && c.phantoms == CreatureCapacity && c.horrors == CreatureCapacity &&
         c.tombs == TombCapacity;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <shipped Levels folder> <seed folder>\n", argv[0]);
    return 2;
  }
  std::map<Kind, std::vector<Record>> byKind;
  LevelText largest;
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(argv[1], error)) {
    if (entry.path().extension() == ".it") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    LevelText level;
    if (!ReadLevelFile(file, level)) continue;
    for (const Record& record : level.records) {
      const Kind kind = KindOf(level.head, record);
      if (kind != Kind::Count) byKind[kind].push_back(record);
    }
    if (level.records.size() > largest.records.size()) largest = level;
  }
  for (int kind = 0; kind < int(Kind::Count); ++kind) {
    if (byKind[Kind(kind)].empty()) {
      std::fprintf(stderr, "level_seeds: the shipped levels in %s lack a record kind (%d)\n", argv[1], kind);
      return 1;
    }
  }

  // Exactly full: the records that the tables take add up to the records read.
  const int tombs = TombCapacity;
  const std::string full = Text(largest.head, Tables(byKind, CreatureCapacity, tombs, LoadedCapacity));
  // More of everything, and records past the last one the loader reads.
  const std::string overfull =
      Text(largest.head, Tables(byKind, CreatureCapacity + 16, TombCapacity + 44, LoadedCapacity + 76));

  const fs::path folder = argv[2];
  fs::create_directories(folder, error);
  Level* level = nullptr;
  for (const auto& [name, text] : {std::pair{"full_tables.it", full}, std::pair{"overfull_tables.it", overfull}}) {
    if (!Full(Load(text, level))) {
      std::fprintf(stderr, "level_seeds: %s does not fill every table\n", name);
      return 1;
    }
    if (!Write(folder / name, text)) {
      std::fprintf(stderr, "level_seeds: cannot write %s\n", (folder / name).c_str());
      return 1;
    }
    std::printf("%s: %zu bytes\n", name, text.size());
  }
  return 0;
}
