// The language chosen in the options, going round the shipped languages:
// every picture with a copy in another language is loaded again under its
// number, and the font where a language has its own atlas
// (gfx/assets.cpp ReloadLanguagePictures), in
// an offscreen OpenGL context with the game's own pictures. The other way,
// both sets held from the start, would keep the English copies' textures for
// the whole run. Run from the build folder, where Data/ is:
//   SDL_VIDEODRIVER=offscreen bench/bench_language_switch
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
#include "platform/language.h"
#include "testkit/fake_platform.h"

namespace {

void SwitchLanguage(benchmark::State& state) {
  static OffscreenContext context;
  if (!context.ready) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  ScopedFakePlatform platform;
  DrawAt1024x768();
  LoadEveryPicture();
  const int32_t numbers = TextureCount;
  for (auto _ : state) {
    Language = ShippedLanguages[(size_t(Language) + 1) % ShippedLanguageCount].language;
    ReloadLanguagePictures();
    WaitForDrawing();
  }
  Language = GameLanguage::Russian;
  // The reload takes no numbers.
  state.counters["numbers_taken"] = TextureCount - numbers;
}
BENCHMARK(SwitchLanguage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
