// The times screen: the way to it from the game menu with the clock on, each
// level's best beside the team's, watching a kept best run, the ghost's
// switch and the player's name kept in zezad.ini.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>

#include "core/config.h"
#include "game/menu_nav.h"
#include "game/team_times.h"
#include "game/times_screen.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "tests/menus/screen_fixture.h"
#include "world/level_set.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TimesScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Write("zezad.ini", "# mine\n[game]\ntime = on\n");
    ReadConfig(LaunchOptions{});
    Write("best_times.sav", "builtin 1 7012 2027-01-03\nbuiltin 2 14020 2027-01-04\n");
    Write("best-builtin-2.zrp", "a kept run");
    Write("Data/Levels/team_times.txt", "; the team's\n1 7887\n2 12936\n");
  }
  void TearDown() override {
    Config = StoredConfig = GameConfig{};
    ScreenTest::TearDown();
  }

  void ClickOn(const MenuPlace& place) { Click(CentreX(OnScreen(place)), CentreY(OnScreen(place))); }
  void Open() {
    GameState = StateGameMenu;
    ClickOn(GameTimesItem);
    ASSERT_EQ(GameState, StateTimes);
  }
  void Type(int virtualKey) {
    OnKeyDown(virtualKey);
    OnKeyUp(virtualKey);
  }
};

// With the clock off the game menu is as it always was: no item, no click,
// no stop for the keys; with it on the item opens the screen, and back leads
// to the game menu.
TEST_F(TimesScreenTest, TheGameMenuLeadsThereOnlyWithTheClockOn) {
  MenuItem items[16];
  for (const bool timed : {false, true}) {
    SCOPED_TRACE(timed ? "clock on" : "clock off");
    Config.timed = timed;
    GameState = StateGameMenu;
    EXPECT_EQ(MenuItemsOf(StateGameMenu, items, 16), timed ? 6 : 5);
    ClickOn(GameTimesItem);
    EXPECT_EQ(GameState, timed ? StateTimes : StateGameMenu);
  }
  Click(CentreX(OnScreen(BackItem)), CentreY(OnScreen(BackItem)));
  EXPECT_EQ(GameState, StateGameMenu);
}

// "watch" stands on the rows whose best run was kept, and asks the platform
// to show that file; where it cannot, the screen says so and stays.
TEST_F(TimesScreenTest, WatchShowsTheKeptBestRun) {
  Open();
  EXPECT_FALSE(TimesWatchShown(0));
  EXPECT_TRUE(TimesWatchShown(1));
  ClickOn(TimesWatchItems[0]);
  EXPECT_TRUE(platform->watched.empty());
  ClickOn(TimesWatchItems[1]);
  ASSERT_EQ(platform->watched.size(), 1u);
  EXPECT_EQ(platform->watched[0], "best-builtin-2.zrp");
  platform->watches = false;
  ClickOn(TimesWatchItems[1]);
  EXPECT_EQ(GameState, StateTimes);
  // The pages go through the set's chapters and back to the first.
  for (int page = 0; page < 3; ++page) ClickOn(TimesPageItem);
  EXPECT_TRUE(TimesWatchShown(1));
  // The keys and the controller stop at the kept row's "watch" alone: back,
  // that one, the pages, the ghost and the name (one set, so no way to
  // another).
  MenuItem items[32];
  EXPECT_EQ(MenuItemsOf(StateTimes, items, 32), 5);
}

TEST_F(TimesScreenTest, TheGhostsSwitchIsKeptInTheSettingsFile) {
  Open();
  ClickOn(TimesGhostItem);
  EXPECT_TRUE(Config.ghost);
  EXPECT_EQ(Read("zezad.ini"), "# mine\n[game]\ntime = on\nghost = on\n");
  ClickOn(TimesGhostItem);
  EXPECT_FALSE(Config.ghost);
  EXPECT_NE(Read("zezad.ini").find("ghost = off"), std::string::npos);
}

