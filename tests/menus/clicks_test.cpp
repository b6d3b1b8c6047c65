/*
 * Sends clicks, presses and drags to the menus and the play screen and checks where they lead. A
 * click either changes GameState at once or asks for a faded change, which sets NextState and puts
 * Fade at 1 while GameState stays as it is. Clicks are ignored early in a fade, so a test that
 * clicks again after such a request first puts Fade back to -0.01. LevelNumber, the Carried values
 * and ChapterProgress are shared state through which the menus hand the chosen level and its
 * charges to the start of play.
 */
#include <filesystem>

#include "core/settings.h"
#include "tests/menus/screen_fixture.h"

namespace {

using ClicksTest = ScreenTest;

// One click on a screen with no transition running, and where it leads.
struct ClickCase {
  const char* what;
  // The states are plain numbers in the table: 1 main menu, 2 options, 3 continue, 5 game menu, 14
  // play, 15 options from pause, 16 pause menu, 17 leaving a level.
  uint32_t state;
  float px, py;
  uint32_t gameState;  // GameState right after the click
  uint32_t nextState;  // the faded request it makes, 0 for none
};

TEST_F(ClicksTest, ScreenChangesOfTheMenus) {
  // Without this the game item would start the training instead of opening the game menu.
  TrainingDone = true;
  const ClickCase cases[] = {
      {"game item, training done", 1, 700, 360, 5, 0},
      {"options item", 1, 700, 400, 2, 0},
      {"main menu at px 600", 1, 600, 420, 1, 0},
      {"main menu above the items", 1, 700, 350, 1, 0},
      {"options back", 2, 500, 120, 1, 0},
      {"pause options back", 15, 500, 120, 16, 0},
      {"continue back", 3, 500, 120, 1, 0},
      {"game menu back", 5, 500, 120, 1, 0},
      {"game menu back at 449", 5, 449, 120, 5, 0},
      {"pause back", 16, 500, 120, 14, 0},
      {"resume", 16, 300, 250, 14, 0},
      {"options from pause", 16, 300, 330, 15, 0},
      {"leave", 16, 300, 400, 17, 0},
      {"pause, below the rows", 16, 300, 440, 16, 0},
      {"leave back", 17, 500, 120, 16, 0},
      {"leave no", 17, 300, 400, 16, 0},
      {"chapter result", 13, 10, 10, 13, 1},
      {"heads-up panel left", 14, 150, 20, 16, 0},
      {"heads-up panel right", 14, 650, 24, 16, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameState = c.state;
    NextState = 0;
    Fade = -0.01f;
    // Set again for each case because clicks in the game menu put it back to 0, the number of the
    // training.
    LevelNumber = 5;
    Click(c.px, c.py);
    EXPECT_EQ(GameState, c.gameState);
    EXPECT_EQ(NextState, c.nextState);
  }
}

TEST_F(ClicksTest, LevelStartsCarryTheirLevelAndCharges) {
  struct StartCase {
    const char* what;
    uint32_t state;
    float px, py;
    bool trainingDone;
    uint32_t level;
    int32_t charges;
  };
  // Chapters start ten levels apart, at 1, 11 and 21, and the charges fall from 3 to 1 as the
  // chapters go up.
  const StartCase cases[] = {
      {"game item before the training", 1, 700, 360, false, 0, 9},
      // One training, with the same water, whichever way it is reached.
      {"training row", 5, 300, 200, true, 0, 9},
      {"chapter 1 row", 5, 300, 250, true, 1, 3},
      {"chapter 2 row", 5, 300, 300, true, 11, 2},
      {"chapter 3 row", 5, 300, 399, true, 21, 1},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    TrainingDone = c.trainingDone;
    GameState = c.state;
    NextState = 0;
    Fade = -0.01f;
    // No case expects level 7, courage 1 or the player's courage 2 to be carried, so a click that
    // failed to set the carried values would show.
    LevelNumber = 7;
    CarriedCourage = 1;
    ThePlayer().courage = 2;
    Click(c.px, c.py);
    EXPECT_EQ(LevelNumber, c.level);
    EXPECT_EQ(CarriedCharges, c.charges);
    EXPECT_EQ(NextState, StatePlaying);
    EXPECT_FLOAT_EQ(Fade, 1);
    EXPECT_EQ(CarriedCourage, 3);
    // The level is loaded at the fade's darkest point; the one in hand is
    // left as it is until then.
    EXPECT_TRUE(LevelStartPending);
    EXPECT_EQ(ThePlayer().courage, 2);
  }
}

TEST_F(ClicksTest, GameMenuClicksAskForANewBackgroundAndForgetTheLevel) {
  TrainingDone = true;
  GameState = StateGameMenu;
  LevelNumber = 12;
  Settings.rebuildBackground = 0;
  Click(500, 120);
  EXPECT_EQ(GameState, StateMainMenu);
  EXPECT_EQ(Settings.rebuildBackground, 1);
  EXPECT_EQ(LevelNumber, 0u);

  GameState = StateGameMenu;
  LevelNumber = 12;
  Settings.rebuildBackground = 0;
  // The background request and the cleared level come with a click anywhere in the game menu, not
  // just with one that hits an item.
  Click(100, 500);  // on nothing
  EXPECT_EQ(GameState, StateGameMenu);
  EXPECT_EQ(Settings.rebuildBackground, 1);
  EXPECT_EQ(LevelNumber, 0u);
}

TEST_F(ClicksTest, ChapterWithAContinuePointOffersContinueOrNew) {
  // Index 1 is chapter 2, whose levels start at 11, so 15 is a point inside it.
  ChapterProgress[1].continueLevel = 15;
  ChapterProgress[1].continueCharges = 6;
  GameState = StateGameMenu;
  Click(300, 300);
  EXPECT_EQ(GameState, StateContinue);
  EXPECT_EQ(NextState, 0u);
  // The chapter's first level and charges are set before the player chooses, so New can use them
  // as they are and Continue can tell the chapter from the level.
  EXPECT_EQ(LevelNumber, 11u);
  EXPECT_EQ(CarriedCharges, 2);

  Click(300, 400);  // New
  EXPECT_EQ(LevelNumber, 11u);
  EXPECT_EQ(CarriedCharges, 2);
  EXPECT_EQ(NextState, StatePlaying);

  // New has asked for a fade but GameState is still the continue screen, so dropping the request
  // lets the same screen take a second click.
  NextState = 0;
  Fade = -0.01f;
  Click(300, 300);  // Continue
  EXPECT_EQ(LevelNumber, 15u);
  EXPECT_EQ(CarriedCharges, 6);
  EXPECT_EQ(CarriedCourage, 3);
  EXPECT_EQ(NextState, StatePlaying);
}

TEST_F(ClicksTest, ContinueIgnoresAPointOutsideItsChapter) {
  GameState = StateContinue;
  LevelNumber = 1;
  // Level 1 selects chapter 1's progress, and 25 lies in chapter 3, so the click neither changes
  // the level nor starts a fade.
  ChapterProgress[0].continueLevel = 25;
  Click(300, 300);
  EXPECT_EQ(LevelNumber, 1u);
  EXPECT_EQ(NextState, 0u);
}

TEST_F(ClicksTest, RestartTakesTheCourageAndResumesPlay) {
  GameState = StatePauseMenu;
  ThePlayer().courage = 2;
  Click(300, 300);
  EXPECT_EQ(GameState, StatePlaying);
  // Set to 0 by the click itself, without waiting for a frame to run.
  EXPECT_EQ(ThePlayer().courage, 0);
}

TEST_F(ClicksTest, ClickInPlayWalksThePlayerUnlessFrozen) {
  GameState = StatePlaying;
  LevelNumber = 3;
  Click(120, 200);
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 120);
  EXPECT_FLOAT_EQ(ThePlayer().targetY, 200);
  EXPECT_TRUE(ThePlayer().clickWalk);

  // Cleared so that a walk begun by the next click would show; the target must also stay at 120
  // from the first click.
  ThePlayer().clickWalk = false;
  ThePlayer().frightTime = 2;
  Click(500, 500);
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 120);
  EXPECT_FALSE(ThePlayer().clickWalk);

