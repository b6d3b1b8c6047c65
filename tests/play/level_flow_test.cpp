#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/settings.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/level_flow.h"
#include "play_fixture.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

// A missing save file gives an empty string, which then differs from the expected text.
std::string SavedText() {
  std::ifstream in(SaveFileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LevelFlowTest : public PlayFixture {
 protected:
  // A level in play with no transition running and its start delay over.
  Player& Playing(uint32_t level, int32_t courage, int32_t charges) {
    // The fresh level has no foes, so with courage left any level but 0 is completed in the next
    // step unless the test sets foesLeft. After a reload, fetch the player from CurrentLevel again
    // instead of using the returned reference.
    LevelNumber = level;
    Level& fresh = FreshLevel();
    fresh.playingPlayer().courage = courage;
    fresh.playingPlayer().charges = charges;
    GameState = StatePlaying;
    Fade = -0.01f;
    StartDelay = 0;
    return fresh.playingPlayer();
  }
};

TEST_F(LevelFlowTest, FinishingLevel9CarriesCourageAndChargesIntoLevel10WithFlashes) {
  WriteLevelWithGhost(10);
  Playing(9, 1, 9);
  sim->Step();
  EXPECT_NEAR(Fade, 0.97f, 1e-5f);  // the completion darkens the screen first
  EXPECT_EQ(StartDelay, 100.0f);
  sim->StepUntil([] { return LevelNumber == 10; }, 40);
  ASSERT_EQ(LevelNumber, 10u);
  const Player& player = CurrentLevel->playingPlayer();
  // Courage below 3 is raised to 3 on the way to the next level, here from 1, and the raise sets
  // its flash.
  EXPECT_EQ(player.courage, 3);
  // The charge earned for the level would make 10, but 9 is the most; the flash is set all the
  // same.
  EXPECT_EQ(player.charges, 9);
  EXPECT_EQ(CourageFlash, 1.0f);
  EXPECT_EQ(ChargeFlash, 1.0f);
  EXPECT_EQ(LevelFlash, 1.0f);
  EXPECT_EQ(CurrentLevel->foesLeft, 1);
  // Levels 1 to 10 belong to chapter 0. The continue point holds the values that level 10 starts
  // with, not those that level 9 ended with.
  EXPECT_EQ(ChapterProgress[0].continueLevel, 10);
  EXPECT_EQ(ChapterProgress[0].continueCourage, 3);
  EXPECT_EQ(ChapterProgress[0].continueCharges, 9);
  EXPECT_TRUE(Settings.rebuildBackground);
  EXPECT_TRUE(std::filesystem::exists("game_save.sav"));
}

TEST_F(LevelFlowTest, CourageAboveThreeIsCarriedWithoutAFlashAndChargesStopAtNine) {
  WriteLevelWithGhost(4);
  // Courage of 5 is already above 3, so nothing is added and no flash starts.
  Playing(3, 5, 9);
  sim->StepUntil([] { return LevelNumber == 4; }, 40);
  EXPECT_EQ(CurrentLevel->playingPlayer().courage, 5);
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 9);
  EXPECT_LT(CourageFlash, 0.0f);
  EXPECT_EQ(ChargeFlash, 1.0f);
}

TEST_F(LevelFlowTest, LastLevelOfAChapterGivesTheMedalByChargesLeft) {
  struct Case {
    uint32_t level;
    int32_t charges;
    int32_t medal;
  };
  for (const Case c :
       {Case{10, 0, 1}, Case{10, 2, 1}, Case{10, 3, 2}, Case{20, 6, 2}, Case{20, 7, 3}, Case{30, 9, 3}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", charges " << c.charges);
    const int chapter = ChapterOf(c.level);
    ChapterProgress[chapter] = ChapterRecord{};
    ChapterProgress[chapter].continueLevel = static_cast<int32_t>(c.level);
    Playing(c.level, 2, c.charges);
    sim->StepUntil([] { return GameState == StateChapterResult; }, 40);
    ASSERT_EQ(GameState, StateChapterResult);
    EXPECT_GT(Fade, 0.0f);  // the result screen brightens under the same fade
    EXPECT_EQ(LevelNumber, c.level);
    const ChapterRecord& record = ChapterProgress[chapter];
    EXPECT_EQ(record.lastMedal, c.medal);
    EXPECT_EQ(record.bestMedal, c.medal);
    EXPECT_EQ(record.lastCharges, c.charges);
    EXPECT_EQ(record.bestCharges, c.charges);
    EXPECT_EQ(record.continueLevel, 0);
    // On disk at once, not only at exit.
    EXPECT_EQ(SavedText(), FormatSaveFile());
  }
}

TEST_F(LevelFlowTest, BestMedalAndBestChargesNeverDecrease) {
  ChapterProgress[0].bestMedal = 3;
  ChapterProgress[0].bestCharges = 8;
  // One charge left earns medal 1, worse than the stored best of 3 and 8, so only the last result
  // may change.
  Playing(10, 3, 1);
  sim->StepUntil([] { return GameState == StateChapterResult; }, 40);
  EXPECT_EQ(ChapterProgress[0].lastMedal, 1);
  EXPECT_EQ(ChapterProgress[0].lastCharges, 1);
  EXPECT_EQ(ChapterProgress[0].bestMedal, 3);
  EXPECT_EQ(ChapterProgress[0].bestCharges, 8);
}

// A level of the game's own that cannot be read (a package removed while the
// game runs) is no win: the player is told which file, the game goes back to
// the main menu, and the save is not written, whether the level was started
// from the menu or reached by finishing the one before it.
TEST_F(LevelFlowTest, AMissingLevelIsNamedAndGoesBackToTheMenuWithTheSaveUntouched) {
  struct Case {
    const char* how;
    bool reachedInPlay;
    uint32_t level;
  };
  for (const Case c : {Case{"continued at the missing level", false, 15}, Case{"reached from level 14", true, 15},
                       Case{"the training", false, 0}}) {
    SCOPED_TRACE(c.how);
    std::filesystem::remove(SaveFileName);
    sim->Platform().messages.clear();
    ChapterProgress[1] = ChapterRecord{};
    ChapterProgress[1].continueLevel = 15;
    ChapterProgress[1].continueCourage = 2;
    ChapterProgress[1].continueCharges = 4;
    ChapterProgress[1].bestMedal = 1;
    ChapterProgress[1].bestCharges = 2;
    TrainingDone = c.level != 0;
    SaveProgress();
    const std::string saved = SavedText();
    if (c.reachedInPlay) {
      Playing(c.level - 1, 2, 4);
    } else {
      FreshLevel();
      GameState = StateGameMenu;
      LevelNumber = c.level;
      CarriedCharges = 4;
      RequestLevelStart();
    }
    sim->StepUntil([this] { return !sim->Platform().messages.empty(); }, 80);
    ASSERT_EQ(sim->Platform().messages.size(), 1u);
    const std::string file = c.level == 0 ? "training.it" : "lev15.it";
    EXPECT_EQ(sim->Platform().messages[0].text, "Could not load the file Data\\Levels\\" + file);
    EXPECT_EQ(NextState, StateMainMenu);
    sim->StepUntil([] { return GameState == StateMainMenu && Fade <= 0; }, 80);
    EXPECT_EQ(GameState, StateMainMenu);
    EXPECT_EQ(ChapterProgress[1].continueLevel, 15);
    EXPECT_EQ(ChapterProgress[1].bestMedal, 1);
    EXPECT_EQ(TrainingDone, c.level != 0);
    EXPECT_EQ(SavedText(), saved);
  }
}

// A level of the game's own that breaks the level checks (here: no player)
// is said on the error stream and played as it was read.
TEST_F(LevelFlowTest, AnOwnLevelThatBreaksTheChecksIsSaidAndPlayedAsRead) {
  {
    std::ofstream out("Data/Levels/lev4.it");
    out << "1\n";
    for (int cell = 0; cell < 41 * 31; ++cell) out << "0 ";
    out << "\n232 0 0 0 0 400 300 2 1 3 0 1 1 5 0\n";
  }
  LevelNumber = 4;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(ReplaceLevel());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Data\\Levels\\lev4.it"), std::string::npos) << said;
  EXPECT_NE(said.find("played as it was read"), std::string::npos) << said;
  EXPECT_EQ(CurrentLevel->foesLeft, 1);
  EXPECT_TRUE(sim->Platform().messages.empty());
}

TEST_F(LevelFlowTest, RequestLevelStartLoadsTheLevelAtTheFadesDarkestPoint) {
  FreshLevel();
  CurrentLevel->playingPlayer().courage = 2;
  GameState = StateGameMenu;
  Fade = -0.01f;
  CarriedCourage = 7;
  LevelNumber = 3;
  CarriedCharges = 2;
  WriteLevelWithGhost(3);
  RequestLevelStart();
  EXPECT_EQ(StartDelay, 60.0f);
  EXPECT_TRUE(LevelStartPending);
  EXPECT_EQ(CurrentLevel->playingPlayer().courage, 2);  // the level in hand is left alone
  EXPECT_EQ(CarriedCourage, 3);
  EXPECT_EQ(Fade, 1.0f);
  EXPECT_EQ(NextState, StatePlaying);
  sim->StepUntil([] { return Fade < 0.5f; }, 40);
  EXPECT_EQ(GameState, StateGameMenu);  // the fade has not yet passed its darkest point
  const int presents = sim->Platform().presents;
  sim->Step();
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_EQ(sim->Platform().presents, presents);  // the frame that reloads shows nothing
  EXPECT_EQ(StartDelay, 100.0f);
  EXPECT_FALSE(LevelStartPending);
  EXPECT_EQ(CurrentLevel->playingPlayer().courage, 3);
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 2);
  EXPECT_EQ(CurrentLevel->foesLeft, 1);
  EXPECT_EQ(FadingOutcome, LevelOutcome::None);  // no "courage ran out" line on the way in
  sim->Step();
  EXPECT_EQ(sim->Platform().presents, presents + 1);
}

