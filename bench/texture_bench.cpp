// The BMP reader and LoadTexture for a 128x128 sprite pair (colour + alpha),
// the size of a creature frame. LoadTexture runs on a real OpenGL context
// (offscreen unless SDL_VIDEODRIVER says otherwise).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "../tests/support/bmp_file.h"
#include "core/settings.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "platform/sdl_platform.h"

namespace {

// A colour and an alpha picture in a temporary folder for the whole run.
struct SpritePair {
  std::filesystem::path folder;
  std::string colour, alpha;
  SpritePair() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zezad-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    colour = (folder / "sprite.bmp").string();
    alpha = (folder / "sprite_a.bmp").string();
    testbmp::Write(colour, testbmp::Make24(128, 128, [](int x, int y) {
                     return uint32_t(x * 2) << 16 | uint32_t(y * 2) << 8 | 90;
                   }));
    testbmp::Write(alpha, testbmp::Make24(128, 128, [](int x, int y) {
                     return (x - 64) * (x - 64) + (y - 64) * (y - 64) < 3600 ? 0xFFFFFFu : 0u;
                   }));
  }
  ~SpritePair() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

SpritePair& Pair() {
  static SpritePair pair;
  return pair;
}

void BM_ReadBmp128(benchmark::State& state) {
  BmpImage image;
  for (auto _ : state) {
    ReadBmp(Pair().colour.c_str(), image);
    benchmark::DoNotOptimize(image.rgb.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 128 * 128 * 3);
}
BENCHMARK(BM_ReadBmp128);

void BM_DecodeBmp128FromMemory(benchmark::State& state) {
  std::vector<uint8_t> file;
  ReadWholeFile(Pair().colour.c_str(), file);
  BmpImage image;
  for (auto _ : state) {
    DecodeBmp(file.data(), file.size(), image);
    benchmark::DoNotOptimize(image.rgb.data());
  }
}
BENCHMARK(BM_DecodeBmp128FromMemory);

void BM_LoadTexture128Pair(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SdlPlatform platform;
  if (!platform.Init() || !platform.OpenWindow(800, 600) || !platform.CreateGLContext()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  Settings.smoothGraphics = 1;
  // As during the asset loading: one staging buffer for every picture.
  std::vector<uint8_t> staging(PixelStagingBytes);
  PixelStaging = staging.data();
  {
    Texture texture;
    for (auto _ : state) {
      LoadTexture(Pair().colour.c_str(), texture, Pair().alpha.c_str());
      benchmark::DoNotOptimize(texture.glName);
    }
    // Uploads are queued; the last one must be done before the clock stops.
    FlushDrawing();
  }
  PixelStaging = nullptr;
  ResetTextureRegistry();
}
BENCHMARK(BM_LoadTexture128Pair);

}  // namespace
