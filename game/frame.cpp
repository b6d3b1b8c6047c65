#include "game/frame.h"

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/assists.h"
#include "game/captions.h"
#include "game/editor_screen.h"
#include "game/editor_try.h"
#include "game/fast_offer.h"
#include "game/keeping_note.h"
#include "game/level_clock.h"
#include "game/level_lines.h"
#include "game/loading.h"
#include "game/menu_note.h"
#include "game/play.h"
#include "game/screens.h"
#include "game/still_picture.h"
#include "game/watching.h"
#include "gfx/assets.h"
#include "gfx/draw.h"
#include "platform/platform.h"
#include "sound/sound.h"

// The steps are per frame, not scaled: the music fades in slowly on the menus
// and plays at 70 per cent of the setting during play.
void ApplyMusicVolumeRule() {
  if (MusicVolume < 0.1f) {
    SetMusicVolume(0);
    return;
  }
  if (ScreenInfoOf(GameState).options) {
    // The slider is heard at once.
    SetMusicVolume(MusicVolume);
    return;
  }
  float before = CurrentMusicVolume;
  if (GameState == StatePlaying) {
    float target = 0.7f * MusicVolume;
    if (CurrentMusicVolume > target)
      CurrentMusicVolume -= 0.05f;
    else if (CurrentMusicVolume < target)
      CurrentMusicVolume += 0.02f;
  } else if (CurrentMusicVolume > MusicVolume) {
    CurrentMusicVolume -= 0.02f;
  } else if (CurrentMusicVolume < MusicVolume / 3) {
    CurrentMusicVolume += 0.001f;
  } else if (CurrentMusicVolume < MusicVolume) {
    CurrentMusicVolume += 0.005f;
  }
  if (CurrentMusicVolume != before) SetMusicVolume(CurrentMusicVolume);
}

bool AdvanceFade() {
  if (Fade < 0) return false;
  Fade -= 0.03f * FrameScale;
  return true;
}

void DrawFadeOverlay() {
  if (!Settings.smoothGraphics) return;
  // Fade 0.75 gives 0.5, 0.5 gives full black and 0.25 gives 0.5 again; the screen changes just
  // past the black.
  float opacity = Fade > 0.5f ? 2 - 2 * Fade : 2 * Fade;
  SetTexturing(false);
  SetBlending(true);
  SetColour(0, 0, 0, opacity);
  FillQuad(-1, -1, 801, -1, 801, 601, -1, 601);
  SetWhite();
}

// A frame of a still screen whose picture is already shown: what runs on by
// itself (the music's volume, the highlight found for the pointer) goes on,
// and nothing is drawn or presented.
void KeepStillFrame() {
  ApplyMusicVolumeRule();
  HoldPlay();
  FindHoverHighlight();
}

void RunFrame() {
  AdvanceClock();
  ApplyGameSpeed();
  AdvanceKeepingNote();
  if (PictureUnchanged() || MenuRests()) {
    KeepStillFrame();
    return;
  }
  TakeRestedTime();
  // The bars beside the picture are black in every frame shown.
  Draw().ClearBars();

  if (GameState == StateLoading) {
    DrawLoadingScreen();
    if (FirstActivation) {
      FirstActivation = false;
      LoadAssets();
    }
  }
  ApplyRequestedState();
  NotePictureDrawn();
  if (ScreenInfoOf(GameState).cleared) ClearScreen();
  if (ShowsMenuBackground(GameState)) UpdateMenuBackground();
  ApplyMusicVolumeRule();
  if (GameState != StatePlaying) HoldPlay();
  if (ShowsPlayField(GameState)) {
    if (GameState == StatePlaying && !RunPlayUpdate()) return;
    DrawPlayField();
    DrawShapeMarks();
    DrawPracticeMark();
  }
  if (ShowsMenuPanel(GameState)) DrawMenuPanel();
  if (GameState == StateChapterResult) DrawChapterResult();
  DrawFastOffer();
  if (GameState == StateEditor) DrawEditorScreen();
  UpdateHoverHighlight();
  DrawMenuNote();
  DrawCaption();
  DrawKeepingNote();
  if (AdvanceFade()) DrawFadeOverlay();
  DrawClearedTime();
  ShowLevelOutcome();
  if (WatchingReplay) DrawWatchingMarks();
  FlushDrawing();
  ThePlatform().Present();
}
