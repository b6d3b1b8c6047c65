#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "core/config.h"
#include "game/key_binding.h"
#include "game/key_labels.h"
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

// The row goes on through the list of shipped languages, a click at a time
// or a step either way, and round to the first again.
TEST_F(OptionsPagesTest, LanguageShowsAtOnceAndIsWrittenDown) {
  OpenSettingsPage();
  ClickOn(LanguageRow, WordX(0, 1));
  EXPECT_EQ(Language, GameLanguage::English);
  EXPECT_TRUE(StoredConfig.languageChosen);
  EXPECT_NE(Ini().find("\nlanguage = en\n"), std::string::npos) << Ini();
  ClickOn(LanguageRow, OverlayLeft + 60);
  EXPECT_EQ(Language, GameLanguage::Ukrainian);
  EXPECT_NE(Ini().find("\nlanguage = uk\n"), std::string::npos);
  StepSetting(1, 1);
  EXPECT_EQ(Language, GameLanguage::German);
  StepSetting(1, 1);
  EXPECT_EQ(Language, GameLanguage::Russian);
  StepSetting(1, -1);
  EXPECT_EQ(Language, GameLanguage::German);
  EXPECT_NE(Ini().find("\nlanguage = de\n"), std::string::npos);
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
  ClickOn(TimeRow, WordX(0, 2));
  EXPECT_TRUE(Config.timed);
  const std::string ini = Ini();
  for (const char* line : {"\nfullscreen = off\n", "\naspect = integer\n", "\ncaptions = on\n", "\ntime = on\n"})
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  Config.timed = StoredConfig.timed = false;
}

// The time row is the page's last: the keyboard reaches it and steps it.
TEST_F(OptionsPagesTest, TheKeyboardStepsTheTimeRow) {
  OpenSettingsPage();
  for (int row = 0; row < SettingRows; ++row) Key(vk::Down);
  Key(vk::Right);
  EXPECT_TRUE(Config.timed);
  Key(vk::Right);
  EXPECT_FALSE(Config.timed);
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

// Binding Left to J once left Left and A unbound without a word, and Right
// to J then left Left with nothing. Each action has two slots; a key taken
// from another action is named on the page.
TEST_F(OptionsPagesTest, AKeyTakesTheChosenSlotAndTheOtherActionIsTold) {
  ShownOptionsPage = OptionsPage::Keys;
  Key(vk::Down);  // the left action shows
  Key(vk::Return);
  EXPECT_EQ(AwaitedAction, 0);
  Key('J');  // into the first slot, the Left arrow's
  EXPECT_EQ(AwaitedAction, -1);
  EXPECT_EQ(KeyBindings['J'], BindLeft);
  EXPECT_EQ(KeyBindings[vk::Left], BindNone);
  EXPECT_EQ(KeyBindings['A'], BindLeft);  // the second slot keeps its key
  EXPECT_NE(Ini().find("\nJ = 1\n"), std::string::npos);
  EXPECT_NE(Ini().find("\nLeft = 0\n"), std::string::npos);
  EXPECT_EQ(KeysPageNote(), "");

  // J for Right's second slot (the D key's): Left keeps A, and the page says
  // where J came from.
  Key(vk::Down);
  Key(vk::Right);
  Key(vk::Return);
  EXPECT_EQ(AwaitedAction, 1);
  Key('J');
  EXPECT_EQ(KeyBindings['J'], BindRight);
  EXPECT_EQ(KeyBindings[vk::Right], BindRight);
  EXPECT_EQ(KeyBindings['D'], BindNone);
  EXPECT_EQ(KeyBindings['A'], BindLeft);
  EXPECT_EQ(KeysPageNote(), "J больше не «Влево»");

  // A click on the throw's first slot, then A: Left has no key left.
  ClickOn(ActionRows[4], OverlayLeft + ActionKeysLeft + 10);
  Key('A');
  EXPECT_EQ(KeyBindings['A'], BindThrow);
  EXPECT_EQ(KeyBindings[vk::Space], BindNone);
  EXPECT_EQ(KeysPageNote(), "A больше не «Влево»: у «Влево» нет клавиши");
  Language = GameLanguage::English;
  EXPECT_EQ(KeysPageNote(), "A was taken from Left, which has no key now");
  Language = GameLanguage::Russian;

  // Escape gives the waiting up and stays on the page.
  ClickOn(ActionRows[2]);
  Key(vk::Escape);
  EXPECT_EQ(AwaitedAction, -1);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Keys);
  EXPECT_EQ(KeyBindings[vk::Up], BindUp);

  // Leaving with Left unbound asks first; a second Escape leaves.
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Keys);
  EXPECT_EQ(KeysPageNote(), "«Влево» без клавиши: ещё раз «назад» — оставить так");
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);
  ClickOn(KeysItem);
  EXPECT_EQ(KeysPageNote(), "");

  ClickOn(DefaultKeysItem);
  EXPECT_EQ(Config.keys, DefaultConfig().keys);
  EXPECT_EQ(KeyBindings[vk::Space], BindThrow);
  EXPECT_EQ(KeyBindings['J'], BindNone);
  Key(vk::Escape);
  EXPECT_EQ(CurrentOptionsPage(), OptionsPage::Settings);  // every action has a key: no question
}

