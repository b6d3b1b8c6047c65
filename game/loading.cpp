#include "game/loading.h"

#include "core/frame_clock.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "gfx/assets.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "world/splash.h"

void LoadAssets() {
  if (!LoadPictureCatalogue()) return;
  // The thrown water waits out of sight until the first throw.
  HideSplash();
  Splash.speed = 30;
  ReplaceLevel();
  Fade = 1.0f;
  NextState = StateMainMenu;
}

void FinishStartup() {
  SetAlphaState();
  LoadTexture(LoadingPicturePath, MenuTextures[LoadingPicture], "");
  InstallKeyBindings();
}
