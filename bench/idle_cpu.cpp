// CPU used by the running game while the screen sits idle. The real program
// runs (window, frame loop and pacing); after a settling time the process's
// CPU time, all threads of the software renderer included, is measured over
// a fixed stretch of wall time, then a close request ends the game.
//
// Run from the build folder so that Data/ is found; the game runs in a
// temporary folder with a link to it, so no save file of the player's is
// touched. Uses SDL_VIDEODRIVER when set (x11 under Xvfb), offscreen otherwise.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/zezad_app.h"

namespace {

constexpr Uint32 SettleMs = 4000;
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
  std::string pattern = (std::filesystem::temp_directory_path() / "zezad-idle-XXXXXX").string();
  std::filesystem::path folder = mkdtemp(pattern.data());
  if (std::filesystem::exists(data)) std::filesystem::create_directory_symlink(data, folder / "Data");
  std::filesystem::current_path(folder);

  for (auto _ : state) {
    Window window;
    SDL_Init(SDL_INIT_TIMER);
    SDL_AddTimer(SettleMs, StartMeasuring, &window);
    SDL_AddTimer(SettleMs + MeasureMs, StopAndClose, &window);
    TheApp.Run();
    double wall = window.wallEnd - window.wallStart;
    if (wall <= 0) {
      state.SkipWithError("the game ended before the measurement");
      break;
    }
    state.counters["cpu_per_second"] = (window.cpuEnd - window.cpuStart) / wall;
  }

  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_IdleScreenCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
