// Play frames at the common display sizes. Run from the build folder, where
// Data/ is: the costliest shipped level (the most glow draws) and level 29,
// at sizes from 1024 x 768 to 3840 x 2160 in an offscreen OpenGL context,
// drawn as the game draws them (at most 1024 x 768, scaled up onto the
// display), under the keep and the stretch rule.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "app/glview.h"
#include "app/picture_place.h"
#include "bench/costliest_level.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "gfx/draw.h"
#include "platform/sdl_platform.h"
#include "testkit/simulation.h"
#include "world/level.h"

namespace {

constexpr int LargestWidth = 3840;
constexpr int LargestHeight = 2160;
constexpr int WarmUpFrames = 10;

struct Game {
  SdlPlatform sdl;
  std::unique_ptr<Simulation> sim;
  uint32_t costliest = 0;
  bool ready = false;

  Game() {
    // One surface as large as the largest display; smaller displays use its
    // lower-left corner, which costs the same as a window of their size.
    if (!sdl.Init() || !sdl.OpenWindow(LargestWidth, LargestHeight) || !sdl.CreateGLContext()) return;
    sim = std::make_unique<Simulation>(SimulationSetup{33, 1024, 768, SimulationDrawing::OpenGl});
    sim->Boot();
    costliest = CostliestLevel();
    std::printf("costliest level: %u\n", costliest);
    ready = true;
  }
  ~Game() {
    sim.reset();
    sdl.DeleteGLContext();
  }
};

Game& TheGame() {
  static Game game;
  return game;
}

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

void Finish() {
  uint8_t pixel[4];
  Draw().ReadPixels(0, 0, 1, 1, pixel);
}

// Arguments: level (0 for the costliest), width, height, and the aspect
// rule (0 stretch, 1 keep, 2 integer). The picture is placed as the game
// places it: drawn at its drawn size in the surface's corner and scaled up.
void PlayFrameAtSize(benchmark::State& state) {
  Game& game = TheGame();
  if (!game.ready) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  const uint32_t level = state.range(0) ? uint32_t(state.range(0)) : game.costliest;
  const uint32_t width = uint32_t(state.range(1));
  const uint32_t height = uint32_t(state.range(2));
  const AspectRule rule = AspectRule(state.range(3));
  PlacePicture({width, height}, {width, height}, rule);
  Settings.smoothGraphics = 1;
  game.sim->StartLevel(level, 9);
  game.sim->StepUntil([] { return Fade <= 0; }, 200);
  auto frame = [&game] {
    CurrentLevel->playingPlayer().courage = 3;
    if (CurrentLevel->foesLeft <= 0) CurrentLevel->foesLeft = 1;
    game.sim->Step();
    Finish();
  };
  // The first frames at a new size rebuild the background cache and compile
  // the renderer's code for its states; a row of few frames would count them.
  for (int i = 0; i < WarmUpFrames; ++i) frame();
  const double cpuStart = ProcessCpuMs();
  for (auto _ : state) frame();
  // The CPU of every thread (llvmpipe draws on threads of its own) per frame:
  // on a shared machine this shows the work a frame costs, where the wall
  // time also counts the waits for a free core.
  state.counters["process_cpu_ms"] = (ProcessCpuMs() - cpuStart) / double(state.iterations());
  state.counters["drawn_w"] = ScreenWidth;
  state.counters["drawn_h"] = ScreenHeight;
}

// The common displays under keep (the default rule) and, for comparison,
// stretch.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int level : {0, 17, 29})
    for (int rule : {int(AspectRule::Keep), int(AspectRule::Stretch)})
      for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}})
        b->Args({level, w, h, rule});
}
BENCHMARK(PlayFrameAtSize)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
