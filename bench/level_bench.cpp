// Level start and play update costs: reading and sorting a full level file,
// one update of every actor of a level whose tables are all full, and
// compiling the largest shipped level source as the game does when it loads
// one.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/frame.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/level_source.h"
#include "world/level_update.h"
#include "world/loader.h"

namespace {

std::string Record(int first, float x, float y, int ownId, int linkId) {
  char line[160];
  std::snprintf(line, sizeof line, "%d 0 0 0 0 %.2f %.2f 2 1 3 0 1 1 %d %d\n", first, x, y, ownId, linkId);
  return line;
}

// A level file with 1024 records: the player, 64 of each creature kind, 256
// tombs tied to them, waypoints for the souls and dogs, and scenery for the
// rest. Creatures stand in a band away from the tombs and from the player.
std::string FullLevelText() {
  std::string text = "1\n";
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      text += (cx == 0 || cx == 39 || cy == 0 || cy == 29) ? "1 " : "0 ";
    }
    text += '\n';
  }
  int records = 0;
  auto add = [&](const std::string& r) {
    text += r;
    ++records;
  };
  add(Record(12, 60, 560, 0, 0));
  const int kinds[] = {320, 176, 232, 442, 276};
  int id = 1;
  for (int kind : kinds) {
    for (int i = 0; i < CreatureCapacity; ++i) {
      add(Record(kind, 100 + (i % 32) * 20.0f, 60 + (id % 10) * 20.0f, id, 0));
      ++id;
    }
  }
  for (int i = 0; i < TombCapacity; ++i) {
    const int tombKinds[] = {552, 553, 554, 555};
    add(Record(tombKinds[i % 4], 200 + (i % 28) * 20.0f, 320 + (i / 28) * 20.0f, 0, 65 + i % 256));
  }
  for (int i = 0; i < 128; ++i) add(Record(551, 100 + i * 5.0f, 250, 0, 1 + i));
  while (records < LoadedCapacity) add(Record(488 + records % 35, 20.0f * (records % 40), 580, 0, 0));
  return text;
}

class LevelFile {
 public:
  LevelFile() {
    char name[] = "/tmp/level_benchXXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    const std::string text = FullLevelText();
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      std::abort();
    }
    close(fd);
  }
  ~LevelFile() { std::remove(path_.c_str()); }
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

void LoadAndClassify(benchmark::State& state) {
  LevelFile file;
  std::unique_ptr<Level> level(NewLevel());
  for (auto _ : state) {
    LoadLevel(*level, file.path());
    ClassifyActors(*level);
    benchmark::DoNotOptimize(level->foesLeft);
  }
  if (level->loadedCount != 1024 || level->foesLeft != 4 * 64 + 256) state.SkipWithError("level");
}
BENCHMARK(LoadAndClassify)->Unit(benchmark::kMicrosecond);

// The whole level start: a new level, its file and the sorting.
void LevelStart(benchmark::State& state) {
  LevelFile file;
  for (auto _ : state) {
    std::unique_ptr<Level> level(NewLevel());
    LoadLevel(*level, file.path());
    ClassifyActors(*level);
    benchmark::DoNotOptimize(level->foesLeft);
  }
}
BENCHMARK(LevelStart)->Unit(benchmark::kMicrosecond);

// One play update of every actor (the game's own): the player, the water,
// 64 dogs, souls, ghosts, phantoms and horrors, and 256 tombs.
void UpdateFullLevel(benchmark::State& state) {
  LevelFile file;
  std::unique_ptr<Level> level(NewLevel());
  CurrentLevel = level.get();
  LoadLevel(*level, file.path());
  ClassifyActors(*level);
  const FrameStep step{1.0f, 0.4f};
  for (auto _ : state) {
    UpdateLevel(*level, step);
    benchmark::ClobberMemory();
  }
  // Nothing leaves play here: no throws, and the player stands clear of the
  // tombs, so every update of the run does the full work.
  int live = 0;
  auto count = [&live](const auto& table, int32_t used) {
    for (int32_t i = 0; i < used; ++i) live += table[i].removed ? 0 : 1;
  };
  count(level->dogs, level->dogCount);
  count(level->souls, level->soulCount);
  count(level->ghosts, level->ghostCount);
  count(level->phantoms, level->phantomCount);
  count(level->horrors, level->horrorCount);
  count(level->tombs, level->tombCount);
  if (live != 5 * 64 + 256) state.SkipWithError("actors left play");
  state.counters["actors"] = 1 + live;
  CurrentLevel = nullptr;
}
BENCHMARK(UpdateFullLevel)->Unit(benchmark::kMicrosecond);

std::string ShippedSource(const std::string& name) {
  std::ifstream in(std::string(ZEZAD_SOURCE_DIR) + "/data/levels/" + name + ".lvl", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Level 30 from its text in memory, with the shared legend it uses.
void CompileLevel30Source(benchmark::State& state) {
  const std::string source = ShippedSource("lev30");
  const std::string common = ShippedSource("common");
  const SharedLegendReader readShared = [&common](const std::string&, std::string& text) {
    text = common;
    return true;
  };
  CompiledLevel level;
  std::string error;
  for (auto _ : state) {
    if (!CompileLevelText(source, "lev30.lvl", readShared, level, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(level.records.data());
  }
  state.counters["records"] = static_cast<double>(level.records.size());
}
BENCHMARK(CompileLevel30Source)->Unit(benchmark::kMicrosecond);

}  // namespace