// The name is written with the keys as the layout gives them, its words
// capitalised; Enter keeps it, Escape puts back the one before, and neither
// leaves the screen nor reaches the menu's keys.
TEST_F(TimesScreenTest, ThePlayersNameIsTypedAndKept) {
  platform->keyCaptions['I'] = "Ш";
  platform->keyCaptions['R'] = "К";
  platform->keyCaptions['F'] = "А";
  Open();
  ClickOn(TimesNameItem);
  for (int key : std::initializer_list<int>{'I', 'R', 'F', vk::Space, vk::Space, 'R', 'X', vk::Back, vk::Down})
    Type(key);
  EXPECT_EQ(Config.playerName, "Шка К");
  EXPECT_EQ(MenuNavSelected(), -1);
  Type(vk::Return);
  EXPECT_EQ(GameState, StateTimes);
  EXPECT_NE(Read("zezad.ini").find("player = Шка К\n"), std::string::npos);
  ClickOn(TimesNameItem);
  for (int key : std::initializer_list<int>{vk::Back, vk::Back, 'O'}) Type(key);
  EXPECT_EQ(Config.playerName, "Шкаo");
  Type(vk::Escape);
  EXPECT_EQ(Config.playerName, "Шка К");
  EXPECT_EQ(GameState, StateTimes);
  Settle();
  EXPECT_EQ(GameState, StateTimes);
  // A click elsewhere keeps what was written.
  ClickOn(TimesNameItem);
  Type(vk::Back);
  ClickOn(TimesGhostItem);
  EXPECT_EQ(Config.playerName, "Шка ");
  EXPECT_NE(Read("zezad.ini").find("player = Шка \n"), std::string::npos);
}

TEST(PlayerName, KeysAddCharactersAsARecordingKeepsThem) {
  const struct {
    const char* before;
    int key;
    const char* caption;
    const char* after;
  } cases[] = {
      {"", 'A', "", "A"},
      {"A", 'B', "", "Ab"},
      {"Ab", vk::Space, "", "Ab "},
      {"Ab ", vk::Space, "", "Ab "},  // no two spaces, none to begin with
      {"", vk::Space, "", ""},
      {"Ab ", '7', "", "Ab 7"},
      {"", 'E', "Ё", "Ё"},
      {"Ф", 'E', "Ё", "Фё"},
      {"Ф", 'Z', "Я", "Фя"},
      {"Ф", 'P', "З", "Фз"},
      {"a", vk::F1, "", "a"},    // writes nothing
      {"a", 'Q', "\x01", "aq"},  // a control character is no caption
      {"0123456789012345678901234567890", 'Z', "Я", "0123456789012345678901234567890"},  // 33 bytes
      {"012345678901234567890123456789", 'Z', "Я", "012345678901234567890123456789я"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + std::to_string(c.key));
    std::string name = c.before;
    AddNameCharacter(name, c.key, c.caption);
    EXPECT_EQ(name, c.after);
  }
  std::string name = "Фё";
  RemoveNameCharacter(name);
  EXPECT_EQ(name, "Ф");
  RemoveNameCharacter(name);
  RemoveNameCharacter(name);
  EXPECT_EQ(name, "");
}

TEST(TeamTimes, ALineIsALevelAndATime) {
  const std::vector<TeamTime> times =
      ParseTeamTimes("; comment\n1 7887\r\n2\t12936 ; the bot\n\n3 x\n4 0\n5 100 7\n-6 100\n7 4294967296\n8 250");
  EXPECT_EQ(times, (std::vector<TeamTime>{{1, 7887}, {2, 12936}, {8, 250}}));
  EXPECT_EQ(TeamTimeOf(times, 2), 12936u);
  EXPECT_EQ(TeamTimeOf(times, 3), 0u);
  // Beside the set's manifest; a set without the file has none.
  Write("/tmp/zezad-team-times/team_times.txt", "4 500\n");
  LevelSet set;
  set.folder = "/tmp/zezad-team-times";
  EXPECT_EQ(ReadTeamTimes(set), (std::vector<TeamTime>{{4, 500}}));
  set.folder = "/tmp/zezad-team-times/none";
  EXPECT_TRUE(ReadTeamTimes(set).empty());
  fs::remove_all("/tmp/zezad-team-times");
}

}  // namespace