  // Fright is taken away so that crossing alone has to stop the click.
  ThePlayer().frightTime = 0;
  ThePlayer().crossing = true;
  Click(500, 500);
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 120);
}

TEST_F(ClicksTest, OptionsSliderClickAndDrag) {
  NameAllTextures();
  GameState = StateOptions;
  PointAt(356, 200);
  OnLeftButtonDown();
  // The volume is (px - 355) / 215, so 356 gives 1/215 and 463 below gives 108/215. The press sets
  // it at once, before any movement.
  EXPECT_FLOAT_EQ(EffectsVolume, 1.0f / 215);
  EXPECT_TRUE(SliderDrag);
  DrawMenuPanel();
  const auto knobs = QuadsOf(DigitTextures[0]);
  ASSERT_EQ(knobs.size(), 2u);
  // The knob is 10 wide and centred on the pointer: 356 - 5 = 351.
  ExpectQuad(knobs[0], 351, 195, 10, 40);

  // Dragging down into the music row moves the music slider.
  PointAt(463, 260);
  OnMouseMove();
  EXPECT_FLOAT_EQ(MusicVolume, 108.0f / 215);
  EXPECT_FLOAT_EQ(EffectsVolume, 1.0f / 215);
  // The slider reaches full volume at 355 + 215 = 570, so 600 is past its end.
  PointAt(600, 260);  // off the slider: nothing
  OnMouseMove();
  EXPECT_FLOAT_EQ(MusicVolume, 108.0f / 215);

  OnLeftButtonUp();
  EXPECT_FALSE(SliderDrag);
  // This point is on the effects slider, so an unchanged volume shows that moves count only while
  // the button is held.
  PointAt(500, 210);
  OnMouseMove();
  EXPECT_FLOAT_EQ(EffectsVolume, 1.0f / 215);
}

