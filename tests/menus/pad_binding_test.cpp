// The controller's buttons on the keys page and in the hints: named as the
// controller in use prints them, bound beside the keys, kept in zezad.ini.
#include <fstream>
#include <sstream>
#include <string>

#include "app/pad_input.h"
#include "core/binding_check.h"
#include "core/config.h"
#include "core/config_file.h"
#include "core/input_device.h"
#include "game/hud.h"
#include "game/input.h"
#include "game/key_binding.h"
#include "game/menu_nav.h"
#include "game/options_pages.h"
#include "game/pad_labels.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "tests/menus/screen_fixture.h"

namespace {

class PadBindingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMenuNav();
    StoredConfig = Config = DefaultConfig();
    InstallKeyBindings();
    PointAt(10, 590);
  }
  void TearDown() override {
    LastInputDevice = InputDevice::Keyboard;
    Language = GameLanguage::Russian;
    StoredConfig = Config = DefaultConfig();
    InstallKeyBindings();
    ResetMenuNav();
    ScreenTest::TearDown();
  }
  void Press(int button) {
    PadButtonDown(button);
    PadButtonUp(button);
  }
  std::string Ini() {
    std::stringstream text;
    text << std::ifstream(ConfigPath).rdbuf();
    return text.str();
  }
};

TEST_F(PadBindingTest, ButtonsAreNamedAsTheControllersMakerPrintsThem) {
  const struct {
    pad::Kind kind;
    const char* a;
    const char* b;
    const char* x;
    const char* y;
    const char* shoulder;
    const char* start;
  } cases[] = {
      {pad::Kind::Xbox, "A", "B", "X", "Y", "LB", "Menu"},
      {pad::Kind::PlayStation, "Cross", "Circle", "Square", "Triangle", "L1", "Options"},
      // The lower face button, which the game calls A, is B on these.
      {pad::Kind::Nintendo, "B", "A", "Y", "X", "L", "+"},
      {pad::Kind::Generic, "A", "B", "X", "Y", "LB", "Start"},
  };
  Language = GameLanguage::English;
  for (const auto& c : cases) {
    platform->padKind = c.kind;
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(PadButtonLabel(pad::A), c.a);
    EXPECT_EQ(PadButtonLabel(pad::B), c.b);
    EXPECT_EQ(PadButtonLabel(pad::X), c.x);
    EXPECT_EQ(PadButtonLabel(pad::Y), c.y);
    EXPECT_EQ(PadButtonLabel(pad::LeftShoulder), c.shoulder);
    EXPECT_EQ(PadButtonLabel(pad::Start), c.start);
    EXPECT_EQ(PadButtonLabel(pad::Left), "D-pad left");
  }
  // The shapes have Russian names; the letters stay as printed.
  Language = GameLanguage::Russian;
  platform->padKind = pad::Kind::PlayStation;
  EXPECT_EQ(PadButtonLabel(pad::A), "Крест");
  EXPECT_EQ(PadKeyLabel(vk::PadY), "Треугольник");
  EXPECT_EQ(PadKeyLabel(vk::Space), "");
  platform->padKind = pad::Kind::Generic;
}

// The hints follow the last input: keys before a button, the controller's
// own buttons after it, and keys again after a key.
TEST_F(PadBindingTest, TheTrainingsThrowNamesTheBoundButtonOfTheControllerInUse) {
  LevelNumber = 1;
  GameState = StatePlaying;
  EXPECT_EQ(TrainingThrowText(), "Пробел");
  platform->padKind = pad::Kind::PlayStation;
  Press(pad::Down);
  EXPECT_EQ(TrainingThrowText(), "кнопка Крест");
  StoredConfig.keys[vk::PadY] = Config.keys[vk::PadY] = BindThrow;
  InstallKeyBindings();
  EXPECT_EQ(TrainingThrowText(), "кнопка Крест, Треугольник");
  OnKeyDown(vk::Left);
  OnKeyUp(vk::Left);
  EXPECT_EQ(TrainingThrowText(), "Пробел");
  platform->padKind = pad::Kind::Generic;
}

