// The options' page of assists and clarity: reached from the second page,
// each row chosen with the mouse, a tap, the keys or the controller, and
// every choice written to zezad.ini at once.

#include <fstream>
#include <sstream>
#include <string>

#include "core/config.h"
#include "game/menu_nav.h"
#include "game/options_pages.h"
#include "gfx/assists_layout.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "tests/menus/screen_fixture.h"

namespace {

class AssistsPageTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StoredConfig = Config = DefaultConfig();
    GameState = StatePauseOptions;
    OpenSettingsPage();
    PointAt(10, 590);
  }
  void TearDown() override {
    StoredConfig = Config = DefaultConfig();
    ScreenTest::TearDown();
  }
  // The middle of a row's word-th word of count, or of its label.
  static float WordX(int word, int count) {
    const float column = (AssistWordsRight - AssistWordsLeft) / float(count);
    return OverlayLeft + AssistWordsLeft + column * (float(word) + 0.5f);
  }
  static float LabelX() { return OverlayLeft + AssistRows[0].left + 20; }
  static float RowY(int row) { return CentreY(OnScreen(AssistRows[row])); }
  void Key(int key) {
    OnKeyDown(key);
    OnKeyUp(key);
  }
  static std::string Ini() {
    std::stringstream text;
    text << std::ifstream(ConfigPath).rdbuf();
    return text.str();
  }
};

TEST_F(AssistsPageTest, AClickOnAWordChoosesItAndOnTheLabelTheNextValue) {
  const MenuPlace item = OnScreen(AssistsItem);
  Click(CentreX(item), CentreY(item));
  ASSERT_EQ(CurrentOptionsPage(), OptionsPage::Assists);

  Click(WordX(3, 4), RowY(0));
  EXPECT_EQ(Config.gameSpeed, 60u);
  EXPECT_EQ(StoredConfig.gameSpeed, 60u);
  Click(LabelX(), RowY(0));
  EXPECT_EQ(Config.gameSpeed, 100u) << "past the last speed comes the first";
  Click(WordX(1, 2), RowY(1));
  EXPECT_TRUE(Config.extraCourage);
  Click(LabelX(), RowY(2));
  EXPECT_TRUE(Config.practice);
  Click(WordX(1, 2), RowY(3));
  EXPECT_TRUE(Config.largeCaptions);
  Click(WordX(0, 2), RowY(4));
  EXPECT_TRUE(Config.captionBand);
  Click(WordX(1, 2), RowY(5));
  EXPECT_TRUE(Config.steadyDisplay);
  // A tap chooses as a click does.
  PointAt(WordX(0, 2), RowY(6));
  OnTap();
  EXPECT_TRUE(Config.largeText);
  Click(LabelX(), RowY(7));
  EXPECT_TRUE(Config.shapeMarks);
  EXPECT_EQ(StoredConfig, Config);
  const std::string ini = Ini();
  for (const char* line :
       {"\nspeed = 100\n", "\nextra_courage = on\n", "\npractice = on\n", "\ncaption_size = large\n",
        "\ncaption_band = on\n", "\nflashing = off\n", "\nlarge_text = on\n", "\nshape_marks = on\n"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini;

  // Back leads to the second page, and from there to the first.
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Sound);
}

// The keys (and the controller's d-pad, which moves the same selection):
// down to a row, left and right through its values, Enter to the next one.
TEST_F(AssistsPageTest, TheKeysStepThroughTheRows) {
  Key(vk::Down);  // shows the selection
  for (int i = 0; i < 6; ++i) Key(vk::Down);
  ASSERT_EQ(MenuNavSelected(), 7) << "the assists item, after the five rows and the keys";
  Key(vk::Return);
  ASSERT_EQ(CurrentOptionsPage(), OptionsPage::Assists);
  EXPECT_EQ(MenuNavSelected(), 1) << "the page opens on its first row";
  Key(vk::Left);
  EXPECT_EQ(Config.gameSpeed, 60u) << "left of the first speed is the last";
  Key(vk::Left);
  EXPECT_EQ(Config.gameSpeed, 75u);
  Key(vk::Down);
  Key(vk::Return);
  EXPECT_TRUE(Config.extraCourage);
  Key(vk::Right);
  EXPECT_FALSE(Config.extraCourage);
  for (int i = 0; i < 5; ++i) Key(vk::Down);
  Key(vk::Right);
  EXPECT_TRUE(Config.largeText) << "the last row, from off to on";
  EXPECT_NE(Ini().find("\nspeed = 75\n"), std::string::npos);
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);
  EXPECT_EQ(MenuNavSelected(), 7) << "back on the item it was left by";
}

}  // namespace
