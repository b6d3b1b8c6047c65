#include "game/level_flow.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/assists.h"
#include "core/config.h"
#include "core/messages.h"
#include "core/settings.h"
#include "game/assists.h"
#include "game/editor_try.h"
#include "game/frame.h"
#include "game/ghost_run.h"
#include "game/hud.h"
#include "game/level_clock.h"
#include "game/level_sets.h"
#include "game/playfield.h"
#include "game/run_state.h"
#include "platform/platform.h"
#include "save/progress.h"
#include "save/set_progress.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/level_checks.h"
#include "world/loader.h"
#include "world/random.h"
#include "world/splash.h"

namespace {

constinit int32_t& CourageAtRestart = GameRun.CourageAtRestart;

void GiveCarriedValues() {
  if (CurrentLevel == nullptr) return;
  Player& player = CurrentLevel->playingPlayer();
  player.courage = CarriedCourage;
  player.charges = CarriedCharges;
}

}  // namespace

int32_t ChapterOf(uint32_t level) { return ChapterOf(PlayingSet(), level); }

ChapterRecord* ChapterRecordOf(uint32_t level) {
  const int32_t chapter = ChapterOf(level);
  if (chapter < 0) return nullptr;
  if (PlayingLevelSet == nullptr) return chapter < ChapterCount ? &ChapterProgress[chapter] : nullptr;
  if (SetIdOf(OtherSetProgress) != PlayingLevelSet->id || uint32_t(chapter) >= OtherSetProgress.chapterCount)
    return nullptr;
  return &OtherSetProgress.chapters[chapter];
}

void RequestLevelStart() {
  PlaySound(SoundArrival + RandomUpTo(SoundArrivals - 1), 400);
  // The level still current stands still until it is replaced.
  StartDelay = 60;
  CarriedCourage = FullCourage(Config);
  Fade = 1;
  FadingOutcome = LevelOutcome::None;
  NextState = StatePlaying;
  LevelStartPending = true;
  StartChapterClock(LevelNumber);
}

void RestartLevel() {
  FadingOutcome = LevelOutcome::Restarted;
  if (CurrentLevel == nullptr) return;
  Player& player = CurrentLevel->playingPlayer();
  CourageAtRestart = player.courage;
  player.courage = 0;
}

int32_t CourageShown(const Player& player) {
  if (FadingOutcome == LevelOutcome::Restarted && player.courage <= 0) return CourageAtRestart;
  return player.courage;
}

void StartLevel(const LevelSet& set, uint32_t level, int32_t charges) {
  PlaySet(set);
  LevelNumber = level;
  CarriedCharges = charges;
  RequestLevelStart();
}

namespace {

// The game's own levels load as they always have: a damaged file gives what
// could be read. One that cannot be read at all is no level, and an empty level
// would count as won at once, so it is not played. A player's level, and any
// level source, must pass the level checks; one that does not is not played.
bool LoadLevelOfSet(Level& level, const std::string& path) {
  const bool source = path.size() > 4 && path.compare(path.size() - 4, 4, ".lvl") == 0;
  std::string error;
  if (PlayingLevelSet == nullptr && !source) {
    if (LoadLevel(level, path.c_str())) {
      // Held to the same checks, but played as read, as the game's own levels
      // always were.
      std::string broken;
      if (!CheckLoadedLevel(level, path, broken))
        std::fprintf(stderr, "zezad: %s; the level is played as it was read\n", broken.c_str());
      return true;
    }
    error = path + ": cannot open";
  } else if (LoadLevelFile(level, path, error)) {
    return true;
  }
  std::fprintf(stderr, "zezad: %s\n", error.c_str());
  ThePlatform().ShowMessageBox(MessageCaption, (std::string(LevelFileMessage) + path).c_str());
  return false;
}

}  // namespace

bool ReplaceLevel() {
  HideSplash();
  delete CurrentLevel;
  // A memory message runs its own message loop, whose frames must not see the
  // freed level.
  CurrentLevel = nullptr;
  // Every start of a level draws the same numbers, however long the menus ran.
  StartPlayRandom(LevelNumber);
  PracticeCourage = PracticeInForce();
  CurrentLevel = NewLevel();
  // The cached background shows the scenery of the level last drawn.
  if (LevelNumber != BackgroundLevel || PlayingLevelSet != BackgroundSet) Settings.rebuildBackground = 1;
  // A level number its set does not hold gives an empty level.
  const std::string path = LevelNumber == 0 ? TrainingLevelPath : LevelPath(PlayingSet(), LevelNumber);
  const bool loaded = path.empty() || LoadLevelOfSet(*CurrentLevel, path);
  ClassifyActors(*CurrentLevel);
  ++LevelLoads;
  RestartLevelClock();
  RestartGhostRun();
  if (!loaded) {
    // Back to the main menu through the fade, with nothing recorded.
    Fade = 1;
    NextState = StateMainMenu;
  }
  return loaded;
}

namespace {

// Leaves a finished level for the next one, carrying courage (topped up to 3,
// or 6 with extra courage) and the chapter's gain of charges (one, at most 9,
// in the game's own set), and stores the continue point there.
void AdvanceToNextLevel(int32_t courage, int32_t charges) {
  CarriedCourage = courage;
  if (courage < FullCourage(Config)) {
    CarriedCourage = FullCourage(Config);
    CourageFlash = 1;
  }
  const LevelSet& set = PlayingSet();
  const int32_t chapter = ChapterOf(set, LevelNumber);
  const LevelChapter fallback;
  const LevelChapter& rules = chapter < 0 ? fallback : set.chapters[size_t(chapter)];
  CarriedCharges = std::min(charges + rules.gain, rules.cap);
  ++LevelNumber;
  ChargeFlash = 1;
  LevelFlash = 1;
  if (!ReplaceLevel()) return;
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
    record->lastMedal = charges < SilverCharges ? 1 : charges < GoldCharges ? 2 : 3;
    record->bestMedal = std::max(record->bestMedal, record->lastMedal);
  }
  SaveProgress();
  GameState = StateChapterResult;
}

}  // namespace

bool RunLevelChecks() {
  if (LevelStartPending) {
    if (Fade >= 0.5f) return true;
    LevelStartPending = false;
    StartDelay = 100;
    ReplaceLevel();
    GiveCarriedValues();
    return false;
  }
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
      NoteLevelCleared();
    } else if (Fade < 0.5f) {
      Settings.rebuildBackground = 1;
      if (EndsChapter(PlayingSet(), LevelNumber)) {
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
  if (record == nullptr) return 0;
  // A chapter's first level keeps nothing.
  const int32_t chapter = ChapterOf(LevelNumber);
  if (LevelNumber == PlayingSet().chapters[size_t(chapter)].firstLevel) return 0;
  return static_cast<int32_t>(LevelNumber);
}

int32_t ContinueLevelLeavingForgets() {
  const ChapterRecord* record = ChapterRecordOf(LevelNumber);
  if (record == nullptr || record->continueLevel == 0) return 0;
  return record->continueLevel == ContinueLevelAfterLeaving() ? 0 : record->continueLevel;
}

void StartTraining() {
  LevelNumber = 0;
  CarriedCharges = TrainingCharges;
  RequestLevelStart();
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