TEST_F(PadBindingTest, TheKeysPageBindsAButtonInTheControllersSlotAndKeepsIt) {
  GameState = StateOptions;
  ShownOptionsPage = OptionsPage::Keys;
  // Throw's row, then right past its two keys to its button.
  Press(pad::Up);
  for (int i = 0; i < 6 && MenuNavSelected() != 5; ++i) Press(pad::Down);
  ASSERT_EQ(MenuNavSelected(), 5);
  Press(pad::Right);
  Press(pad::Right);
  Press(pad::Right);  // the last slot stays
  EXPECT_EQ(KeysPage.slot, PadSlot);
  Press(pad::A);
  ASSERT_EQ(AwaitedAction, 4);
  // The d-pad and Start bind nothing; the page waits on.
  Press(pad::Up);
  Press(pad::Start);
  EXPECT_EQ(AwaitedAction, 4);
  EXPECT_EQ(GameState, StateOptions);
  Press(pad::RightShoulder);
  EXPECT_EQ(AwaitedAction, -1);
  EXPECT_EQ(KeyBindings[vk::PadRightShoulder], BindThrow);
  EXPECT_EQ(KeyBindings[vk::PadA], BindNone);     // the slot's old button
  EXPECT_EQ(KeyBindings[vk::Space], BindThrow);   // the keys stay
  EXPECT_EQ(KeyBindings[vk::PadDown], BindDown);  // the d-pad always walks
  EXPECT_NE(Ini().find("\nPad RB = 6\n"), std::string::npos);
  EXPECT_NE(Ini().find("\nPad A = 0\n"), std::string::npos);

  // A button another action has is taken from it, and the page says so.
  Press(pad::Up);  // Down's row
  Press(pad::A);
  ASSERT_EQ(AwaitedAction, 3);
  Press(pad::RightShoulder);
  EXPECT_EQ(KeyBindings[vk::PadRightShoulder], BindDown);
  Language = GameLanguage::English;
  EXPECT_EQ(KeysPageNote(), "RB was taken from Throw");

  // B gives a waiting up; a key while the button's slot waits goes to the
  // row's first key.
  Press(pad::A);
  Press(pad::B);
  EXPECT_EQ(AwaitedAction, -1);
  Press(pad::A);
  OnKeyDown('K');
  OnKeyUp('K');
  EXPECT_EQ(KeyBindings['K'], BindDown);
  EXPECT_EQ(KeyBindings[vk::Down], BindNone);
  EXPECT_EQ(KeyBindings['S'], BindDown);
  // With the keyboard the button's slot is hidden: right goes from the first
  // key's slot to the second.
  Press(pad::Right);
  ASSERT_EQ(KeysPage.slot, PadSlot);
  OnKeyDown(vk::Right);
  OnKeyUp(vk::Right);
  EXPECT_EQ(KeysPage.slot, 1);
}

// zezad.ini and a replay's header name the bindable buttons and nothing else
// of the controller; bindings that name no button (every file and replay
// from before) leave A the throw.
TEST_F(PadBindingTest, OnlyTheBindableButtonsAreSettingsAndOldBindingsThrowWithA) {
  EXPECT_TRUE(SettingsFileTakesBinding(vk::PadX, BindThrow));
  EXPECT_TRUE(SettingsFileTakesBinding(vk::PadView, BindLeft));
  EXPECT_FALSE(SettingsFileTakesBinding(vk::PadUp, BindUp));
  EXPECT_FALSE(SettingsFileTakesBinding(196, BindThrow));  // B's code
  std::vector<std::string> problems;
  const GameConfig read = ParseConfig("[keys]\npad x = 6\nPad A = 0\n", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read.keys[vk::PadX], BindThrow);
  EXPECT_EQ(read.keys[vk::PadA], BindNone);

  Config.keys.fill(0);
  Config.keys[vk::Space] = BindThrow;
  InstallKeyBindings();
  EXPECT_EQ(KeyBindings[vk::PadA], BindThrow);
  Config.keys[vk::PadX] = BindThrow;
  InstallKeyBindings();
  EXPECT_EQ(KeyBindings[vk::PadA], BindNone);
  EXPECT_EQ(KeyBindings[vk::PadX], BindThrow);
}

}  // namespace