TEST_F(ClicksTest, DragStartsAnywhereButOnBackAndMovesIgnoreTheFade) {
  GameState = StatePauseOptions;
  // Empty ground: the press hits no slider, yet a drag that begins here can still move one later.
  PointAt(100, 550);
  OnLeftButtonDown();
  EXPECT_TRUE(SliderDrag);
  // At 0.9 a click would be ignored, but the drag still sets 548 - 355 = 193 parts of 215.
  Fade = 0.9f;
  PointAt(548, 200);
  OnMouseMove();
  EXPECT_FLOAT_EQ(EffectsVolume, 193.0f / 215);
  OnLeftButtonUp();

  // The press on Back is a click again, so the fade has to be out of the way. Leaving the page
  // also writes the save file.
  Fade = -0.01f;
  PointAt(500, 120);
  OnLeftButtonDown();
  EXPECT_FALSE(SliderDrag);
  EXPECT_EQ(GameState, StatePauseMenu);
  EXPECT_TRUE(std::filesystem::exists(SaveFileName));
}

TEST_F(ClicksTest, GraphicsChoice) {
  GameState = StateOptions;
  Click(300, 420);
  EXPECT_EQ(Settings.smoothGraphics, 0);
  Click(300, 360);
  EXPECT_EQ(Settings.smoothGraphics, 1);
  // Below both choices, so the setting stays as the click before left it.
  Click(300, 450);
  EXPECT_EQ(Settings.smoothGraphics, 1);
}

TEST_F(ClicksTest, ExitItemEndsTheWindow) {
  Click(700, 460);
  EXPECT_TRUE(platform->dialogEnded);
}

