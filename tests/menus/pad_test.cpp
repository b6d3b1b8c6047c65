#include "app/pad_input.h"
#include "core/settings.h"
#include "game/level_flow.h"
#include "game/menu_nav.h"
#include "platform/pad.h"
#include "tests/menus/screen_fixture.h"

namespace {

class PadTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMenuNav();
    // A numbered level: the fixture's empty training level would count as won.
    LevelNumber = 1;
    // The pointer rests away from every item.
    PointAt(10, 590);
  }
  void TearDown() override {
    ResetMenuNav();
    ScreenTest::TearDown();
  }
  void Press(int button) {
    PadButtonDown(button);
    PadButtonUp(button);
  }
  HoverRect Highlight() {
    HoverBox = {};
    UpdateHoverHighlight();
    return HoverBox;
  }
};

bool SameBox(const HoverRect& a, const HoverRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom && a.strength == b.strength;
}

// Down walks every item of every menu screen and wraps; each highlight it
// shows is the very one the pointer gets on that item.
TEST_F(PadTest, DpadWalksEveryItemWithTheMouseHighlight) {
  const struct {
    uint32_t state;
    int items;
  } screens[] = {{1, 4}, {2, 6}, {3, 3}, {5, 5}, {15, 6}, {16, 5}, {17, 3}, {19, 3}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(testing::Message() << "state " << screen.state);
    GameState = screen.state;
    EXPECT_EQ(Highlight().strength, 0);  // the pointer is on no item
    std::vector<HoverRect> seen;
    Press(pad::Down);  // shows the selection
    for (int i = 0; i <= screen.items; ++i) {
      seen.push_back(Highlight());
      Press(pad::Down);
    }
    EXPECT_TRUE(SameBox(seen.front(), seen.back()));  // wrapped round
    for (int i = 0; i < screen.items; ++i) {
      EXPECT_EQ(seen[i].strength, 2);
      for (int j = 0; j < i; ++j) EXPECT_FALSE(SameBox(seen[i], seen[j])) << i << " " << j;
    }
    // The pointer on the item's highlight finds the same highlight.
    for (int i = 0; i < screen.items; ++i) {
      ResetMenuNav();
      PointAt((seen[i].left + seen[i].right) / 2, (seen[i].top + seen[i].bottom) / 2);
      EXPECT_TRUE(SameBox(Highlight(), seen[i])) << i;
    }
    ResetMenuNav();
    PointAt(10, 590);
  }
}

TEST_F(PadTest, PauseMenuOpensOnResumeAndUpWrapsToBack) {
  GameState = StatePauseMenu;
  Press(pad::Up);  // shows
  HoverRect box = Highlight();
  EXPECT_TRUE(SameBox(box, {250, 200, 550, 270, 2}));
  Press(pad::Up);
  EXPECT_TRUE(SameBox(Highlight(), {520, 100, 600, 150, 2}));
  Press(pad::Up);
  EXPECT_TRUE(SameBox(Highlight(), {250, 380, 550, 440, 2}));
}

TEST_F(PadTest, MovingThePointerTakesTheHighlightBack) {
  Press(pad::Down);
  EXPECT_TRUE(SameBox(Highlight(), {600, 350, 800, 400, 2}));
  PointAt(700, 470);
  EXPECT_TRUE(SameBox(Highlight(), {600, 450, 800, 500, 2}));
  // A now only shows the selection again; it chooses nothing.
  Press(pad::A);
  EXPECT_EQ(GameState, StateMainMenu);
  EXPECT_EQ(NextState, 0u);
  EXPECT_FALSE(platform->dialogEnded);
}

TEST_F(PadTest, AChoosesTheSelectedItemAsAClickWould) {
  TrainingDone = true;
  Press(pad::A);  // shows the game item
  EXPECT_EQ(GameState, StateMainMenu);
  Press(pad::A);
  EXPECT_EQ(GameState, StateGameMenu);
  // The game menu opens on the training row, and the selection is still shown.
  Press(pad::Down);  // chapter 1
  Press(pad::A);
  EXPECT_EQ(LevelNumber, 1u);
  EXPECT_EQ(NextState, StatePlaying);
  EXPECT_FLOAT_EQ(Fade, 1);
  // Nothing is chosen while the screen is fading.
  GameState = StatePauseMenu;
  NextState = 0;
  Press(pad::A);
  EXPECT_EQ(GameState, StatePauseMenu);
  Fade = -0.01f;
  Press(pad::A);
  EXPECT_EQ(GameState, StatePlaying);
}

