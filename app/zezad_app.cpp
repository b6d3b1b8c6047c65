#include "app/zezad_app.h"

#include <cstdio>

#include "app/glview.h"
#include "platform/sdl_platform.h"
#include "sound/sound.h"

ZezadApp TheApp;

int ZezadApp::Run() {
  SdlPlatform platform;
  if (!platform.Init()) {
    std::fprintf(stderr, "%s %s\n", MessageCaption, NoContextMessage);
    return 1;
  }
  SetPlatform(&platform);
  int exitCode;
  {
    GLview view;
    exitCode = platform.RunDialog(view);
  }
  ReleaseSound();
  SetPlatform(nullptr);
  platform.Quit();
  return exitCode;
}