TEST_F(LevelFlowTest, LosingAllCourageReloadsWithTheStartedCourageAndCharges) {
  WriteLevelWithGhost(7);
  FreshLevel();
  GameState = StateGameMenu;
  LevelNumber = 7;
  CarriedCharges = 5;
  RequestLevelStart();
  sim->StepUntil([] { return GameState == StatePlaying; }, 40);
  // The loss must come in normal play, so the start's own fade and delay have to run out first.
  sim->StepUntil([] { return Fade <= 0 && StartDelay <= 0; }, 100);
  Player& player = CurrentLevel->playingPlayer();
  player.courage = 0;
  // Fewer than the 5 the level was started with, so the reload has to bring back the carried
  // number and not this one.
  player.charges = 1;
  sim->Step();
  EXPECT_NEAR(Fade, 0.97f, 1e-5f);
  EXPECT_EQ(StartDelay, 100.0f);
  // Courage stays 0 through the first half of the fade, so any other value means that the level
  // has been loaded again.
  sim->StepUntil([] { return CurrentLevel->playingPlayer().courage != 0; }, 40);
  EXPECT_EQ(LevelNumber, 7u);
  EXPECT_EQ(CurrentLevel->playingPlayer().courage, 3);
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 5);
  EXPECT_EQ(StartDelay, 100.0f);
  EXPECT_FALSE(Settings.rebuildBackground);  // a reload keeps the cached background
}

