#include "game/still_picture.h"

#include <algorithm>

#include "core/frame_clock.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/captions.h"
#include "game/level_flow.h"
#include "game/run_state.h"
#include "game/screens.h"
#include "sound/sound.h"
#include "world/hud_pulses.h"
#include "world/level.h"

namespace {

constinit StillPicture& Shown = GameRun.ShownPicture;
constinit bool& Known = GameRun.ShownPictureKnown;
constinit uint32_t& DrawnTick = GameRun.MenuDrawnTick;
constinit float& RestedUnits = GameRun.MenuRestedUnits;

// A heads-up pulse counts itself down in the drawing of a numbered level's
// panels (the training has none), and so does a caption; the last frame of
// either still shows it.
bool CountingDown() {
  const bool pulsing =
      ShowsPlayField(GameState) && LevelNumber != 0 && (CourageFlash >= 0 || ChargeFlash >= 0 || LevelFlash >= 0);
  return pulsing || CaptionTime > 0 || StartedVoiceLine >= 0;
}

StillPicture Now() {
  StillPicture now;
  now.state = GameState;
  now.level = LevelNumber;
  // A highlight of no strength draws nothing, wherever it lies.
  if (HoverBox.strength > 0) now.hover = HoverBox;
  now.effects = EffectsVolume;
  now.music = MusicVolume;
  now.smooth = Settings.smoothGraphics;
  now.width = ScreenWidth;
  now.height = ScreenHeight;
  now.field = CurrentLevel;
  if (CurrentLevel != nullptr) {
    now.playerX = CurrentLevel->playingPlayer().x;
    now.playerY = CurrentLevel->playingPlayer().y;
    now.foes = CurrentLevel->foesLeft;
  }
  return now;
}

// An animated menu screen with nothing changed on it since its last frame.
bool MenuStands() {
  return Known && ShowsMenuBackground(GameState) && !ScreenInfoOf(GameState).still && Fade < 0 && NextState == 0 &&
         !Settings.loading && Now().hover == Shown.hover;
}

}  // namespace

bool PictureUnchanged() {
  if (!Known || !ScreenInfoOf(GameState).still || Fade >= 0 || NextState != 0 || Settings.rebuildBackground ||
      Settings.loading)
    return false;
  if (CountingDown()) return false;
  return Now() == Shown;
}

bool MenuRests() {
  // The clock as this frame read it: a recording holds every reading.
  if (!MenuStands() || LastTick - DrawnTick >= MenuFrameMs) return false;
  RestedUnits += FrameScale;
  return true;
}

void TakeRestedTime() {
  if (RestedUnits > 0 && MenuStands()) {
    FrameScale = std::min(2.0f, FrameScale + RestedUnits);
    AnimStep = 0.4f * FrameScale;
  }
  RestedUnits = 0;
}

void NotePictureDrawn() {
  Shown = Now();
  DrawnTick = LastTick;
  Known = !CountingDown();
}

void RedrawPicture() { Known = false; }
