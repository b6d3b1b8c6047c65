// LoadAssets of the whole picture catalogue with the game's own pictures, in
// an offscreen OpenGL context: every BMP read, packed and uploaded, the
// background cache, the first level, and the 164 nested loading-screen frames
// that the loading bar forces. Run from the build folder, where Data/ is:
//   SDL_VIDEODRIVER=offscreen bench/bench_load_assets
#include <benchmark/benchmark.h>

#include "bench/offscreen_context.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/loading.h"
#include "gfx/assets.h"
#include "gfx/catalogue.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "testkit/fake_platform.h"

namespace {

void LoadWholeCatalogue(benchmark::State& state) {
  static OffscreenContext context;
  if (!context.ready) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  // The SDL context stays current; the fake platform runs each forced repaint
  // as a nested frame, as the window's paint handler does.
  ScopedFakePlatform platform;
  platform->repaintRunsFrame = state.range(0) != 0;
  DrawAt1024x768();
  int loaded = 0;
  for (auto _ : state) {
    LoadEveryPicture();
    WaitForDrawing();
    loaded = 0;
    for (int n = 0; n < TextureCount; ++n) loaded += TextureRegistry[n]->glName != 0 ? 1 : 0;
  }
  state.counters["textures"] = TextureCount;
  state.counters["uploaded"] = loaded;
  state.counters["repaints"] = static_cast<double>(platform->repaints) / static_cast<double>(state.iterations());
}
// Argument: the forced repaints draw the loading screen (1) or nothing (0).
BENCHMARK(LoadWholeCatalogue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
