// Draws the renderer comparison's cases through OpenGL 1.1 in an offscreen
// window and writes each picture to FOLDER/NAME.rgba: RGBA rows from the
// bottom, 800x600. Run from the build folder, where Data/ is.
//
// usage: draw_cases FOLDER
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl_platform.h"
#include "tests/web/draw_cases/cases.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_cases FOLDER\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Textures give their names back at exit; the context stays until then.
  static SdlPlatform platform;
  if (!platform.Init() || !platform.OpenWindow(800, 600) || !platform.CreateGLContext()) {
    std::fprintf(stderr, "draw_cases: no offscreen OpenGL context\n");
    return 1;
  }
  const std::string folder = argv[1];
  std::vector<uint8_t> rgba;
  int failed = 0;
  for (int i = 0; i < DrawCaseCount(); ++i) {
    const std::string path = folder + "/" + DrawCaseName(i) + ".rgba";
    FILE* out = nullptr;
    if (!DrawCase(i, folder.c_str(), rgba) || !(out = std::fopen(path.c_str(), "wb")) ||
        std::fwrite(rgba.data(), 1, rgba.size(), out) != rgba.size()) {
      std::fprintf(stderr, "draw_cases: %s not drawn\n", DrawCaseName(i));
      ++failed;
    }
    if (out) std::fclose(out);
  }
  return failed ? 1 : 0;
}
