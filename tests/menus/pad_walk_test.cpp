// Every screen with the controller alone: whole frames from the loading
// screen on, the fake clock ticking, and nothing but the controller's buttons
// between them, as a player on a handheld with no keyboard and no mouse
// plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "core/config.h"
#include "core/config_file.h"
#include "core/input_device.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/menu_nav.h"
#include "game/options_pages.h"
#include "game/screens.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "testkit/simulation.h"
#include "tests/support/built_data.h"
#include "world/level.h"

namespace {

namespace fs = std::filesystem;

class PadWalk : public testing::Test {
 protected:
  void SetUp() override {
    work_ = FolderWithBuiltData();
    if (!work_) GTEST_SKIP() << "level data not built";
    sim.Boot();
    Seen();
  }
  void TearDown() override {
    ResetMenuNav();
    LastInputDevice = InputDevice::Keyboard;
    StoredConfig = Config = DefaultConfig();
    InstallKeyBindings();
    work_.reset();
  }

  uint32_t Screen() { return sim.State().gameState; }
  void Seen() { seen.insert(Screen()); }

  // Frames until every change under way is over.
  void Settle() {
    sim.Step();
    sim.StepUntil([] { return NextState == 0 && Fade <= 0; }, 200);
    Seen();
  }
  void Tap(int button) {
    sim.TapButton(button);
    Settle();
  }
  // The item of the screen shown whose place is the middle of `place`.
  static int ItemAt(const MenuPlace& place) {
    MenuItem items[32];
    const int count = MenuItemsOf(GameState, items, 32);
    for (int i = 0; i < count; ++i)
      if (items[i].x == CentreX(place) && items[i].y == CentreY(place)) return i;
    return -1;
  }
  // Down until the item is selected.
  void Select(int item) {
    for (int i = 0; i < 20 && MenuNavSelected() != item; ++i) sim.TapButton(pad::Down);
    ASSERT_EQ(MenuNavSelected(), item) << "screen " << Screen();
  }
  void Choose(int item) {
    Select(item);
    Tap(pad::A);
  }

