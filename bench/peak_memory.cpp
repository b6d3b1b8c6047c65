// Peak memory of the real program through a run of the game: start-up with
// the generated data, the main menu, the training played for a while, back to
// the main menu, then level 1 of the first chapter played, and the close. The
// program runs with its own window, frame loop, pacing and sound (the dummy
// audio driver where none is set), offscreen unless DISPLAY is set, in a
// temporary folder linked to Data/, so no save file of the player's is
// touched. A second thread plays the player's part with the same events a
// mouse and a keyboard send.
//
// Run from the build folder: build/bench/bench_peak_memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/zezad_app.h"
#include "bench/player_events.h"

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void Tap(SDL_Keycode key) {
  Key(key, true);
  Wait(80);
  Key(key, false);
  Wait(300);
}

// Walks a square and throws at every corner, for about a dozen seconds.
void Walk() {
  for (SDL_Keycode key : {SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN}) {
    Key(key, true);
    Wait(1800);
    Key(key, false);
    Tap(SDLK_SPACE);
  }
}

struct Figures {
  std::atomic<double> menu{0}, training{0}, level{0};
};

void PlayThePlayer(Figures& figures) {
  Wait(6000);  // loading, then the faded change to the main menu
  figures.menu = PeakMegabytes();
  Click(700, 375);  // the game item: the training, as on a first run
  Wait(3000);
  Walk();
  figures.training = PeakMegabytes();
  Tap(SDLK_ESCAPE);  // pause
  Click(400, 410);   // leave...
  Wait(1000);
  Click(400, 290);  // ...yes, to the main menu
  Wait(1500);
  Tap(SDLK_RETURN);  // the game menu
  Wait(1000);
  Click(400, 270);  // level 1
  Wait(3000);
  Walk();
  figures.level = PeakMegabytes();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void PeakMemoryOfARun(benchmark::State& state) {
  if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::path data = std::filesystem::absolute("Data");
  if (!std::filesystem::exists(data)) {
    state.SkipWithError("run from the build folder, where Data/ is");
    return;
  }
  std::filesystem::path previous = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "zezad-memory-XXXXXX").string();
  std::filesystem::path folder = mkdtemp(pattern.data());
  std::filesystem::create_directory_symlink(data, folder / "Data");
  std::filesystem::current_path(folder);

  Figures figures;
  for (auto _ : state) {
    std::thread player(PlayThePlayer, std::ref(figures));
    TheApp.Run();
    player.join();
  }
  std::printf("peak resident memory: main menu %.1f MB, training %.1f MB, level 1 %.1f MB, whole run %.1f MB\n",
              figures.menu.load(), figures.training.load(), figures.level.load(), PeakMegabytes());
  state.counters["menu_MB"] = figures.menu.load();
  state.counters["training_MB"] = figures.training.load();
  state.counters["level_MB"] = figures.level.load();
  state.counters["peak_MB"] = PeakMegabytes();

  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(PeakMemoryOfARun)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
