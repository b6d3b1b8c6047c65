// Play frames of the densest shipped level. Run from the build folder, where
// Data/ is: a full frame (update and drawing) at 1024 x 768 in an offscreen
// OpenGL context beside a frame that draws only the background tiles, and one
// play update on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/densest_level.h"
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


struct Game {
  SdlPlatform sdl;
  std::unique_ptr<Simulation> sim;
  bool ready = false;

  Game(uint32_t width, uint32_t height) {
    if (!sdl.Init() || !sdl.OpenWindow(static_cast<int>(width), static_cast<int>(height)) ||
        !sdl.CreateGLContext()) {
      return;
    }
    sim = std::make_unique<Simulation>(SimulationSetup{33, width, height, SimulationDrawing::OpenGl});
    sim->Boot();
    const uint32_t densest = DensestLevel();
    sim->StartLevel(densest, 9);
    std::printf("densest level: %u with %u records\n", densest, CurrentLevel->loadedCount);
    sim->StepUntil([] { return Fade <= 0; }, 200);
    ready = CurrentLevel != nullptr;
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
  Settings.smoothGraphics = static_cast<uint8_t>(state.range(0));
  double full = 0;
  double background = 0;
  for (auto _ : state) {
    Game::KeepPlaying();
    const auto start = Clock::now();
    game.sim->Step();
    Game::Finish();
    const auto middle = Clock::now();
    ClearScreen();
    DrawBackgroundCache();
    FlushDrawing();
    Game::Finish();
    const auto end = Clock::now();
    const double frame = std::chrono::duration<double>(middle - start).count();
    full += frame;
    background += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(frame);
  }
  state.counters["background_only_ms"] = 1000 * background / static_cast<double>(state.iterations());
  state.counters["ratio_to_background"] = background > 0 ? full / background : 0;
  Settings.smoothGraphics = 1;
}
// Argument: smooth graphics on (1) or off (0).
BENCHMARK(PlayFrameBesideBackground)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

void PlayUpdate(benchmark::State& state) {
  Game& game = TheGame();
  if (!game.ready) {
    state.SkipWithError("no offscreen OpenGL context or no level");
    return;
  }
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

}  // namespace
