// The browser build's program: the same main window on the page's canvas.
// main returns once the first frame has run; the browser then keeps calling
// the frames, so the objects live for the whole page.
#include <sys/stat.h>

#include <cstdio>

#include "app/glview.h"
#include "core/command_line.h"
#include "core/config.h"
#include "gfx/assets.h"
#include "gfx/web/webgl_backend.h"
#include "platform/web/web_platform.h"

int main(int argc, char** argv) {
  // Emscripten's runtime starts with every permission masked, so files the
  // game makes would be unreadable; a page wants the ordinary mask.
  umask(022);
  static WebPlatform platform;
  // zezad.ini comes back from IndexedDB before main. The page's only
  // argument is the language it chose (its address, the player's choice
  // or the browser's languages).
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.action != LaunchAction::Run) std::fprintf(stderr, "%s\n", line.error.c_str());
  LoadConfig(line.action == LaunchAction::Run ? line.options : LaunchOptions{});
  // The file keeps the language the page shows, so that it names a language
  // other than the page's only when the options chose it (web/pre.js).
  StoredConfig.language = Config.language;
  static GLview view;
  SetPlatform(&platform);
  platform.SetContextRestored([] {
    ForgetWebGlObjects();
    UploadPicturesAgain();
  });
  platform.RunDialog(view);
  return 0;
}