TEST_F(PadTest, MainMenuExitItemQuits) {
  Press(pad::Up);  // shows the game item
  Press(pad::Up);  // wraps to the custom levels above it
  Press(pad::Up);  // and on round to the exit item
  Press(pad::A);
  EXPECT_TRUE(platform->dialogEnded);
}

TEST_F(PadTest, UpFromTheGameReachesTheCustomLevels) {
  Press(pad::Up);  // shows the game item
  Press(pad::Up);
  Press(pad::A);
  EXPECT_EQ(GameState, StatePacks);
  Press(pad::B);
  EXPECT_EQ(NextState, StateMainMenu);
}

TEST_F(PadTest, SlidersMoveWithLeftAndRightAndAChoosesTheGraphics) {
  GameState = StateOptions;
  EffectsVolume = 1;
  MusicVolume = 0.6f;
  Press(pad::Right);  // shows the effects slider
  Press(pad::Left);
  Press(pad::Left);
  EXPECT_NEAR(EffectsVolume, 0.8f, 1e-5);
  Press(pad::A);  // a slider is not chosen
  EXPECT_NEAR(EffectsVolume, 0.8f, 1e-5);
  EXPECT_FALSE(SliderDrag);
  Press(pad::Down);
  for (int i = 0; i < 6; ++i) Press(pad::Right);
  EXPECT_FLOAT_EQ(MusicVolume, 1);
  Press(pad::Down);
  Press(pad::Down);  // smooth graphics off
  Press(pad::A);
  EXPECT_EQ(Settings.smoothGraphics, 0);
  EXPECT_FALSE(SliderDrag);
  EXPECT_EQ(GameState, StateOptions);
}

// B goes back wherever Escape does, and never out of the main menu.
TEST_F(PadTest, BGoesBackWhereEscapeDoes) {
  const struct {
    uint32_t from;
    uint32_t state;
    uint32_t next;
  } cases[] = {
      {StateMainMenu, StateMainMenu, 0},
      {StateOptions, StateOptions, StateMainMenu},
      {StateGameMenu, StateGameMenu, StateMainMenu},
      {StateContinue, StateContinue, StateMainMenu},
      {StatePauseOptions, StatePauseMenu, 0},
      {StateLeaveLevel, StatePauseMenu, 0},
      {StatePauseMenu, StatePlaying, 0},
  };
  for (const auto& c : cases) {
    GameState = c.from;
    NextState = 0;
    Press(pad::B);
    EXPECT_EQ(GameState, c.state) << c.from;
    EXPECT_EQ(NextState, c.next) << c.from;
  }
  EXPECT_FALSE(platform->dialogEnded);
  EXPECT_FALSE(ShutdownDone);
}

// Start opens and closes the pause menu and does nothing on the other menus.
TEST_F(PadTest, StartOpensAndClosesThePauseMenuAndNeverQuits) {
  const struct {
    uint32_t from;
    uint32_t to;
  } cases[] = {
      {StatePlaying, StatePauseMenu},  {StatePauseMenu, StatePlaying}, {StatePauseOptions, StatePlaying},
      {StateLeaveLevel, StatePlaying}, {StateMainMenu, StateMainMenu}, {StateOptions, StateOptions},
      {StateGameMenu, StateGameMenu},  {StateContinue, StateContinue},
  };
  for (const auto& c : cases) {
    GameState = c.from;
    NextState = 0;
    Press(pad::Start);
    EXPECT_EQ(GameState, c.to) << c.from;
    EXPECT_EQ(NextState, 0u) << c.from;
  }
  EXPECT_FALSE(platform->dialogEnded);
}

TEST_F(PadTest, InPlayAThrowsAndTheResultGoesOnAnyButton) {
  GameState = StatePlaying;
  Player& player = ThePlayer();
  player.charges = 3;
  Press(pad::Down);  // the d-pad steps only through the held keys
  EXPECT_EQ(GameState, StatePlaying);
  Press(pad::B);  // B has no use in play
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_NE(player.anim, &player.raiseStart);
  Press(pad::A);
  EXPECT_EQ(player.anim, &player.raiseStart);
  GameState = StateChapterResult;
  LevelNumber = 10;
  Press(pad::B);
  EXPECT_EQ(NextState, StateMainMenu);
}

}  // namespace

// The keyboard walks the menus as the controller does: the arrows and W, S
// move the same highlight, Return or Space chooses, Escape goes back.
class MenuKeysTest : public PadTest {
 protected:
  void Key(int key) {
    OnKeyDown(key);
    OnKeyUp(key);
  }
};

