// Play frames of the costliest shipped level (the most glow draws) and of
// level 29, and of every level one by one. Run from the build folder, where
// Data/ is: a full frame (update and drawing) at 1024 x 768 in an offscreen
// OpenGL context beside a frame that draws only the background tiles, and one
// play update on its own.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "bench/costliest_level.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/play.h"
#include "game/playfield.h"
#include "gfx/draw.h"
#include "platform/sdl_platform.h"
#include "testkit/simulation.h"
#include "world/level.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of every thread: llvmpipe draws on threads of its own, and on a
// shared machine this shows the work a frame costs, where the wall time also
// counts the waits for a free core.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Game {
  SdlPlatform sdl;
  std::unique_ptr<Simulation> sim;
  bool ready = false;
  uint32_t costliest = 0;
  std::array<int, ShippedLevels> glows{};
  uint32_t started = UINT32_MAX;

  Game(uint32_t width, uint32_t height) {
    if (!sdl.Init() || !sdl.OpenWindow(static_cast<int>(width), static_cast<int>(height)) || !sdl.CreateGLContext()) {
      return;
    }
    sim = std::make_unique<Simulation>(SimulationSetup{33, width, height, SimulationDrawing::OpenGl});
    sim->Boot();
    glows = GlowDrawsOfEveryLevel();
    costliest = CostliestLevel();
    std::printf("costliest level: %u (%d glow draws)\n", costliest, glows[costliest]);
    ready = CurrentLevel != nullptr;
  }

  void Start(uint32_t level) {
    if (level == started) return;
    sim->StartLevel(level, 9);
    sim->StepUntil([] { return Fade <= 0; }, 200);
    started = level;
  }
  ~Game() {
    sim.reset();
    sdl.DeleteGLContext();
  }

  // Nobody loses: a reload would make frames that draw nothing.
  static void KeepPlaying() {
    CurrentLevel->playingPlayer().courage = 3;
    CurrentLevel->foesLeft = CurrentLevel->foesLeft > 0 ? CurrentLevel->foesLeft : 1;
  }

  // The software renderer compiles its code for each new kind of draw the
  // first time it meets it; that is left out.
  void WarmUp() {
    for (int frame = 0; frame < 10; ++frame) {
      KeepPlaying();
      sim->Step();
    }
  }

  // One play frame, waited for: its wall time and the CPU of every thread.
  struct Timed {
    double wall = 0;
    double cpu = 0;
  };
  Timed TimedFrame() {
    KeepPlaying();
    const double cpuStart = ProcessCpuSeconds();
    const auto start = Clock::now();
    sim->Step();
    Finish();
    return {std::chrono::duration<double>(Clock::now() - start).count(), ProcessCpuSeconds() - cpuStart};
  }

  // Waits until the drawing has really been done.
  static void Finish() {
    uint8_t pixel[4];
    Draw().ReadPixels(0, 0, 1, 1, pixel);
  }
};

Game& TheGame() {
  static Game game(1024, 768);
  return game;
}

void PlayFrameBesideBackground(benchmark::State& state) {
  Game& game = TheGame();
  if (!game.ready) {
    state.SkipWithError("no offscreen OpenGL context or no level");
    return;
  }
  game.Start(state.range(1) ? uint32_t(state.range(1)) : game.costliest);
  Settings.smoothGraphics = static_cast<uint8_t>(state.range(0));
  game.WarmUp();
  double full = 0;
  double background = 0;
  double fullCpu = 0;
  double backgroundCpu = 0;
  for (auto _ : state) {
    const Game::Timed frame = game.TimedFrame();
    const auto middle = Clock::now();
    const double cpuMiddle = ProcessCpuSeconds();
    ClearScreen();
    DrawBackgroundCache();
    FlushDrawing();
    Game::Finish();
    const auto end = Clock::now();
    fullCpu += frame.cpu;
    backgroundCpu += ProcessCpuSeconds() - cpuMiddle;
    full += frame.wall;
    background += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(frame.wall);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["background_only_ms"] = 1000 * background / frames;
  state.counters["ratio_to_background"] = background > 0 ? full / background : 0;
  state.counters["full_cpu_ms"] = 1000 * fullCpu / frames;
  state.counters["background_cpu_ms"] = 1000 * backgroundCpu / frames;
  state.counters["cpu_ratio"] = backgroundCpu > 0 ? fullCpu / backgroundCpu : 0;
  Settings.smoothGraphics = 1;
}
// Arguments: smooth graphics on (1) or off (0); the level (0 for the costliest).
BENCHMARK(PlayFrameBesideBackground)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 29})
    ->Args({0, 29})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void PlayUpdate(benchmark::State& state) {
  Game& game = TheGame();
  if (!game.ready) {
    state.SkipWithError("no offscreen OpenGL context or no level");
    return;
  }
  game.Start(game.costliest);
  GameState = StatePlaying;
  FrameScale = 1;
  AnimStep = 0.4f;
  for (auto _ : state) {
    Game::KeepPlaying();
    StartDelay = 0;
    benchmark::DoNotOptimize(RunPlayUpdate());
  }
}
BENCHMARK(PlayUpdate)->Unit(benchmark::kMicrosecond);

// One smooth frame of each level in turn, with its glow draws beside it.
void PlayFrameOfLevel(benchmark::State& state) {
  Game& game = TheGame();
  if (!game.ready) {
    state.SkipWithError("no offscreen OpenGL context or no level");
    return;
  }
  const uint32_t level = uint32_t(state.range(0));
  game.Start(level);
  Settings.smoothGraphics = 1;
  game.WarmUp();
  double cpu = 0;
  for (auto _ : state) {
    const Game::Timed frame = game.TimedFrame();
    state.SetIterationTime(frame.wall);
    cpu += frame.cpu;
  }
  state.counters["glow_draws"] = game.glows[level];
  state.counters["full_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(PlayFrameOfLevel)->DenseRange(0, ShippedLevels - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