  std::unique_ptr<TempWorkDir> work_;
  Simulation sim;
  std::set<uint32_t> seen;
};

TEST_F(PadWalk, EveryScreenIsReachedUsedAndLeftWithTheControllerAlone) {
  ASSERT_EQ(Screen(), StateMainMenu);

  // The options from the main menu: a slider moves, B goes back.
  Choose(1);
  ASSERT_EQ(Screen(), StateOptions);
  const float effects = EffectsVolume;
  Select(1);  // the effects slider
  Tap(pad::Left);
  EXPECT_LT(EffectsVolume, effects);
  Tap(pad::B);
  ASSERT_EQ(Screen(), StateMainMenu);

  // The game item starts the training the first time; the d-pad walks her.
  Choose(0);
  ASSERT_EQ(Screen(), StatePlaying);
  sim.StepUntil([&] { return sim.State().running; }, 200);
  const float startX = sim.State().playerX;
  const float startY = sim.State().playerY;
  sim.PressButton(pad::Right);
  sim.PressButton(pad::Down);
  sim.Step(20);
  sim.ReleaseButton(pad::Right);
  sim.ReleaseButton(pad::Down);
  EXPECT_TRUE(sim.State().playerX != startX || sim.State().playerY != startY);

  // Start pauses; the pause menu's options reach the keys page, where the
  // throw is given to X in the controller's slot.
  Tap(pad::Start);
  ASSERT_EQ(Screen(), StatePauseMenu);
  Choose(3);
  ASSERT_EQ(Screen(), StatePauseOptions);
  Choose(5);  // language, display, keys
  Choose(6);  // keys
  Select(5);  // the throw's row
  sim.TapButton(pad::Right);
  sim.TapButton(pad::Right);  // past its two keys to its button
  sim.TapButton(pad::A);
  EXPECT_EQ(AwaitedAction, 4);
  sim.TapButton(pad::X);
  EXPECT_EQ(AwaitedAction, -1);  // the release of X chose nothing again
  EXPECT_EQ(StoredConfig.keys[vk::PadX], BindThrow);
  EXPECT_EQ(StoredConfig.keys[vk::PadA], 0);
  EXPECT_EQ(KeyBindings[vk::PadX], BindThrow);
  // B backs out page by page, then Start goes straight back to play.
  Tap(pad::B);
  Tap(pad::B);
  EXPECT_EQ(Screen(), StatePauseOptions);
  Tap(pad::Start);
  ASSERT_EQ(Screen(), StatePlaying);

  // Leaving the level asks first, on No; B keeps the level, Yes leaves it.
  Tap(pad::Start);
  Choose(4);
  ASSERT_EQ(Screen(), StateLeaveLevel);
  Tap(pad::B);
  ASSERT_EQ(Screen(), StatePauseMenu);
  Choose(4);
  Choose(1);
  ASSERT_EQ(Screen(), StateMainMenu);

  // A chapter started from the game menu, left half way, and continued.
  TrainingDone = true;
  Choose(0);
  ASSERT_EQ(Screen(), StateGameMenu);
  Choose(2);
  sim.StepUntil([&] { return sim.State().running; }, 200);
  ASSERT_EQ(Screen(), StatePlaying);
  EXPECT_EQ(sim.State().levelNumber, 1u);
  Tap(pad::Start);
  Choose(4);
  Choose(1);
  ChapterProgress[0] = {.continueCharges = 3, .continueCourage = 3, .continueLevel = 2};
  Choose(0);
  Choose(2);
  ASSERT_EQ(Screen(), StateContinue);
  Choose(1);  // continue
  sim.StepUntil([&] { return sim.State().running; }, 200);
  EXPECT_EQ(sim.State().levelNumber, 2u);

  // The chapter's result, which only a won chapter shows, goes on at a button.
  GameState = StateChapterResult;
  Seen();
  Tap(pad::A);
  EXPECT_NE(Screen(), StateChapterResult);

  // The custom levels: the editor, where the d-pad moves the cursor, A
  // places on the field and presses the bar's buttons, and B goes back; then
  // the question before the pack it saved into is deleted, answered No.
  while (Screen() != StateMainMenu) Tap(pad::B);
  for (int i = 0; i < 20 && MenuNavSelected() != 3; ++i) sim.TapButton(pad::Up);
  Tap(pad::A);
  ASSERT_EQ(Screen(), StatePacks);
  Choose(ItemAt(OnScreen(PackEditorItem)));
  ASSERT_EQ(Screen(), StateEditor);
  auto cursorTo = [this](int cx, int cy) {
    for (int i = 0; i < 45; ++i) {
      sim.TapButton(pad::Up);
      sim.TapButton(pad::Left);
    }
    for (int i = 0; i < cx; ++i) sim.TapButton(pad::Right);
    for (int i = 0; i < cy; ++i) sim.TapButton(pad::Down);
  };
  cursorTo(5, 6);
  sim.TapButton(pad::A);
  cursorTo(6, 6);
  sim.TapButton(pad::A);
  // A stone beside the headstone, the tool taken with the shoulders; then X
  // erases the headstone's first cell.
  for (int i = 0; i < 7; ++i) sim.TapButton(pad::RightShoulder);
  sim.TapButton(pad::LeftShoulder);
  cursorTo(8, 6);
  sim.TapButton(pad::A);
  cursorTo(5, 6);
  sim.TapButton(pad::X);
  // A draft makes no pack; one of the player's own is there to be deleted,
  // listed again as the editor saves.
  fs::create_directories("Levels/my-yard");
  fs::copy_file(ZEZAD_SOURCE_DIR "/data/packs/lantern-walk/walk1.lvl", "Levels/my-yard/walk1.lvl");
  std::ofstream("Levels/my-yard/levels.set") << "set my-yard\ntitle ru Двор\ntitle en The yard\nauthor Me\n\n"
                                                "chapter\ntitle ru Двор\ntitle en The yard\ncharges 3\ngain 1\ncap 9\n"
                                                "level walk1.lvl\n";
  cursorTo(32, 0);  // the bar's save button
  sim.TapButton(pad::A);
  sim.Step();
  // Not yet won, so it is kept as a draft beside the pack.
  ASSERT_TRUE(fs::exists("Levels/.drafts/my-levels/level1.lvl"));
  std::string saved;
  {
    std::ifstream file("Levels/.drafts/my-levels/level1.lvl");
    saved.assign(std::istreambuf_iterator<char>(file), {});
  }
  const std::string map = saved.substr(saved.find("\nmap\n"));
  EXPECT_NE(map.find("\n#.....n.o...."), std::string::npos) << map;
  Tap(pad::B);
  ASSERT_EQ(Screen(), StatePacks);
  const int remove = ItemAt(OnScreen(PackDeleteItems[0])) >= 0 ? ItemAt(OnScreen(PackDeleteItems[0]))
                                                               : ItemAt(OnScreen(PackDeleteItems[1]));
  Choose(remove);
  ASSERT_EQ(Screen(), StateDeletePack);
  Choose(2);  // No
  EXPECT_EQ(Screen(), StatePacks);
  EXPECT_TRUE(fs::exists("Levels/my-yard/levels.set"));

  // The assists' page from the options' second page: a step along the speed's
  // row slows the game, and B goes back.
  while (Screen() != StateMainMenu) Tap(pad::B);
  Choose(1);
  ASSERT_EQ(Screen(), StateOptions);
  Choose(5);
  Choose(ItemAt(OnScreen(AssistsItem)));
  ASSERT_EQ(ShownOptionsPage, OptionsPage::Assists);
  Select(1);  // the speed's row
  Tap(pad::Right);
  EXPECT_EQ(StoredConfig.gameSpeed, 90u);
  while (Screen() != StateMainMenu) Tap(pad::B);

  // The times, offered on the game menu while the clock is shown.
  Config.timed = true;
  Choose(0);
  ASSERT_EQ(Screen(), StateGameMenu);
  Choose(ItemAt(OnScreen(GameTimesItem)));
  ASSERT_EQ(Screen(), StateTimes);
  Tap(pad::B);
  EXPECT_EQ(Screen(), StateGameMenu);

  const std::set<uint32_t> every = {StateMainMenu,      StateOptions, StateContinue,     StateGameMenu,
                                    StateChapterResult, StatePlaying, StatePauseOptions, StatePauseMenu,
                                    StateLeaveLevel,    StatePacks,   StateDeletePack,   StateEditor,
                                    StateTimes};
  for (uint32_t screen : every) EXPECT_TRUE(seen.count(screen)) << "never reached screen " << screen;
}

}  // namespace