TEST_F(LevelFlowTest, AReloadedLevelStandsStillFor50FrameUnits) {
  Playing(7, 3, 3);
  // With a foe left the level is not completed, so no transition disturbs the count.
  CurrentLevel->foesLeft = 1;
  StartDelay = 100;
  Splash.frame = 0;
  sim->Step(50);  // 100 units of delay, 2 per frame unit
  EXPECT_EQ(Splash.frame, 0.0f);
  EXPECT_LE(StartDelay, 0.0f);
  sim->Step();
  EXPECT_GT(Splash.frame, 0.0f);
}

// Water still flying when the level is lost must not hang frozen in the
// reloaded level while it waits to start.
TEST_F(LevelFlowTest, WaterInFlightIsGoneAfterAReload) {
  Player& player = Playing(7, 0, 3);
  player.courage = 0;
  Splash.x = 300;
  Splash.y = 200;
  Splash.targetX = 500;
  Splash.targetY = 200;
  Splash.frame = 3;
  // Already past the middle of the fade, so the very next step reloads the level.
  Fade = 0.4f;
  sim->Step();
  // The full delay and courage other than 0 prove that the reload took place; without it the
  // checks below would mean nothing.
  ASSERT_EQ(StartDelay, 100.0f);
  ASSERT_NE(CurrentLevel->playingPlayer().courage, 0);
  EXPECT_LT(Splash.x, 0.0f);
  EXPECT_LT(Splash.y, 0.0f);
  // A target equal to the position leaves the water no way to go.
  EXPECT_EQ(Splash.targetX, Splash.x);
  EXPECT_EQ(Splash.targetY, Splash.y);
}

