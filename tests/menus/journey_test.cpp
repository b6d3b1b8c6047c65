#include "platform/keys.h"
#include "tests/menus/screen_fixture.h"

namespace {

// Whole frames on the fake platform, from the loading screen through the
// menus, into the training and back, driven by keys and clicks as a person
// would.
class JourneyTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    delete CurrentLevel;
    CurrentLevel = nullptr;
    ResetFrameState();
    Settings.loading = 1;
    FirstActivation = true;
    LoadTexture("Data\\Menu\\Loading.bmp", MenuTextures[LoadingPicture], "");
  }
  void Key(int virtualKey) {
    platform->PressKey(virtualKey);
    platform->ReleaseKey(virtualKey);
    OnKeyUp(virtualKey);
  }
};

TEST_F(JourneyTest, ThroughTheMenusIntoTheTrainingAndOut) {
  Settle();
  ASSERT_EQ(GameState, StateMainMenu);
  ASSERT_NE(CurrentLevel, nullptr);

  Key(vk::Return);
  EXPECT_EQ(GameState, StateGameMenu);
  Key(vk::Escape);
  EXPECT_EQ(NextState, StateMainMenu);
  Frame();
  EXPECT_EQ(GameState, StateMainMenu);

  Click(700, 420);
  EXPECT_EQ(GameState, StateOptions);
  Key(vk::Escape);
  Frame();
  EXPECT_EQ(GameState, StateMainMenu);

  // Before the training is done the game item starts it.
  Click(700, 360);
  EXPECT_EQ(NextState, StatePlaying);
  Frame();
  EXPECT_EQ(GameState, StateMainMenu);  // still darkening
  Settle();
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_EQ(LevelNumber, 0u);
  // The training's creatures are still about (its file here is empty).
  CurrentLevel->foesLeft = 1;

  Key(vk::Escape);
  EXPECT_EQ(GameState, StatePauseMenu);
  Key(vk::Escape);
  EXPECT_EQ(GameState, StatePlaying);
  Key(vk::Escape);
  Click(300, 330);
  EXPECT_EQ(GameState, StatePauseOptions);
  Frame();
  Key(vk::Escape);
  EXPECT_EQ(GameState, StatePauseMenu);
  Click(300, 400);
  EXPECT_EQ(GameState, StateLeaveLevel);
  Frame();
  Key(vk::Escape);
  EXPECT_EQ(GameState, StatePauseMenu);
  Click(300, 400);
  Click(300, 300);  // Yes
  EXPECT_EQ(NextState, StateMainMenu);
  Settle();
  EXPECT_EQ(GameState, StateMainMenu);
  EXPECT_FALSE(TrainingDone);
}

TEST_F(JourneyTest, ClearedTrainingEndsOnTheNextKeyAndOpensTheGameMenu) {
  Settle();
  Click(700, 360);
  Settle();
  ASSERT_EQ(GameState, StatePlaying);
  CurrentLevel->foesLeft = 0;
  Key(vk::Right);
  EXPECT_TRUE(TrainingDone);
  Settle();
  EXPECT_EQ(GameState, StateGameMenu);

  // From now on the game item opens the game menu.
  Click(500, 120);
  EXPECT_EQ(GameState, StateMainMenu);
  Click(700, 360);
  EXPECT_EQ(GameState, StateGameMenu);
}

TEST_F(JourneyTest, ChapterResultGoesBackToTheMainMenu) {
  Settle();
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "key" : "click");
    GameState = StateChapterResult;
    LevelNumber = 10;
    if (byKey)
      Key(vk::Escape);
    else
      Click(10, 590);
    EXPECT_EQ(NextState, StateMainMenu);
    EXPECT_FLOAT_EQ(Fade, 1);
    Frame();
    EXPECT_EQ(GameState, StateChapterResult);
    Settle();
    EXPECT_EQ(GameState, StateMainMenu);
  }
}

}  // namespace