TEST_F(ClicksTest, WhereTheGameCannotEndTheExitItemIsNotThere) {
  platform->canExit = false;
  Click(700, 460);
  EXPECT_FALSE(platform->dialogEnded);
  EXPECT_EQ(GameState, StateMainMenu);
  // Its place neither glows nor is among the items a controller selects.
  PointAt(700, 460);
  UpdateHoverHighlight();
  EXPECT_FLOAT_EQ(HoverBox.strength, 0);
  MenuItem items[8];
  // Options, the game item and one more remain; the 8 is the room in the array, not the count
  // expected.
  EXPECT_EQ(MenuItemsOf(StateMainMenu, items, 8), 3);
}

TEST_F(ClicksTest, NothingHappensDuringATransitionOrWhileLoading) {
  TrainingDone = true;
  // The limit lies at 0.3: a click at exactly 0.3 is ignored and one at 0.29 counts.
  Fade = 0.3f;
  Click(700, 420);
  EXPECT_EQ(GameState, StateMainMenu);
  Fade = 0.29f;
  Click(700, 420);
  EXPECT_EQ(GameState, StateOptions);

  Fade = -0.01f;
  Settings.loading = 1;
  Click(500, 120);
  EXPECT_EQ(GameState, StateOptions);
  // Set by hand so that loading is the one thing left to stop the move, which would otherwise
  // bring the volume to 45/215.
  SliderDrag = true;
  PointAt(400, 200);
  OnMouseMove();
  EXPECT_FLOAT_EQ(EffectsVolume, 1);
}

TEST_F(ClicksTest, LeavingALevelRecordsTheContinuePoint) {
  struct LeaveCase {
    uint32_t level;
    int32_t continueBefore;
    int32_t continueAfter;
  };
  // Leaving level 15 stores it as chapter 2's continue point. Leaving level 11, the chapter's
  // first, clears the earlier point 14 to 0.
  for (LeaveCase c : {LeaveCase{15, 0, 15}, LeaveCase{11, 14, 0}}) {
    SCOPED_TRACE(c.level);
    GameState = StateLeaveLevel;
    NextState = 0;
    Fade = -0.01f;
    LevelNumber = c.level;
    CarriedCourage = 4;
    CarriedCharges = 7;
    // Differs from the carried 7 to show that the continue point keeps the charges the level was
    // started with, not those left in it.
    ThePlayer().charges = 1;
    ChapterProgress[1].continueLevel = c.continueBefore;
    Click(300, 300);
    EXPECT_EQ(NextState, StateMainMenu);
    EXPECT_FLOAT_EQ(Fade, 1);
    EXPECT_EQ(ChapterProgress[1].continueLevel, c.continueAfter);
    if (c.continueAfter != 0) {
      EXPECT_EQ(ChapterProgress[1].continueCharges, 7);
      EXPECT_EQ(ChapterProgress[1].continueCourage, 4);
    }
    EXPECT_TRUE(std::filesystem::exists(SaveFileName));
  }
}

TEST_F(ClicksTest, FinishedTrainingEndsOnAnyClick) {
  GameState = StatePlaying;
  LevelNumber = 0;
  CurrentLevel->foesLeft = 1;
  Click(150, 10);  // foes left: the panel opens the pause menu
  EXPECT_EQ(GameState, StatePauseMenu);

  GameState = StatePlaying;
  CurrentLevel->foesLeft = 0;
  // Low enough for ordinary clicks, which pass below 0.3, but finishing the training waits until
  // no transition is left.
  Fade = 0.1f;  // a transition still runs: the click walks
  Click(300, 300);
  EXPECT_FALSE(TrainingDone);
  EXPECT_TRUE(ThePlayer().clickWalk);

  Fade = -0.01f;
  ThePlayer().clickWalk = false;
  // The same spot opened the pause menu while foes were left; with none left, ending the training
  // goes before the panel and before walking.
  Click(150, 10);
  EXPECT_TRUE(TrainingDone);
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_EQ(NextState, StateGameMenu);
  EXPECT_FLOAT_EQ(Fade, 1);
  EXPECT_FALSE(ThePlayer().clickWalk);
  EXPECT_TRUE(std::filesystem::exists(SaveFileName));
}

}  // namespace
