#include "app/zezad_app.h"

#include "app/config.h"
#include "app/glview.h"
#include "platform/sdl_platform.h"
#include "sound/sound.h"

ZezadApp TheApp;

int ZezadApp::Run() {
  LoadConfig(launch);
  SdlPlatform platform;
  platform.SetWindowedSize(Config.windowWidth, Config.windowHeight);
  // Without video or without a window that can take OpenGL there is nothing
  // to draw on.
  if (!platform.Init() || !platform.OpenWindow()) {
    platform.ShowMessageBox(MessageCaption, NoContextMessage);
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
