#include "game/loading.h"

#include "core/frame_clock.h"
#include "game/level_flow.h"
#include "gfx/assets.h"
#include "world/splash.h"

namespace {

// The thrown water waits out of sight until the first throw.
void HideSplash() {
  Splash.x = Splash.y = -100;
  Splash.targetX = Splash.targetY = -100;
  Splash.speed = 30;
}

}  // namespace

void LoadAssets() {
  if (!LoadPictureCatalogue()) return;
  HideSplash();
  ReplaceLevel();
  Fade = 1.0f;
  NextState = StateMainMenu;
}
