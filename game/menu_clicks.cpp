/*
 * Turns a left click into changes of shared state. GameState switches screens at once, while Fade
 * with NextState goes through the fade. Each handler tests its places in order and acts on the
 * first hit, so an earlier test wins where places overlap. A level start needs LevelNumber and
 * CarriedCharges set before RequestLevelStart.
 */
#include "game/menu_clicks.h"

#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_try.h"
#include "game/fast_offer.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/mouse.h"
#include "game/options_pages.h"
#include "game/packs_screen.h"
#include "game/times_screen.h"
#include "gfx/menu_layout.h"
#include "platform/platform.h"
#include "save/progress.h"
#include "sound/sound.h"
#include "world/level.h"

namespace {

bool Inside(float v, float low, float high) { return low < v && v < high; }

// For places that OnScreen must convert to play-field units; the main menu's items and the fast
// offer's answers are tested as they stand.
bool On(const MenuPlace& item, float px, float py) { return Contains(OnScreen(item), px, py); }

// The main menu's items reach past the right edge of the screen.
bool OnMain(const MenuPlace& item, float px, float py) {
  MenuPlace reaching = item;
  reaching.right = MainItemsReach;
  return Contains(reaching, px, py);
}

// A chapter row of the game menu: the game's own set's chapter, from its
// first level with the charges the set gives it, or the continue screen.
void StartChapter(int chapter) {
  const LevelSet& set = BuiltinSet();
  // A refused manifest leaves the set without levels, and the row then does nothing. A negative
  // chapter becomes a huge size_t and is turned away too.
  if (size_t(chapter) >= set.chapters.size()) return;
  const LevelChapter& row = set.chapters[size_t(chapter)];
  // The set comes first: LevelNumber counts in it, and ChapterProgress below must be this set's.
  // The level and charges are stored even when the continue screen follows, which finds the
  // chapter by them and starts again with them.
  PlaySet(set);
  LevelNumber = row.firstLevel;
  CarriedCharges = row.startCharges;
  if (ChapterProgress[chapter].continueLevel != 0)
    GameState = StateContinue;
  else
    RequestLevelStart();
}

}  // namespace

bool OnBack(float px, float py) { return On(BackClickPlace, px, py); }

// There is no lower limit on py, so a click above the field's top edge counts as well. The side
// edges are excluded.
bool OnHudPanels(float px, float py) { return (Inside(px, 100, 200) || Inside(px, 600, 700)) && py < 25; }

void ClickMainMenu(float px, float py) {
  if (OnMain(MainGameItem, px, py)) {
    if (TrainingDone) {
      GameState = StateGameMenu;
    } else {
      StartTraining();
    }
  } else if (OnMain(MainOptionsItem, px, py)) {
    GameState = StateOptions;
  } else if (ThePlatform().CanExit() && OnMain(MainExitItem, px, py)) {
    ThePlatform().EndDialog(0);
  } else if (OnMain(MainCustomItem, px, py)) {
    OpenPacksScreen();
  }
}

// Changes nothing off both rows. With a slider from 200 to 400, px 250 gives a volume of 0.25.
void DragSlider(float px, float py) {
  // Both grooves run from silent at the left of the slider to full at its right.
  const MenuPlace effects = OnScreen(EffectsSlider);
  const float volume = (px - effects.left) / (effects.right - effects.left);
  if (On(EffectsSlider, px, py))
    EffectsVolume = volume;
  else if (On(MusicSlider, px, py))
    MusicVolume = volume;
}

void ClickOptions(float px, float py) {
  if (CurrentOptionsPage() != OptionsPage::Sound) {
    ClickOptionsPage(px, py);
    return;
  }
  if (OnBack(px, py)) {
    // The options open from the main menu and from the pause menu, so the way back depends on the
    // current state.
    GameState = ScreenInfoOf(GameState).back;
    SaveProgress();
    return;
  }
  DragSlider(px, py);
  if (On(SmoothItem, px, py))
    Settings.smoothGraphics = 1;
  else if (On(FastItem, px, py))
    Settings.smoothGraphics = 0;
  else if (On(MoreOptionsItem, px, py))
    OpenSettingsPage();
  SliderDrag = true;
}

void ClickContinue(float px, float py) {
  if (OnBack(px, py)) {
    GameState = StateMainMenu;
    return;
  }
  if (On(ContinueItem, px, py)) {
    const int32_t chapter = ChapterOf(LevelNumber);
    const ChapterRecord* record = ChapterRecordOf(LevelNumber);
    if (record == nullptr) return;
    // Only a level of this very chapter can be continued.
    if (ChapterOf(static_cast<uint32_t>(record->continueLevel)) != chapter) return;
    LevelNumber = static_cast<uint32_t>(record->continueLevel);
    CarriedCharges = record->continueCharges;
    RequestLevelStart();
  } else if (On(StartAgainItem, px, py)) {
    RequestLevelStart();
  }
}

void ClickGameMenu(float px, float py) {
  // Whatever the click does, the next level needs a fresh background.
  Settings.rebuildBackground = 1;
  // Cleared before any row is tested; StartChapter sets it again.
  LevelNumber = 0;
  if (OnBack(px, py)) {
    GameState = StateMainMenu;
    return;
  }
  if (On(TrainingItem, px, py)) {
    StartTraining();
    return;
  }
  for (int chapter = 0; chapter < ChapterCount; ++chapter) {
    if (On(ChapterItems[chapter], px, py)) {
      StartChapter(chapter);
      return;
    }
  }
  if (GameTimesShown() && On(GameTimesItem, px, py)) OpenTimesScreen();
}

void ClickChapterResult() {
  Fade = 1;
  NextState = AfterChapterResult();
}

void ClickPlaying(float px, float py) {
  // Once training is finished a click anywhere leaves it, even one on the panels.
  if (TrainingFinished()) {
    LeaveTraining();
    return;
  }
  if (OnHudPanels(px, py)) {
    GameState = StatePauseMenu;
    return;
  }
  if (CurrentLevel == nullptr) return;
  Player& player = CurrentLevel->playingPlayer();
  // A click during a fright or a crossing is dropped, not kept for later.
  if (player.frightTime <= 0 && !player.crossing) {
    player.targetX = px;
    player.targetY = py;
    player.clickWalk = true;
  }
}

void ClickPauseMenu(float px, float py) {
  // The offer's answers are tested before the menu's rows, and only while it stands.
  if (FastOfferShown() && Contains(FastOfferYesItem, px, py)) {
    AcceptFastOffer();
  } else if (FastOfferShown() && Contains(FastOfferNoItem, px, py)) {
    DeclineFastOffer();
  } else if (OnBack(px, py) || On(ResumeItem, px, py)) {
    GameState = StatePlaying;
  } else if (On(RestartItem, px, py)) {
    RestartLevel();
    GameState = StatePlaying;
  } else if (On(PauseOptionsItem, px, py)) {
    GameState = StatePauseOptions;
  } else if (On(LeaveItem, px, py)) {
    GameState = StateLeaveLevel;
  }
}

void ClickLeaveLevel(float px, float py) {
  if (OnBack(px, py) || On(LeaveNoItem, px, py)) {
    GameState = StatePauseMenu;
  } else if (On(LeaveYesItem, px, py)) {
    // The continue point must be recorded before saving, or the saved progress would lack it.
    RecordContinuePoint();
    SaveProgress();
    Fade = 1;
    NextState = StateMainMenu;
  }
}