TEST_F(MenuKeysTest, DownDownReturnStartsTheFirstChapterFromTheGameMenu) {
  GameState = StateGameMenu;
  Key(vk::Down);  // shows the training row
  Key(vk::Down);  // the first chapter
  Key(vk::Return);
  EXPECT_EQ(LevelNumber, 1u);
  EXPECT_EQ(CarriedCharges, 3);
  EXPECT_EQ(NextState, StatePlaying);
}

// Return on the main menu's game item, then on the training row: the same
// training, with the same water, as a click on the game item gives.
TEST_F(MenuKeysTest, TheTrainingByKeyboardIsTheTrainingByMouse) {
  TrainingDone = true;
  GameState = StateMainMenu;
  Key(vk::Down);  // shows the game item
  Key(vk::Return);
  ASSERT_EQ(GameState, StateGameMenu);
  Key(vk::Return);  // the training row, the game menu's first
  EXPECT_EQ(LevelNumber, 0u);
  EXPECT_EQ(CarriedCharges, TrainingCharges);
  EXPECT_EQ(CarriedCharges, 9);
  EXPECT_EQ(NextState, StatePlaying);
}

TEST_F(MenuKeysTest, KeysMoveTheHighlightThePadMoves) {
  for (auto [pad, keys] :
       {std::pair{pad::Down, std::vector<int>{vk::Down, 'S'}}, std::pair{pad::Up, std::vector<int>{vk::Up, 'W'}}}) {
    for (int key : keys) {
      SCOPED_TRACE(key);
      GameState = StatePauseMenu;
      ResetMenuNav();
      Press(pad);
      Press(pad);
      const HoverRect byPad = Highlight();
      ResetMenuNav();
      Key(key);
      Key(key);
      EXPECT_TRUE(SameBox(Highlight(), byPad));
    }
  }
}

TEST_F(MenuKeysTest, ReturnOnTheMainMenuOpensTheGameMenuUnlessTheKeysMovedAway) {
  TrainingDone = true;
  Key(vk::Return);
  EXPECT_EQ(GameState, StateGameMenu);
  GameState = StateMainMenu;
  Key(vk::Down);  // the game item shows
  Key(vk::Down);  // the options item
  Key(vk::Return);
  EXPECT_EQ(GameState, StateOptions);
  // Space chooses too: the options' first row below back is the effects
  // slider, which left and right move.
  const float before = EffectsVolume;
  Key(vk::Left);
  Key(vk::Space);
  EXPECT_EQ(GameState, StateOptions);
  Key(vk::Left);
  EXPECT_LT(EffectsVolume, before);
  Key(vk::Escape);
  EXPECT_EQ(NextState, StateMainMenu);
}

TEST_F(MenuKeysTest, EscapeLeavesTheContinueScreen) {
  GameState = StateContinue;
  Key(vk::Escape);
  EXPECT_EQ(NextState, StateMainMenu);
}

// The leave question opens on its safe answer, and backing out of a screen or
// an options page selects the item the player left it by, not its first.
TEST_F(MenuKeysTest, TheLeaveQuestionOpensOnNoAndBackingOutKeepsThePlace) {
  GameState = StatePauseMenu;
  Key(vk::Down);  // shows Resume
  for (int i = 0; i < 3; ++i) Key(vk::Down);
  Key(vk::Return);  // Leave
  ASSERT_EQ(GameState, StateLeaveLevel);
  EXPECT_EQ(MenuNavSelected(), 2);  // No, leave nothing
  Key(vk::Return);
  ASSERT_EQ(GameState, StatePauseMenu);
  EXPECT_EQ(MenuNavSelected(), 4);  // Leave again

  GameState = StateMainMenu;
  Key(vk::Down);  // the options item
  Key(vk::Return);
  ASSERT_EQ(GameState, StateOptions);
  for (int i = 0; i < 4; ++i) Key(vk::Down);
  Key(vk::Return);  // "Language, display, keys"
  ASSERT_EQ(ShownOptionsPage, OptionsPage::Settings);
  Key(vk::Escape);
  ASSERT_EQ(ShownOptionsPage, OptionsPage::Sound);
  EXPECT_EQ(MenuNavSelected(), 5);
  Key(vk::Escape);
  ASSERT_EQ(NextState, StateMainMenu);
  GameState = NextState;
  EXPECT_EQ(MenuNavSelected(), 1);
}
