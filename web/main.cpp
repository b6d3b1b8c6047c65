// The browser build's program: the same main window on the page's canvas.
// main returns once the first frame has run; the browser then keeps calling
// the frames, so the objects live for the whole page.
#include "app/glview.h"
#include "core/config.h"
#include "platform/web/web_platform.h"

#include <sys/stat.h>

int main() {
  // Emscripten's runtime starts with every permission masked, so files the
  // game makes would be unreadable; a page wants the ordinary mask.
  umask(022);
  static WebPlatform platform;
  // zezad.ini comes back from IndexedDB before main; a page has no command line.
  LoadConfig(LaunchOptions{});
  static GLview view;
  SetPlatform(&platform);
  platform.RunDialog(view);
  return 0;
}
