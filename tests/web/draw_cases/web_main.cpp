// The renderer comparison's cases in the browser: WebGL on the page's canvas,
// each case drawn and read back in one call from the page's script, before
// the browser may clear the picture.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <vector>

#include "platform/web/web_platform.h"
#include "tests/web/draw_cases/cases.h"

int main() {
  umask(022);
  emscripten_set_canvas_element_size("#canvas", 800, 600);
  // The game's own WebGL context on the page's canvas.
  static WebPlatform platform;
  if (!platform.CreateGLContext()) return 1;
  EM_ASM(Module['drawCasesReady'] = true;);
  return 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int zezad_draw_case_count() { return DrawCaseCount(); }

EMSCRIPTEN_KEEPALIVE const char* zezad_draw_case_name(int index) { return DrawCaseName(index); }

// The picture's 800x600 RGBA bytes, rows from the bottom; null when not drawn.
EMSCRIPTEN_KEEPALIVE const uint8_t* zezad_draw_case(int index) {
  static std::vector<uint8_t> rgba;
  return DrawCase(index, "/tmp", rgba) ? rgba.data() : nullptr;
}
}
