/*
 * Drives the input handlers directly and checks what they do to the global game state and the
 * player. OnKeyUp handles a key being let go, KeyPoll turns held or latched keys into walking and
 * throwing, and OnRightButtonDown and OnTap act at the pointer's position. A screen change shows
 * up in one of two ways: GameState switches at once, or NextState is set and GameState stays for
 * the time being. Many tests set Fade, because some handlers ignore keys until a fade is over.
 */
#include <filesystem>

#include "core/input_device.h"
#include "platform/keys.h"
#include "tests/menus/screen_fixture.h"

namespace {

class InputTest : public ScreenTest {
 protected:
  // A creature for the pick, placed at (x, y).
  Dog& PlaceDog(float x, float y) {
    // Takes the next free slot of the current level, so a level must exist and have room. The
    // reference points into that level and dies with it.
    Dog& dog = CurrentLevel->dogs[CurrentLevel->dogCount++];
    dog.x = x;
    dog.y = y;
    return dog;
  }
  // The handler takes no coordinates, so the pointer has to be moved before the button goes down.
  void RightClick(float x, float y) {
    PointAt(x, y);
    OnRightButtonDown();
  }
  // A throw begins by switching the player to its own raiseStart animation, so comparing the
  // addresses shows that one has started. It stays true afterwards, so tests check the cases that
  // must not throw first.
  bool Raising() { return ThePlayer().anim == &ThePlayer().raiseStart; }
};

TEST_F(InputTest, DefaultBindings) {
  // W, A, S and D walk as the arrows do.
  for (int key = 0; key < 256; ++key) {
    // The controller's buttons hold keys of their own.
    const int32_t expected = key == vk::Space || key == vk::PadA                     ? BindThrow
                             : key == vk::Left || key == 'A' || key == vk::PadLeft   ? BindLeft
                             : key == vk::Up || key == 'W' || key == vk::PadUp       ? BindUp
                             : key == vk::Right || key == 'D' || key == vk::PadRight ? BindRight
                             : key == vk::Down || key == 'S' || key == vk::PadDown   ? BindDown
                                                                                     : BindNone;
    // Walking all 256 keys also proves that no other key is bound by default.
    EXPECT_EQ(KeyBindings[key], expected) << key;
  }
  EXPECT_EQ(CommandOfBinding(BindLeft), CmdLeft);
  EXPECT_EQ(CommandOfBinding(BindUp), CmdUp);
  EXPECT_EQ(CommandOfBinding(BindDown), CmdDown);
  EXPECT_EQ(CommandOfBinding(BindThrow), CmdThrow);
  EXPECT_EQ(CommandOfBinding(5), 0);  // the unused number
}

TEST_F(InputTest, EscapeByScreen) {
  struct Case {
    uint32_t state;
    uint32_t gameState;
    uint32_t nextState;
  };
  // Each row gives the state before, then GameState and NextState after. Escape either switches
  // GameState at once, as from 15 to 16, or leaves it and sets NextState, as from 2 with 1 to
  // follow. From state 1 it does neither.
  const Case cases[] = {{2, 2, 1}, {5, 5, 1}, {15, 16, 0}, {17, 16, 0}, {16, 14, 0}, {14, 16, 0}, {1, 1, 0}, {3, 3, 1}};
  for (Case c : cases) {
    SCOPED_TRACE(c.state);
    GameState = c.state;
    NextState = 0;
    // Just below zero stands for a fade that has ended. A handler that started one would set it to
    // 1, which the last check would catch.
    Fade = -0.01f;
    LevelNumber = 4;
    OnKeyUp(vk::Escape);
    EXPECT_EQ(GameState, c.gameState);
    EXPECT_EQ(NextState, c.nextState);
    EXPECT_LT(Fade, 0);  // never a fade
  }
}

TEST_F(InputTest, EscapeTogglesPauseAndPlay) {
  GameState = StatePlaying;
  LevelNumber = 2;
  for (int i = 0; i < 4; ++i) {
    OnKeyUp(vk::Escape);
    EXPECT_EQ(GameState, i % 2 == 0 ? StatePauseMenu : StatePlaying);
  }
}

TEST_F(InputTest, EnterOpensTheGameMenuFromTheMainMenuOnly) {
  // No state is set here, so this relies on the base fixture starting on the screen where Enter
  // works. The switch is immediate and NextState stays 0.
  OnKeyUp(vk::Return);
  EXPECT_EQ(GameState, StateGameMenu);
  EXPECT_EQ(NextState, 0u);
  for (uint32_t state : {StateOptions, StateGameMenu, StatePlaying, StatePauseMenu}) {
    GameState = state;
    LevelNumber = 3;
    OnKeyUp(vk::Return);
    EXPECT_EQ(GameState, state);
  }
}

TEST_F(InputTest, AnyKeyLeavesTheChapterResultOnceItHasFadedIn) {
  for (int key : {vk::Escape, vk::Space, int('A')}) {
    GameState = StateChapterResult;
    NextState = 0;
    // A key held through the end of the chapter, let go while the result fades in.
    Fade = 0.3f;
    OnKeyUp(key);
    EXPECT_EQ(NextState, 0u);
    // The same key now counts. It sets NextState and restarts Fade at 1, while GameState still
    // names the result screen.
    Fade = -0.01f;
    OnKeyUp(key);
    EXPECT_EQ(NextState, StateMainMenu);
    EXPECT_FLOAT_EQ(Fade, 1);
    EXPECT_EQ(GameState, StateChapterResult);
    // The result screen takes the key: Space throws nothing here.
    EXPECT_FALSE(Raising());
  }
}

TEST_F(InputTest, SpaceThrowsOnlyInPlay) {
  LevelNumber = 4;
  for (uint32_t state : {StateMainMenu, StateGameMenu, StatePauseMenu, StatePauseOptions, StateLeaveLevel}) {
    GameState = state;
    OnKeyUp(vk::Space);
    EXPECT_FALSE(Raising()) << state;
  }
  GameState = StatePlaying;
  OnKeyUp(vk::Space);
  EXPECT_TRUE(Raising());
}

// Space throws only while the bindings say so; any key bound to the throw
// throws on release and while held, as Space does by default.
TEST_F(InputTest, TheThrowFollowsTheBindings) {
  LevelNumber = 4;
  GameState = StatePlaying;
  KeyBindings[vk::Space] = BindNone;
  KeyBindings['E'] = BindThrow;
  OnKeyUp(vk::Space);
  // Both ways to throw are tried with Space unbound: the release above and the held key in the
  // poll. Only then is E let go, because once the raise has begun Raising would hide a wrong
  // throw.
  platform->PressKey(vk::Space);
  KeyPoll();
  EXPECT_FALSE(Raising());
  OnKeyUp('E');
  EXPECT_TRUE(Raising());
}

TEST_F(InputTest, HeldReboundKeysWalk) {
  LevelNumber = 4;
  GameState = StatePlaying;
  KeyBindings[vk::Left] = BindNone;
  KeyBindings['J'] = BindLeft;
  platform->PressKey(vk::Left);
  KeyPoll();
  // The player starts at x = 400 and one step is 10, so an unbound Left leaves the target at 400
  // and J then brings it to 390.
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 400);
  platform->PressKey('J');
  KeyPoll();
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 390);
  // The controller walks whatever the keyboard's keys are bound to.
  platform->ReleaseKey('J');
  KeyPoll();
  // Puts the player on the target, as if the step had been walked, so the controller's step of 10
  // ends at 380.
  ThePlayer().x = 390;
  platform->PressKey(vk::PadLeft);
  KeyPoll();
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 380);
}

