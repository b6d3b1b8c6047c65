// The language chosen in the options: every picture with an English copy is
// loaded again under its number (gfx/assets.cpp ReloadLanguagePictures), in
// an offscreen OpenGL context with the game's own pictures. The other way,
// both sets held from the start, would keep the English copies' textures for
// the whole run. Run from the build folder, where Data/ is:
//   SDL_VIDEODRIVER=offscreen bench/bench_language_switch
#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "game/frame.h"
#include "game/loading.h"
#include "gfx/assets.h"
#include "gfx/catalogue.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/language.h"
#include "platform/sdl_platform.h"
#include "testkit/fake_platform.h"

namespace {

struct Context {
  SdlPlatform sdl;
  bool ready = false;
  Context() { ready = sdl.Init() && sdl.OpenWindow(1024, 768) && sdl.CreateGLContext(); }
  ~Context() { sdl.DeleteGLContext(); }
};

void SwitchLanguage(benchmark::State& state) {
  static Context context;
  if (!context.ready) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  ScopedFakePlatform platform;
  ScreenWidth = 1024;
  ScreenHeight = 768;
  TilesX = 2;
  TilesY = 2;
  Draw().SetBaseState(1024, 768);
  ResetTextureRegistry();
  ResetFrameState();
  FirstActivation = false;
  Settings.loading = 1;
  LoadTexture(Catalogue()[LoadingPictureNumber].colour.c_str(), MenuTextures[LoadingPicture], "");
  LoadAssets();
  const int32_t numbers = TextureCount;
  for (auto _ : state) {
    Language = Language == GameLanguage::English ? GameLanguage::Russian : GameLanguage::English;
    ReloadLanguagePictures();
    uint8_t pixel[4];
    Draw().ReadPixels(0, 0, 1, 1, pixel);
  }
  Language = GameLanguage::Russian;
  // The reload takes no numbers.
  state.counters["numbers_taken"] = TextureCount - numbers;
}
BENCHMARK(SwitchLanguage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
