#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config.h"
#include "game/menu_nav.h"
#include "game/menu_note.h"
#include "game/options_pages.h"
#include "gfx/font.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "tests/menus/screen_fixture.h"

namespace {

int DisplayApplied = 0;
void CountDisplay() { ++DisplayApplied; }

class OptionsPagesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StoredConfig = Config = DefaultConfig();
    InstallKeyBindings();
    DisplayApplied = 0;
    ApplyDisplaySettings = CountDisplay;
    GameState = StateOptions;
    PointAt(10, 590);
  }
  void TearDown() override {
    ApplyDisplaySettings = nullptr;
    Language = GameLanguage::Russian;
    StoredConfig = Config = DefaultConfig();
    InstallKeyBindings();
    ScreenTest::TearDown();
  }
  void ClickOn(const MenuPlace& place, float x = -1) {
    const MenuPlace on = OnScreen(place);
    Click(x < 0 ? CentreX(on) : x, CentreY(on));
  }
  // x of the word-th word of a row with count words.
  static float WordX(int word, int count) {
    return OverlayLeft + (SettingColumnLeft(count, word) + SettingColumnLeft(count, word + 1)) / 2;
  }
  void Key(int key) {
    OnKeyDown(key);
    OnKeyUp(key);
  }
  std::string Ini() {
    std::stringstream text;
    text << std::ifstream(ConfigPath).rdbuf();
    return text.str();
  }
};

TEST_F(OptionsPagesTest, TheFirstPageLeadsOnAndBackLeadsBackPageByPage) {
  ClickOn(MoreOptionsItem);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);
  ClickOn(KeysItem);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Keys);
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);
  ClickOn(BackItem);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Sound);
  EXPECT_EQ(GameState, StateOptions);
  Key(vk::Escape);
  EXPECT_EQ(NextState, StateMainMenu);

  // From the pause menu's options the same way back ends on the pause menu.
  GameState = StatePauseOptions;
  NextState = 0;
  ClickOn(MoreOptionsItem);
  Key(vk::Escape);
  Key(vk::Escape);
  EXPECT_EQ(GameState, StatePauseMenu);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Sound);
}

TEST_F(OptionsPagesTest, LanguageShowsAtOnceAndIsWrittenDown) {
  OpenSettingsPage();
  ClickOn(LanguageRow, WordX(1, 2));
  EXPECT_EQ(Language, GameLanguage::English);
  EXPECT_TRUE(StoredConfig.languageChosen);
  EXPECT_NE(Ini().find("\nlanguage = en\n"), std::string::npos) << Ini();
  // A click beside the words steps to the next value.
  ClickOn(LanguageRow, OverlayLeft + 60);
  EXPECT_EQ(Language, GameLanguage::Russian);
  EXPECT_NE(Ini().find("\nlanguage = ru\n"), std::string::npos);
}

TEST_F(OptionsPagesTest, DisplayAspectAndCaptionsAreAppliedAndWrittenDown) {
  OpenSettingsPage();
  ClickOn(DisplayRow, WordX(1, 2));
  EXPECT_FALSE(Config.fullscreen);
  EXPECT_FALSE(StoredConfig.fullscreen);
  ClickOn(AspectRow, WordX(2, 3));
  EXPECT_EQ(Config.aspect, AspectRule::Integer);
  EXPECT_EQ(DisplayApplied, 2);
  ClickOn(CaptionsRow, WordX(0, 2));
  EXPECT_TRUE(Config.captions);
  const std::string ini = Ini();
  for (const char* line : {"\nfullscreen = off\n", "\naspect = integer\n", "\ncaptions = on\n"})
    EXPECT_NE(ini.find(line), std::string::npos) << line;
}

// The keyboard alone: down to a row, left and right step its value.
TEST_F(OptionsPagesTest, KeysStepTheSettingsRows) {
  OpenSettingsPage();
  Key(vk::Down);  // shows the language row
  Key(vk::Right);
  EXPECT_EQ(Language, GameLanguage::English);
  Key(vk::Down);
  Key(vk::Down);  // the aspect row
  const AspectRule before = Config.aspect;
  Key(vk::Return);
  EXPECT_NE(Config.aspect, before);
  Key(vk::Left);
  EXPECT_EQ(Config.aspect, before);
}