// Records past the budget get no memory.
int RecordBudget = 0;
// With a budget of 2 the first two calls give a record and the later ones null. The count goes on
// below 0, so set it anew before each use.
Actor* RecordWithinBudget() { return RecordBudget-- > 0 ? new Actor : nullptr; }

// Memory that runs short while a level's records are made: the message once,
// the level read up to the first empty record, and the game goes on.
TEST_F(LevelFlowTest, ShortMemoryForRecordsLeavesThemEmptyAndPlayGoesOn) {
  WriteLevelWithGhost(4);
  WriteLevelWithGhost(5);  // the level a cleared level 4 leads to
  MemoryMessageShown = false;
  Actor* (*const plenty)() = AllocateLoadedRecord;
  AllocateLoadedRecord = RecordWithinBudget;
  RecordBudget = LoadedCapacity + 1;  // the new level's records, then one for the file
  LevelNumber = 4;
  ReplaceLevel();
  RecordBudget = 0;
  ReplaceLevel();
  AllocateLoadedRecord = plenty;

  ASSERT_EQ(sim->Platform().messages.size(), 1u);
  EXPECT_EQ(sim->Platform().messages[0].text, "OUT OF MEMORY!!!");
  EXPECT_EQ(sim->Platform().exitCode, 0);
  ASSERT_NE(CurrentLevel, nullptr);
  for (const Actor* record : CurrentLevel->loaded) EXPECT_EQ(record, nullptr);
  EXPECT_EQ(CurrentLevel->loadedCount, 0u);

  RecordBudget = LoadedCapacity + 1;
  AllocateLoadedRecord = RecordWithinBudget;
  ReplaceLevel();
  AllocateLoadedRecord = plenty;
  EXPECT_EQ(CurrentLevel->loadedCount, 1u);  // the player's record, not the ghost's
  EXPECT_NE(CurrentLevel->loaded[0], nullptr);
  EXPECT_EQ(CurrentLevel->loaded[1], nullptr);
  EXPECT_EQ(CurrentLevel->ghostCount, 0);
  GameState = StatePlaying;
  StartDelay = 0;
  CurrentLevel->playingPlayer().courage = 3;
  sim->Step(5);
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_EQ(sim->Platform().messages.size(), 1u);
  MemoryMessageShown = false;
}

TEST_F(LevelFlowTest, LossIsHandledBeforeCompletion) {
  WriteLevelWithGhost(7);
  // No courage and no foes: the level is lost and completed at the same time. The loss has to win,
  // so level 7 starts again with the 6 carried charges and level 8 is not reached.
  Playing(7, 0, 4);
  CarriedCharges = 6;
  sim->StepUntil([] { return CurrentLevel->playingPlayer().courage != 0; }, 40);
  EXPECT_EQ(LevelNumber, 7u);
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 6);
}

