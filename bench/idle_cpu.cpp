// CPU used by the running game while a screen sits idle: the main menu,
// which moves by itself, and the pause menu over the training, which does
// not. The real program runs (window, frame loop and pacing); after a
// settling time the process's CPU time, all threads of the software renderer
// included, is measured over a fixed stretch of wall time, then a close
// request ends the game. For the pause menu a second thread clicks the game
// item (the training, on a first run) and presses Escape while it settles.
//
// Run from the build folder so that Data/ is found; the game runs in a
// temporary folder with a link to it, so no save file of the player's is
// touched. Uses SDL_VIDEODRIVER when set (x11 under Xvfb), offscreen otherwise.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/zezad_app.h"
#include "bench/player_events.h"
#include "core/frame_clock.h"

namespace {

constexpr Uint32 SettleMs = 4000;
// The pause menu needs the main menu up, the training started and faded in.
constexpr Uint32 PauseSettleMs = 10000;
constexpr Uint32 MeasureMs = 5000;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Window {
  double cpuStart = 0, wallStart = 0, cpuEnd = 0, wallEnd = 0;
};

// From the main menu to the pause menu over the training.
void OpenPauseMenu() {
  Wait(PauseSettleMs / 2);
  Click(700, 375);  // the game item
  Wait(PauseSettleMs / 4);
  Key(SDLK_ESCAPE, true);
  Wait(80);
  Key(SDLK_ESCAPE, false);
}

Uint32 StartMeasuring(Uint32, void* param) {
  auto* window = static_cast<Window*>(param);
  window->cpuStart = CpuSeconds();
  window->wallStart = WallSeconds();
  return 0;
}

Uint32 StopAndClose(Uint32, void* param) {
  auto* window = static_cast<Window*>(param);
  window->cpuEnd = CpuSeconds();
  window->wallEnd = WallSeconds();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

void BM_IdleScreenCpu(benchmark::State& state) {
  if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::path data = std::filesystem::absolute("Data");
  std::filesystem::path previous = std::filesystem::current_path();
  // A first run's folder: the game item then starts the training.
  std::string pattern = (std::filesystem::temp_directory_path() / "zezad-idle-XXXXXX").string();
  std::filesystem::path folder = mkdtemp(pattern.data());
  if (std::filesystem::exists(data)) std::filesystem::create_directory_symlink(data, folder / "Data");
  std::filesystem::current_path(folder);
  // The picture placed by keep, the rule a new zezad.ini starts with;
  // ZEZAD_BENCH_ASPECT names another.
  const char* aspect = getenv("ZEZAD_BENCH_ASPECT");
  std::ofstream("zezad.ini") << "aspect = " << (aspect ? aspect : "keep") << "\n";

  const bool paused = state.range(0) == 1;
  for (auto _ : state) {
    // The game runs once per process, so each run has a process of its own.
    struct Result {
      double cpuPerSecond = 0;
      uint32_t screen = 0;
    } result;
    int channel[2];
    if (pipe(channel) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const pid_t child = fork();
    if (child == 0) {
      Window window;
      SDL_Init(SDL_INIT_TIMER);
      const Uint32 settle = paused ? PauseSettleMs : SettleMs;
      SDL_AddTimer(settle, StartMeasuring, &window);
      SDL_AddTimer(settle + MeasureMs, StopAndClose, &window);
      std::thread player;
      if (paused) player = std::thread(OpenPauseMenu);
      TheApp.Run();
      if (player.joinable()) player.join();
      const double wall = window.wallEnd - window.wallStart;
      if (wall > 0) result = {(window.cpuEnd - window.cpuStart) / wall, GameState};
      const bool written = write(channel[1], &result, sizeof result) == ssize_t(sizeof result);
      _exit(written ? 0 : 1);
    }
    close(channel[1]);
    const bool answered = child > 0 && read(channel[0], &result, sizeof result) == ssize_t(sizeof result);
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    if (!answered || result.cpuPerSecond <= 0) {
      state.SkipWithError("the game ended before the measurement");
      break;
    }
    state.counters["cpu_per_second"] = result.cpuPerSecond;
    // The screen the game ended on: 1 the main menu, 16 the pause menu.
    state.counters["screen"] = result.screen;
  }

  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
// Argument: 0 the main menu, 1 the pause menu.
BENCHMARK(BM_IdleScreenCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
