#include <fstream>

#include "core/settings.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/playfield.h"
#include "gfx/catalogue.h"
#include "gfx/texture.h"
#include "platform/keys.h"
#include "play_fixture.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

// The whole game without a window: start-up, a level started as the menus do,
// and scripted keys and clicks.
class SimulationTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // A simulation of its own, drawing nowhere, in place of the recorder.
    sim.reset();
    sim = std::make_unique<Simulation>();
    recorder = nullptr;
    ASSERT_GT(sim->Boot(), 0);
    ASSERT_EQ(GameState, StateMainMenu);
  }
};

TEST_F(SimulationTest, BootsToTheMainMenuWithTheFirstLevel) {
  EXPECT_FALSE(Settings.loading);
  EXPECT_LE(Fade, 0.0f);
  EXPECT_NE(CurrentLevel, nullptr);
  EXPECT_EQ(TextureCount, FirstCacheNumber + 2 * 2);  // every number is used, files or not
  EXPECT_EQ(Splash.speed, 30.0f);
}

TEST_F(SimulationTest, StartedLevelRunsAndTheKeysMoveThePlayer) {
  WriteLevelWithGhost(4);
  sim->StartLevel(4, 6, 2);
  SimulationState state = sim->State();
  EXPECT_EQ(state.gameState, StatePlaying);
  EXPECT_EQ(state.levelNumber, 4u);
  EXPECT_EQ(state.courage, 2);
  EXPECT_EQ(state.charges, 6);
  EXPECT_EQ(state.foesLeft, 1);
  EXPECT_LE(state.startDelay, 0.0f);
  EXPECT_EQ(state.playerX, 100.0f);

  sim->HoldKeys({vk::Right});
  sim->Step(20);
  EXPECT_GT(sim->State().playerX, 150.0f);
  EXPECT_EQ(sim->State().playerY, 100.0f);
  sim->HoldKeys({});
  sim->Step(20);
  const float stopped = sim->State().playerX;
  sim->Step(5);
  EXPECT_EQ(sim->State().playerX, stopped);

  sim->LeftClick(stopped, 300);  // walk down to the clicked point
  sim->Step(60);
  EXPECT_NEAR(sim->State().playerY, 300, 10);
}

TEST_F(SimulationTest, EscapeTogglesPauseAndTheLevelStandsStill) {
  WriteLevelWithGhost(2);
  sim->StartLevel(2, 3);
  sim->TapKey(vk::Escape);
  sim->Step();
  EXPECT_EQ(sim->State().gameState, StatePauseMenu);
  sim->HoldKeys({vk::Down});
  const float y = sim->State().playerY;
  sim->Step(10);
  EXPECT_EQ(sim->State().playerY, y);
  sim->HoldKeys({});
  sim->TapKey(vk::Escape);
  sim->Step();
  EXPECT_EQ(sim->State().gameState, StatePlaying);
}

TEST_F(SimulationTest, RestartFromThePauseMenuReloadsTheLevelAsStarted) {
  WriteLevelWithGhost(5);
  sim->StartLevel(5, 4);
  sim->HoldKeys({vk::Right});
  sim->Step(10);
  sim->HoldKeys({});
  ASSERT_GT(sim->State().playerX, 100.0f);
  CurrentLevel->playingPlayer().charges = 1;
  sim->TapKey(vk::Escape);
  sim->Step();
  sim->LeftClick(400, 300);  // Restart
  EXPECT_EQ(GameState, StatePlaying);
  sim->StepUntil([] { return CurrentLevel->playingPlayer().courage != 0; }, 100);
  const SimulationState state = sim->State();
  EXPECT_EQ(state.levelNumber, 5u);
  EXPECT_EQ(state.playerX, 100.0f);
  EXPECT_EQ(state.charges, 4);
  EXPECT_EQ(state.courage, 3);
  EXPECT_EQ(state.startDelay, 100.0f);
}

// Presses made while play stands still (a menu, the pause menu, the start
// delay of a fresh level) stay behind when it runs; within play a tap between
// two frames still counts.
TEST_F(SimulationTest, KeysPressedWhilePlayStoodStillDoNotActWhenItRuns) {
  WriteLevelWithGhost(5);
  sim->TapKey(vk::Space);  // on the main menu
  sim->PressKey(vk::Down);
  sim->Platform().ReleaseKey(vk::Down);  // let go without a key-up rule
  sim->StartLevel(5, 4);
  sim->Step(10);
  SimulationState state = sim->State();
  const Player& player = *sim->PlayingPlayer();
  EXPECT_EQ(player.anim, &player.idle);  // the water was never raised
  EXPECT_EQ(state.charges, 4);
  EXPECT_EQ(state.playerY, 100.0f);

  sim->TapKey(vk::Escape);
  sim->Step();
  ASSERT_EQ(GameState, StatePauseMenu);
  sim->TapKey(vk::Down);
  sim->TapKey(vk::Escape);
  sim->Step(5);
  EXPECT_EQ(sim->State().playerY, 100.0f);

  sim->TapKey(vk::Escape);
  sim->Step();
  sim->LeftClick(400, 300);  // Restart
  sim->StepUntil([] { return StartDelay > 0 && CurrentLevel->playingPlayer().courage != 0; }, 100);
  sim->TapKey(vk::Down);  // while the reloaded level waits
  sim->StepUntil([] { return StartDelay <= 0; }, 200);
  sim->Step(5);
  EXPECT_EQ(sim->State().playerY, 100.0f);

  sim->TapKey(vk::Down);
  sim->Step(5);
  EXPECT_GT(sim->State().playerY, 100.0f);
}

// The main menu's game item starts the training without passing the game
// menu; its field must not keep the last level's scenery.
TEST_F(SimulationTest, ADifferentLevelGetsAFreshBackgroundAndAReloadKeepsIt) {
  WriteLevelWithGhost(1);
  WriteLevelWithGhost(0);
  BackgroundLevel = NoBackgroundLevel;
  sim->StartLevel(1, 3);
  sim->Step();
  ASSERT_EQ(Settings.rebuildBackground, 0);
  ASSERT_EQ(BackgroundLevel, 1u);
  sim->StartLevel(1, 3, 3, false);
  EXPECT_EQ(Settings.rebuildBackground, 0);
  sim->StartLevel(0, 9, 3, false);
  EXPECT_EQ(Settings.rebuildBackground, 1);
  sim->Step();
  EXPECT_EQ(Settings.rebuildBackground, 0);
}

TEST_F(SimulationTest, EmptyTrainingIsLeftWithAKey) {
  std::ofstream("Data/Levels/training.it");
  sim->StartLevel(0, 9);
  sim->StepUntil([] { return Fade <= 0; }, 100);
  ASSERT_TRUE(sim->State().running);
  sim->TapKey(vk::Return);
  EXPECT_TRUE(TrainingDone);
  sim->StepUntil([] { return GameState == StateGameMenu; }, 100);
  EXPECT_EQ(GameState, StateGameMenu);
}

}  // namespace