TEST_F(LevelFlowTest, EmptyTrainingLevelCanBeLeftAtOnce) {
  std::ofstream("Data/Levels/training.it");
  FreshLevel();
  GameState = StateGameMenu;
  LevelNumber = 0;
  CarriedCharges = 9;
  RequestLevelStart();
  sim->StepUntil([] { return GameState == StatePlaying && Fade <= 0; }, 80);
  EXPECT_EQ(LevelNumber, 0u);  // the training never completes by itself
  EXPECT_EQ(GameState, StatePlaying);
  ASSERT_TRUE(TrainingFinished());
  LeaveTraining();
  EXPECT_TRUE(TrainingDone);
  EXPECT_EQ(NextState, StateGameMenu);
  EXPECT_EQ(Fade, 1.0f);
  EXPECT_TRUE(std::filesystem::exists("game_save.sav"));
}

TEST_F(LevelFlowTest, TrainingIsFinishedOnlyWithoutFoesAndWithoutATransition) {
  Playing(0, 3, 1);
  EXPECT_TRUE(TrainingFinished());
  // From here one condition at a time is broken: a foe left, a running fade, and a level other
  // than 0.
  CurrentLevel->foesLeft = 1;
  EXPECT_FALSE(TrainingFinished());
  CurrentLevel->foesLeft = 0;
  Fade = 0.2f;
  EXPECT_FALSE(TrainingFinished());
  Fade = -0.01f;
  LevelNumber = 4;
  EXPECT_FALSE(TrainingFinished());
}

TEST_F(LevelFlowTest, ContinuePointOnLeavingALevel) {
  struct Case {
    uint32_t level;
    int32_t chapter;
    int32_t continueLevel;
  };
  // The first level of a chapter (1, 11 or 21) leaves no continue point, while later ones, the
  // last included, are recorded as they are.
  for (const Case c : {Case{1, 0, 0}, Case{11, 1, 0}, Case{21, 2, 0}, Case{15, 1, 15}, Case{30, 2, 30}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    // Old values other than 0 show that the record is really rewritten, also when the result is 0.
    ChapterProgress[c.chapter] = ChapterRecord{0, 0, 0, 0, 8, 8, 6};
    LevelNumber = c.level;
    CarriedCourage = 4;
    CarriedCharges = 2;
    Playing(c.level, 1, 0);  // what is left now does not count
    // Set again after Playing, so that the check does not depend on what making the level does to
    // them.
    CarriedCourage = 4;
    CarriedCharges = 2;
    RecordContinuePoint();
    const ChapterRecord& record = ChapterProgress[c.chapter];
    EXPECT_EQ(record.continueLevel, c.continueLevel);
    if (c.continueLevel != 0) {
      EXPECT_EQ(record.continueCourage, 4);
      EXPECT_EQ(record.continueCharges, 2);
    }
  }
  // The loop above left continue points behind; they must go before checking that level 0, which
  // has no chapter, writes none.
  for (ChapterRecord& record : ChapterProgress) record = ChapterRecord{};
  LevelNumber = 0;
  RecordContinuePoint();
  for (const ChapterRecord& record : ChapterProgress) EXPECT_EQ(record.continueLevel, 0);
}

// Ten levels make a chapter: for levels 1 to 30 the result is (level - 1) / 10, so 10 gives 0 and
// 11 gives 1. Level 0 and levels above 30 give -1, which must not be used as an index into
// ChapterProgress.
TEST_F(LevelFlowTest, ChapterOfLevels) {
  EXPECT_EQ(ChapterOf(0), -1);
  EXPECT_EQ(ChapterOf(1), 0);
  EXPECT_EQ(ChapterOf(10), 0);
  EXPECT_EQ(ChapterOf(11), 1);
  EXPECT_EQ(ChapterOf(30), 2);
  EXPECT_EQ(ChapterOf(31), -1);
}

}  // namespace