// The slots as zezad.ini's bindings hold them: a key into an empty slot adds
// itself, into a full one replaces that slot's key, and a key the action has
// already changes nothing.
TEST(KeyBinding, ASlotTakesItsKeyAndGivesTheOldOneUp) {
  struct Case {
    const char* what;
    int slot;
    int key;
    std::vector<int> left;  // Left's keys after
    int32_t taken;
  };
  const Case cases[] = {
      {"into the first slot", 0, 'J', {'A', 'J'}, BindNone},
      {"into the second slot", 1, 'J', {vk::Left, 'J'}, BindNone},
      {"a key Left has", 1, vk::Left, {vk::Left, 'A'}, BindNone},
      {"a key of another action", 0, 'D', {'A', 'D'}, BindRight},
      {"an unbound key into an empty slot", 1, 'K', {'A', 'K'}, BindNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<int32_t, 256> keys = DefaultConfig().keys;
    if (c.key == 'K') keys[vk::Left] = BindNone;  // Left has A alone
    EXPECT_EQ(BindKeyToSlot(keys, BindLeft, c.slot, c.key), c.taken);
    std::vector<int> left;
    for (int slot = 0; slot < 3; ++slot)
      if (KeyInSlot(keys, BindLeft, slot) >= 0) left.push_back(KeyInSlot(keys, BindLeft, slot));
    EXPECT_EQ(left, c.left);
  }
}

// Keys are named in the player's language, by what they write on the layout
// in use where the font can draw it, and the right Ctrl is the right Ctrl.
TEST_F(OptionsPagesTest, KeysAreNamedInTheGamesLanguageAndByTheLayout) {
  const struct {
    int key;
    const char* russian;
    const char* english;
  } cases[] = {
      {vk::Left, "Влево", "Left"},
      {vk::Return, "Ввод", "Return"},
      {vk::Space, "Пробел", "Space"},
      {vk::RightControl, "Правый Ctrl", "Right Ctrl"},
      {vk::Control, "Левый Ctrl", "Left Ctrl"},
      {vk::Numpad0 + 4, "Цифр. 4", "Keypad 4"},
      {'Q', "Q", "Q"},
      {219, "[", "["},
  };
  for (const auto& c : cases) {
    Language = GameLanguage::Russian;
    EXPECT_EQ(KeyLabel(c.key), c.russian);
    Language = GameLanguage::English;
    EXPECT_EQ(KeyLabel(c.key), c.english);
  }
  // A Russian layout: the US "[" writes Х, which the font has; ß it lacks.
  platform->keyCaptions[219] = "Х";
  platform->keyCaptions[189] = "ß";
  FontMetrics font;
  font.lineHeight = 10;
  font.glyphs.push_back(FontGlyph{.code = U'Х'});
  std::swap(Font, font);
  EXPECT_EQ(KeyLabel(219), "Х");
  EXPECT_EQ(KeyLabel(189), "-");
  std::swap(Font, font);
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
