#include "app/zezad_app.h"

#include "app/glview.h"
#include "core/config.h"
#include "platform/language.h"
#include "platform/sdl_platform.h"
#include "platform/x11_display_loss.h"
#include "sound/sound.h"

ZezadApp TheApp;

int ZezadApp::Run() {
  LoadConfig(launch);
  Language = Config.language == Language::En ? GameLanguage::English : GameLanguage::Russian;
  SdlPlatform platform;
  platform.SetWindowedSize(Config.windowWidth, Config.windowHeight);
  // Without a display there is nothing to draw on; Init says so.
  if (!platform.Init()) return 1;
  // Nor without a window that can take OpenGL.
  if (!platform.OpenWindow()) {
    platform.ShowMessageBox(MessageCaption, NoContextMessage);
    return 1;
  }
  SetPlatform(&platform);
  // A lost display still leaves the player's progress saved.
  SetDisplayLostHook([] {
    if (MainWindow) MainWindow->SaveWithoutDisplay();
  });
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