// Training is level 0 and is won when foesLeft reaches 0. From then on a key release ends it, with
// two exceptions: Escape still pauses, and nothing counts while a fade runs.
TEST_F(InputTest, FinishedTrainingEndsOnAnyKeyButEscape) {
  GameState = StatePlaying;
  LevelNumber = 0;
  CurrentLevel->foesLeft = 0;
  OnKeyUp(vk::Escape);
  EXPECT_EQ(GameState, StatePauseMenu);
  EXPECT_FALSE(TrainingDone);

  GameState = StatePlaying;
  Fade = 0.2f;  // the fade of the level start still runs
  OnKeyUp('X');
  EXPECT_FALSE(TrainingDone);

  // Exactly 0 already counts as a finished fade here. Space ends the training instead of throwing,
  // and the save file must exist as soon as the key has been handled.
  Fade = 0;
  OnKeyUp(vk::Space);
  EXPECT_TRUE(TrainingDone);
  EXPECT_EQ(NextState, StateGameMenu);
  EXPECT_FLOAT_EQ(Fade, 1);
  EXPECT_FALSE(Raising());
  EXPECT_TRUE(std::filesystem::exists(SaveFileName));
}

TEST_F(InputTest, HeldLeftAndUpStepDiagonally) {
  platform->PressKey(vk::Left);
  platform->PressKey(vk::Up);
  KeyPoll();
  // Both axes move the full 10, from (400, 300) to (390, 290); the diagonal step is not shortened.
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 390);
  EXPECT_FLOAT_EQ(ThePlayer().targetY, 290);
  // Held keys give their commands again in every poll.
  ThePlayer().x = 390;
  ThePlayer().y = 290;
  KeyPoll();
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 380);
  EXPECT_FLOAT_EQ(ThePlayer().targetY, 280);
}

