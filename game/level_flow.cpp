#include "game/level_flow.h"

#include <algorithm>

#include "core/messages.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/playfield.h"
#include "platform/platform.h"
#include "save/progress.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/loader.h"
#include "world/random.h"
#include "world/splash.h"

namespace {

constexpr uint32_t LastLevel = 30;

ChapterRecord* ChapterRecordOf(uint32_t level) {
  const int32_t chapter = ChapterOf(level);
  return chapter < 0 ? nullptr : &ChapterProgress[chapter];
}

void GiveCarriedValues() {
  if (CurrentLevel == nullptr) return;
  Player& player = CurrentLevel->playingPlayer();
  player.courage = CarriedCourage;
  player.charges = CarriedCharges;
}

}  // namespace

int32_t ChapterOf(uint32_t level) {
  if (level < 1 || level > LastLevel) return -1;
  return static_cast<int32_t>((level - 1) / 10);
}

void RequestLevelStart() {
  PlaySound(SoundArrival + RandomUpTo(SoundArrivals - 1), 400);
  StartDelay = 60;
  if (CurrentLevel != nullptr) CurrentLevel->playingPlayer().courage = 0;
  CarriedCourage = 3;
  Fade = 1;
  FadingOutcome = LevelOutcome::None;
  NextState = StatePlaying;
}

void ReplaceLevel() {
  HideSplash();
  delete CurrentLevel;
  // A memory message runs its own message loop, whose frames must not see the
  // freed level.
  CurrentLevel = nullptr;
  // Every start of a level draws the same numbers, however long the menus ran.
  StartPlayRandom(LevelNumber);
  CurrentLevel = NewLevel();
  // The cached background shows the scenery of the level last drawn.
  if (LevelNumber != BackgroundLevel) Settings.rebuildBackground = 1;
  // A level number that names no file gives an empty level, like a missing file.
  if (LevelNumber <= LastLevel) LoadLevel(*CurrentLevel, LevelPaths[LevelNumber]);
  ClassifyActors(*CurrentLevel);
}

namespace {

// Leaves a finished level for the next one, carrying courage (topped up to 3)
// and one more charge (at most 9), and stores the continue point there.
void AdvanceToNextLevel(int32_t courage, int32_t charges) {
  CarriedCourage = courage;
  if (courage < 3) {
    CarriedCourage = 3;
    CourageFlash = 1;
  }
  CarriedCharges = std::min(charges + 1, 9);
  ++LevelNumber;
  ChargeFlash = 1;
  LevelFlash = 1;
  ReplaceLevel();
  GiveCarriedValues();
  if (ChapterRecord* record = ChapterRecordOf(LevelNumber)) {
    record->continueLevel = static_cast<int32_t>(LevelNumber);
    record->continueCourage = CarriedCourage;
    record->continueCharges = CarriedCharges;
  }
  SaveProgress();
}

// The last level of a chapter is done: the medal goes by the charges left,
// and it goes to disk at once with the cleared continue point.
void FinishChapter(int32_t charges) {
  if (ChapterRecord* record = ChapterRecordOf(LevelNumber)) {
    record->continueLevel = 0;
    record->lastCharges = charges;
    record->bestCharges = std::max(record->bestCharges, charges);
    record->lastMedal = charges < 3 ? 1 : charges < 7 ? 2 : 3;
    record->bestMedal = std::max(record->bestMedal, record->lastMedal);
  }
  SaveProgress();
  GameState = StateChapterResult;
}

}  // namespace

bool RunLevelChecks() {
  if (CurrentLevel == nullptr) return true;
  if (CurrentLevel->playingPlayer().courage <= 0) {
    if (Fade <= 0) {
      Fade = 1;
      StartDelay = 100;
      // A restart asked for in the pause menu says so itself.
      if (FadingOutcome != LevelOutcome::Restarted) FadingOutcome = LevelOutcome::CourageGone;
    } else if (Fade < 0.5f) {
      StartDelay = 100;
      ReplaceLevel();
      GiveCarriedValues();
      return false;
    }
    return true;
  }
  const Player& player = CurrentLevel->playingPlayer();
  if (CurrentLevel->foesLeft == 0 && LevelNumber != 0) {
    if (Fade <= 0) {
      Fade = 1;
      StartDelay = 100;
      FadingOutcome = LevelOutcome::Cleared;
    } else if (Fade < 0.5f) {
      Settings.rebuildBackground = 1;
      if (LevelNumber % 10 == 0) {
        FinishChapter(player.charges);
      } else {
        AdvanceToNextLevel(player.courage, player.charges);
      }
      return false;
    }
  }
  return true;
}

void RecordContinuePoint() {
  ChapterRecord* record = ChapterRecordOf(LevelNumber);
  if (record == nullptr) return;
  record->continueLevel = ContinueLevelAfterLeaving();
  if (record->continueLevel == 0) return;
  record->continueCourage = CarriedCourage;
  record->continueCharges = CarriedCharges;
}

int32_t ContinueLevelAfterLeaving() {
  const ChapterRecord* record = ChapterRecordOf(LevelNumber);
  if (record == nullptr || LevelNumber % 10 == 1) return 0;
  return static_cast<int32_t>(LevelNumber);
}

int32_t ContinueLevelLeavingForgets() {
  const ChapterRecord* record = ChapterRecordOf(LevelNumber);
  if (record == nullptr || record->continueLevel == 0) return 0;
  return record->continueLevel == ContinueLevelAfterLeaving() ? 0 : record->continueLevel;
}

bool TrainingFinished() {
  return LevelNumber == 0 && GameState == StatePlaying && Fade <= 0 && CurrentLevel != nullptr &&
         CurrentLevel->foesLeft == 0;
}

void LeaveTraining() {
  TrainingDone = true;
  Fade = 1;
  NextState = StateGameMenu;
  SaveProgress();
}