TEST_F(OptionsPagesTest, AChosenActionTakesTheNextKeyAlone) {
  ShownOptionsPage = OptionsPage::Keys;
  Key(vk::Down);  // the left action shows
  Key(vk::Return);
  EXPECT_EQ(AwaitedAction, 0);
  Key('J');
  EXPECT_EQ(AwaitedAction, -1);
  EXPECT_EQ(KeyBindings['J'], BindLeft);
  EXPECT_EQ(KeyBindings[vk::Left], BindNone);
  EXPECT_EQ(KeyBindings['A'], BindNone);
  EXPECT_NE(Ini().find("\nJ = 1\n"), std::string::npos);
  EXPECT_NE(Ini().find("\nLeft = 0\n"), std::string::npos);

  // A key taken from another action does that action no more.
  ClickOn(ActionRows[4]);
  Key('J');
  EXPECT_EQ(KeyBindings['J'], BindThrow);
  EXPECT_EQ(KeyBindings[vk::Space], BindNone);

  // Escape gives the waiting up and stays on the page.
  ClickOn(ActionRows[2]);
  Key(vk::Escape);
  EXPECT_EQ(AwaitedAction, -1);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Keys);
  EXPECT_EQ(KeyBindings[vk::Up], BindUp);

  ClickOn(DefaultKeysItem);
  EXPECT_EQ(Config.keys, DefaultConfig().keys);
  EXPECT_EQ(KeyBindings[vk::Space], BindThrow);
  EXPECT_EQ(KeyBindings['J'], BindNone);
}

// A line of zezad.ini that could not be used shows on the main menu until
// the player leaves it, and not again.
TEST_F(OptionsPagesTest, TheBadLineShowsOnTheMainMenuOnce) {
  ReportConfigProblems({"zezad.ini:2: ignored, the default stays: aspect = wide"});
  GameState = StateMainMenu;
  Frame();
  Frame();
  EXPECT_FALSE(ConfigNote().empty());
  GameState = StateOptions;
  Frame();
  EXPECT_TRUE(ConfigNote().empty());
  GameState = StateMainMenu;
  Frame();
  EXPECT_TRUE(ConfigNote().empty());
  ReportConfigProblems({});
}

// The note is written in the game's language whole, and clear of the
// heroine, who stands at the bottom left of the picture (x 200 to 300, from
// y 440 down), in the game's own font.
TEST_F(OptionsPagesTest, TheBadLineIsWrittenInTheGamesLanguageBesideTheHeroine) {
  const std::filesystem::path gfx = std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Gfx";
  if (!std::filesystem::exists(gfx / "font.txt")) GTEST_SKIP() << "the game's font is not built";
  std::filesystem::create_directory_symlink(gfx, "Data/Gfx");
  ASSERT_TRUE(LoadFont());
  ReportConfigProblems({"zezad.ini:2: ignored, the default stays: aspect = wide"});
  GameState = StateMainMenu;
  recorder->calls.clear();
  DrawMenuNote();
  const auto glyphs = recorder->Of(DrawRecorder::Op::TexturedQuad);
  EXPECT_GT(glyphs.size(), 40u);
  // A glyph's quad is the whole atlas, placed so that the glyph's part lands
  // on the pen.
  for (const auto& glyph : glyphs) EXPECT_GE(glyph.xy[0] + glyph.part.u0 * glyph.xy[2], 310);
  // A file of one endless line (a link to /dev/zero) shows its start only.
  ReportConfigProblems({"zezad.ini:1: not a setting: " + std::string(16384, 'x')});
  recorder->calls.clear();
  DrawMenuNote();
  EXPECT_LT(recorder->Of(DrawRecorder::Op::TexturedQuad).size(), 400u);
  Font = FontMetrics{};
  FontAtlas.glName = 0;
  ReportConfigProblems({});
}

}  // namespace