// The key is up again by the time of the poll, so only its latch can report the tap. The first
// poll uses the latch up, and the second must find nothing.
TEST_F(InputTest, KeyTappedBetweenPollsStillCountsOnce) {
  platform->PressKey(vk::Right);
  platform->ReleaseKey(vk::Right);
  KeyPoll();
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 410);
  // Put back to 400 so that a second step would show; left at 410, a repeated command could give
  // the same target and go unnoticed.
  ThePlayer().targetX = 400;
  KeyPoll();
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 400);
}

TEST_F(InputTest, UnboundKeysKeepTheirLatch) {
  platform->PressKey('Q');
  platform->ReleaseKey('Q');
  KeyPoll();
  // The poll leaves the latch of a key without a binding alone, so the press is still there for
  // whatever asks about that key next.
  EXPECT_TRUE(platform->keyLatched['Q']);
}

TEST_F(InputTest, RightClickPicksWithin50AndThrowsWithin300) {
  GameState = StatePlaying;
  LevelNumber = 1;
  struct Case {
    const char* what;
    float dogX, dogY;
    float clickX, clickY;
    bool throws;
  };
  // Both limits are exclusive: 49 and 299 px throw, 50 and 300 do not. Distance is measured in a
  // straight line: the diagonal dog is 180 px across and 240 down, and the root of 32400 + 57600
  // is 300.
  const Case cases[] = {
      {"on the dog, near", 500, 300, 500, 300, true},    {"49 px from the dog", 500, 300, 549, 300, true},
      {"50 px from the dog", 500, 300, 550, 300, false}, {"dog 299 px away", 699, 300, 699, 300, true},
      {"dog 300 px away", 700, 300, 700, 300, false},    {"dog 300 px away diagonally", 580, 540, 580, 540, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh level for each case makes the placed dog dogs[0] and the only one to pick. It also
    // has to bring back a player who is not throwing, since nothing here clears that flag after a
    // case that threw.
    delete CurrentLevel;
    CurrentLevel = NewLevel();
    ThePlayer().x = ThePlayer().targetX = 400;
    ThePlayer().y = ThePlayer().targetY = 300;
    ThePlayer().target = &ThePlayer();  // something to be cleared
    PlaceDog(c.dogX, c.dogY);
    RightClick(c.clickX, c.clickY);
    EXPECT_EQ(ThePlayer().throwing, c.throws);
    if (c.throws)
      EXPECT_EQ(ThePlayer().target, &CurrentLevel->dogs[0]);
    else
      EXPECT_EQ(ThePlayer().target, nullptr);
  }
}

// A player who cannot throw keeps the old target, unlike a click that finds no dog in reach, which
// clears it. The dog is 50 px away and clicked exactly, so only the prepared condition can stop
// the throw.
TEST_F(InputTest, RightClickDoesNothingWhenThePlayerCannotThrow) {
  GameState = StatePlaying;
  LevelNumber = 1;
  PlaceDog(450, 300);
  // Stands for an earlier target. It is neither null nor a dog, so both clearing and picking would
  // show.
  Actor marker;
  struct Case {
    const char* what;
    void (*prepare)(Player&);
    uint32_t state;
  };
  const Case cases[] = {
      {"no charges", [](Player& p) { p.charges = 0; }, StatePlaying},
      {"frightened", [](Player& p) { p.frightTime = 0.5f; }, StatePlaying},
      {"crossing", [](Player& p) { p.crossing = true; }, StatePlaying},
      {"throwing", [](Player& p) { p.throwing = true; }, StatePlaying},
      {"paused", [](Player&) {}, StatePauseMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& player = ThePlayer();
    // All cases share one player, so every condition is undone before the next is applied;
    // otherwise an earlier one could be what stops the click.
    player.charges = 3;
    player.frightTime = 0;
    player.crossing = false;
    player.throwing = false;
    player.target = &marker;
    c.prepare(player);
    GameState = c.state;
    RightClick(450, 300);
    EXPECT_EQ(player.target, &marker);
  }
}

// The loading flag has to hold back each way in separately: key release, poll and right click, and
// Enter on the main menu as well. The dog is in reach, so the click would otherwise throw.
TEST_F(InputTest, NothingWorksWhileLoading) {
  Settings.loading = 1;
  GameState = StatePlaying;
  LevelNumber = 1;
  PlaceDog(450, 300);
  OnKeyUp(vk::Escape);
  EXPECT_EQ(GameState, StatePlaying);
  OnKeyUp(vk::Space);
  EXPECT_FALSE(Raising());
  platform->PressKey(vk::Left);
  KeyPoll();
  EXPECT_FLOAT_EQ(ThePlayer().targetX, 400);
  RightClick(450, 300);
  EXPECT_FALSE(ThePlayer().throwing);
  EXPECT_EQ(ThePlayer().target, nullptr);

  GameState = StateMainMenu;
  OnKeyUp(vk::Return);
  EXPECT_EQ(GameState, StateMainMenu);
}

TEST_F(InputTest, ATapThrowsWhereARightClickWouldAndIsALeftClickElsewhere) {
  GameState = StatePlaying;
  LevelNumber = 1;
  struct Case {
    const char* what;
    float dogX, dogY;
    float tapX, tapY;
    int charges;
    bool throws;
    uint32_t state;  // after the tap
  };
  // A tap tries the throw first, under the same limits as a right click, and otherwise acts as a
  // left click. The far dog is 320 px away, past the 300 limit, so the player walks to it. In the
  // panel case the dog is 250 px across and 270 up, about 368 px away, so the tap goes to the
  // panel and pauses.
  const Case cases[] = {
      {"on a dog within reach", 500, 300, 500, 300, 3, true, StatePlaying},
      {"49 px from the dog", 500, 300, 549, 300, 3, true, StatePlaying},
      {"60 px from the dog: walks", 500, 300, 560, 300, 3, false, StatePlaying},
      {"on a dog out of reach: walks to it", 720, 300, 720, 300, 3, false, StatePlaying},
      {"on a dog with no charges: walks", 500, 300, 500, 300, 0, false, StatePlaying},
      {"on the heads-up panel by a dog: pauses", 150, 30, 150, 10, 3, false, StatePauseMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    delete CurrentLevel;
    CurrentLevel = NewLevel();
    GameState = StatePlaying;
    // Set to another device first, so that the change to Touch is seen in every case and not left
    // over from the one before.
    LastInputDevice = InputDevice::Keyboard;
    ThePlayer().x = ThePlayer().targetX = 400;
    ThePlayer().y = ThePlayer().targetY = 300;
    ThePlayer().charges = c.charges;
    PlaceDog(c.dogX, c.dogY);
    PointAt(c.tapX, c.tapY);
    OnTap();
    EXPECT_EQ(LastInputDevice, InputDevice::Touch);
    EXPECT_EQ(ThePlayer().throwing, c.throws);
    EXPECT_EQ(GameState, c.state);
    // A tap that neither threw nor paused must have set the player walking.
    const bool walks = !c.throws && c.state == StatePlaying;
    EXPECT_EQ(ThePlayer().clickWalk, walks);
    if (walks) {
      EXPECT_FLOAT_EQ(ThePlayer().targetX, c.tapX);
    }
  }
  // On a menu a tap is a click.
  GameState = StateMainMenu;
  PointAt(700, 425);
  OnTap();
  EXPECT_EQ(GameState, StateOptions);
}

// The dog is tapped exactly and only 50 px away, which in play would be a throw. With no foes left
// in level 0 and the fade over, ending the training comes first.
TEST_F(InputTest, ATapBesideADogEndsTheWonTraining) {
  GameState = StatePlaying;
  LevelNumber = 0;
  Fade = 0;
  CurrentLevel->foesLeft = 0;
  ThePlayer().x = 400;
  ThePlayer().y = 300;
  PlaceDog(450, 300);
  PointAt(450, 300);
  OnTap();
  EXPECT_FALSE(ThePlayer().throwing);
  EXPECT_TRUE(TrainingDone);
  EXPECT_EQ(NextState, StateGameMenu);
}

TEST_F(InputTest, KeysWithoutALevelDoNothingHarmful) {
  delete CurrentLevel;
  // The handlers read this global, so it must not keep the deleted address. With no level, keys,
  // poll and right click have to return without touching one, and Escape must still pause.
  CurrentLevel = nullptr;
  OnKeyUp(vk::Space);
  platform->PressKey(vk::Up);
  KeyPoll();
  GameState = StatePlaying;
  OnRightButtonDown();
  OnKeyUp(vk::Escape);
  EXPECT_EQ(GameState, StatePauseMenu);
}

}  // namespace
