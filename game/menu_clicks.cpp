#include "game/menu_clicks.h"

#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/mouse.h"
#include "platform/platform.h"
#include "save/progress.h"
#include "sound/sound.h"
#include "world/level.h"

namespace {

bool Inside(float v, float low, float high) { return low < v && v < high; }
// low <= v < high: the rows below the first of a column share their edges.
bool From(float v, float low, float high) { return low <= v && v < high; }

// The charges each chapter row starts its first level with.
struct ChapterRow {
  float top;
  uint32_t firstLevel;
  int32_t charges;
};
constexpr ChapterRow ChapterRows[ChapterCount] = {{240, 1, 3}, {300, 11, 2}, {350, 21, 1}};

void StartChapter(int chapter) {
  LevelNumber = ChapterRows[chapter].firstLevel;
  CarriedCharges = ChapterRows[chapter].charges;
  if (ChapterProgress[chapter].continueLevel != 0)
    GameState = StateContinue;
  else
    RequestLevelStart();
}

}  // namespace

bool OnBack(float px, float py) { return Inside(px, 450, 600) && Inside(py, 100, 150); }

void ClickMainMenu(float px, float py) {
  if (!(600 < px)) return;
  if (Inside(py, 350, 400)) {
    if (TrainingDone) {
      GameState = StateGameMenu;
    } else {
      LevelNumber = 0;
      CarriedCharges = 9;
      RequestLevelStart();
    }
  } else if (From(py, 400, 450)) {
    GameState = StateOptions;
  } else if (From(py, 450, 500)) {
    ThePlatform().EndDialog(0);
  }
}

void DragSlider(float px, float py) {
  if (!Inside(px, 355, 570) || !Inside(py, 190, 300)) return;
  const float volume = (px - 355) / 215;
  if (py < 240)
    EffectsVolume = volume;
  else
    MusicVolume = volume;
}

void ClickOptions(float px, float py) {
  if (OnBack(px, py)) {
    GameState = GameState == StatePauseOptions ? StatePauseMenu : StateMainMenu;
    SaveProgress();
    return;
  }
  DragSlider(px, py);
  if (Inside(px, 250, 500) && Inside(py, 350, 450)) Settings.smoothGraphics = py < 400;
  SliderDrag = true;
}

void ClickContinue(float px, float py) {
  if (OnBack(px, py)) {
    GameState = StateMainMenu;
    return;
  }
  if (!Inside(px, 250, 500)) return;
  if (Inside(py, 250, 370)) {
    const int32_t chapter = ChapterOf(LevelNumber);
    if (chapter < 0) return;
    const ChapterRecord& record = ChapterProgress[chapter];
    // Only a level of this very chapter can be continued.
    if (ChapterOf(static_cast<uint32_t>(record.continueLevel)) != chapter) return;
    LevelNumber = static_cast<uint32_t>(record.continueLevel);
    CarriedCharges = record.continueCharges;
    RequestLevelStart();
  } else if (From(py, 370, 450)) {
    RequestLevelStart();
  }
}

void ClickGameMenu(float px, float py) {
  // Whatever the click does, the next level needs a fresh background.
  Settings.rebuildBackground = 1;
  LevelNumber = 0;
  if (OnBack(px, py)) {
    GameState = StateMainMenu;
    return;
  }
  if (!Inside(px, 250, 550)) return;
  if (Inside(py, 190, 240)) {
    LevelNumber = 0;
    CarriedCharges = 1;
    RequestLevelStart();
    return;
  }
  const float bottoms[ChapterCount] = {300, 350, 400};
  for (int chapter = 0; chapter < ChapterCount; ++chapter) {
    if (From(py, ChapterRows[chapter].top, bottoms[chapter])) {
      StartChapter(chapter);
      return;
    }
  }
}

void ClickChapterResult() {
  Fade = 1;
  NextState = StateMainMenu;
}

void ClickPlaying(float px, float py) {
  if (TrainingFinished()) {
    LeaveTraining();
    return;
  }
  if ((Inside(px, 100, 200) || Inside(px, 600, 700)) && py < 25) {
    GameState = StatePauseMenu;
    return;
  }
  if (CurrentLevel == nullptr) return;
  Player& player = CurrentLevel->playingPlayer();
  if (player.frightTime <= 0 && !player.crossing) {
    player.targetX = px;
    player.targetY = py;
    player.clickWalk = true;
  }
}

void ClickPauseMenu(float px, float py) {
  const bool inColumn = Inside(px, 250, 550);
  if (OnBack(px, py) || (inColumn && Inside(py, 200, 270))) {
    GameState = StatePlaying;
  } else if (inColumn && From(py, 270, 325)) {
    // No courage left: the level darkens and starts over.
    if (CurrentLevel != nullptr) CurrentLevel->playingPlayer().courage = 0;
    GameState = StatePlaying;
  } else if (inColumn && From(py, 325, 380)) {
    GameState = StatePauseOptions;
  } else if (inColumn && From(py, 380, 440)) {
    GameState = StateLeaveLevel;
  }
}

void ClickLeaveLevel(float px, float py) {
  const bool inColumn = Inside(px, 250, 550);
  if (OnBack(px, py) || (inColumn && From(py, 330, 450))) {
    GameState = StatePauseMenu;
  } else if (inColumn && Inside(py, 250, 330)) {
    RecordContinuePoint();
    SaveProgress();
    Fade = 1;
    NextState = StateMainMenu;
  }
}
