// The custom levels screen: which packs it lists and how, playing one, and
// deleting a player's pack after the question.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/level_sets.h"
#include "game/packs_list.h"
#include "game/packs_screen.h"
#include "gfx/menu_layout.h"
#include "save/set_progress.h"
#include "tests/menus/screen_fixture.h"
#include "world/level_set.h"

namespace {

namespace fs = std::filesystem;

// The text of a levels.set that parses: the id and the number of chapters vary, while each chapter
// has the same two levels and 2 charges. Two chapters therefore number their levels 1 to 4, and
// the second begins at level 3.
std::string Manifest(const std::string& id, int chapters = 1) {
  std::string text = "set ";
  text += id;
  text += "\ntitle ru Набор\ntitle en Pack ";
  text += id;
  text += "\nauthor Tester\n";
  for (int c = 0; c < chapters; ++c)
    text += "chapter\ntitle ru Глава\ntitle en Chapter\ncharges 2\nlevel a.lvl\nlevel b.lvl\n";
  return text;
}

// Writes a whole file, making its folders first because ofstream makes none; a bare file name has
// no parent to make. The stream is a temporary, closed at the end of its statement, so the game
// can read the file at once.
void Write(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class PacksTest : public ScreenTest {
 protected:
  // Every test starts with one shipped pack of one chapter and one player's pack, mine, of two.
  // Shipped has no level files at all and still counts as playable in the list, which goes by the
  // manifest.
  void SetUp() override {
    ScreenTest::SetUp();
    Write("Data/Packs/shipped/levels.set", Manifest("shipped"));
    Write("Levels/mine/levels.set", Manifest("mine", 2));
    Write("Levels/mine/a.lvl", "; a level\n");
  }

  void ClickOn(const MenuPlace& place) { Click(CentreX(OnScreen(place)), CentreY(OnScreen(place))); }
  // A failed ASSERT here ends only this helper; the calling test goes on.
  void OpenFromTheMainMenu() {
    GameState = StateMainMenu;
    Click(CentreX(MainCustomItem), CentreY(MainCustomItem));
    ASSERT_EQ(GameState, StatePacks);
  }
};

// Each folder below breaks one rule: no title, a shipped pack's name, a set named unlike its
// folder, a name with a space and capitals, no manifest. The hidden folder is not listed at all.
// After the shipped pack the player's follow by name, capitals before small letters.
TEST_F(PacksTest, ShippedPacksComeFirstAndEveryPackThatCannotBePlayedSaysWhy) {
  Write("Levels/broken/levels.set", "set broken\nchapter\n");
  Write("Levels/shipped/levels.set", Manifest("shipped"));
  Write("Levels/other/levels.set", Manifest("elsewhere"));
  Write("Levels/Bad Name/levels.set", Manifest("bad"));
  fs::create_directories("Levels/empty");
  fs::create_directories("Levels/.hidden");
  const struct {
    const char* id;
    bool playable;
    bool shipped;
    const char* reason;  // a part of the error
  } expected[] = {
      {"shipped", true, true, ""},
      {"Bad Name", false, false, "a pack's folder is named by"},
      {"broken", false, false, "levels.set:2: the set has no ru title"},
      {"empty", false, false, "levels.set"},
      {"mine", true, false, ""},
      {"other", false, false, "names the set 'elsewhere'"},
      {"shipped", false, false, "a pack shipped with the game has this name"},
  };
  const std::vector<PackEntry> packs = FindPacks();
  ASSERT_EQ(packs.size(), std::size(expected));
  for (size_t i = 0; i < packs.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(packs[i].id, expected[i].id);
    EXPECT_EQ(packs[i].set != nullptr, expected[i].playable) << packs[i].error;
    EXPECT_EQ(packs[i].shipped, expected[i].shipped);
    // A playable pack's reason is empty, which any text contains, so this holds only the refused
    // packs to their wording.
    EXPECT_NE(packs[i].error.find(expected[i].reason), std::string::npos) << packs[i].error;
  }
  EXPECT_EQ(packs[4].set->author, "Tester");
  // One medal for each chapter, 0 where no progress is kept.
  EXPECT_EQ(packs[4].medals, std::vector<int32_t>({0, 0}));
}

TEST_F(PacksTest, MedalsComeFromThePacksOwnProgressAndPlayStartsAtTheFirstChapterWithout) {
  SetProgress progress;
  progress.chapterCount = 2;
  progress.chapters[0].bestMedal = 2;
  Write(SetProgressFileName("mine"), FormatSetProgress(progress));
  const std::vector<PackEntry> packs = FindPacks();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[1].medals, std::vector<int32_t>({2, 0}));
  // Chapters count from 0 here: the first has medal 2, so play starts at index 1. With no medals
  // it starts at 0.
  EXPECT_EQ(PackStartChapter(packs[1]), 1u);
  EXPECT_EQ(PackStartChapter(packs[0]), 0u);

  OpenFromTheMainMenu();
  ClickOn(PackRows[1]);
  EXPECT_EQ(PlayingSet().id, "mine");
  EXPECT_EQ(LevelNumber, 3u);  // the second chapter's first level
  EXPECT_EQ(CarriedCharges, 2);
  EXPECT_EQ(NextState, StatePlaying);
  EXPECT_TRUE(LevelStartPending);
}

TEST_F(PacksTest, APackBegunBeforeAsksWhetherToContinue) {
  SetProgress progress;
  progress.chapterCount = 1;
  progress.chapters[0].continueLevel = 2;
  Write(SetProgressFileName("shipped"), FormatSetProgress(progress));
  OpenFromTheMainMenu();
  ClickOn(PackRows[0]);
  EXPECT_EQ(GameState, StateContinue);
  EXPECT_EQ(PlayingSet().id, "shipped");
  // The stored level is 2, but LevelNumber is 1 while the question stands.
  EXPECT_EQ(LevelNumber, 1u);
}

TEST_F(PacksTest, DeletingAsksFirstAndTakesTheFolderAndTheProgress) {
  Write(SetProgressFileName("mine"), "2 1 0 0 0 0 0 ");
  OpenFromTheMainMenu();
  EXPECT_FALSE(PackDeleteShown(0));  // the shipped pack stays
  EXPECT_TRUE(PackDeleteShown(1));
  // A click where the shipped pack's delete item would be does nothing.
  ClickOn(PackDeleteItems[0]);
  EXPECT_EQ(GameState, StatePacks);
  ClickOn(PackDeleteItems[1]);
  EXPECT_EQ(GameState, StateDeletePack);
  ClickOn(LeaveNoItem);
  EXPECT_EQ(GameState, StatePacks);
  EXPECT_TRUE(fs::exists("Levels/mine/levels.set"));

  ClickOn(PackDeleteItems[1]);
  ClickOn(LeaveYesItem);
  EXPECT_EQ(GameState, StatePacks);
  EXPECT_FALSE(fs::exists("Levels/mine"));
  EXPECT_FALSE(fs::exists(SetProgressFileName("mine")));
  EXPECT_TRUE(fs::exists("Data/Packs/shipped/levels.set"));
  EXPECT_FALSE(PackRowShown(1));
}

// A folder inside the pack is enough to refuse the deletion, and the refusal must come before the
// first file is removed, or the pack would be left half gone.
TEST_F(PacksTest, AFolderThatCannotGoWholeKeepsEveryFileAndSaysWhy) {
  fs::create_directories("Levels/mine/inner");
  OpenFromTheMainMenu();
  ClickOn(PackDeleteItems[1]);
  ClickOn(LeaveYesItem);
  EXPECT_EQ(GameState, StatePacks);
  EXPECT_TRUE(fs::exists("Levels/mine/levels.set"));
  EXPECT_TRUE(fs::exists("Levels/mine/a.lvl"));
  EXPECT_TRUE(PackRowShown(1));
  const std::vector<PackEntry> packs = FindPacks();
  ASSERT_EQ(packs.size(), 2u);
  std::string error;
  EXPECT_FALSE(DeletePack(packs[1], error));
  EXPECT_NE(error.find("inner: not a plain file"), std::string::npos) << error;
  // DeletePack itself refuses a shipped pack, whatever the screen shows.
  EXPECT_FALSE(DeletePack(packs[0], error));
  EXPECT_TRUE(fs::exists("Data/Packs/shipped/levels.set"));
}

TEST_F(PacksTest, MorePacksThanRowsTakePagesRoundAndRound) {
  for (int n = 0; n < 6; ++n) {
    const std::string id = std::string(1, 'p').append(std::to_string(n));
    Write(fs::path("Levels") / id / "levels.set", Manifest(id));
  }
  OpenFromTheMainMenu();
  // The shipped pack, mine and p0 to p5: eight packs on two pages.
  ASSERT_TRUE(PackPagesShown());
  EXPECT_TRUE(PackRowShown(4));
  ClickOn(PackPageItem);
  // The first page takes five packs, so the second has three, in rows 0 to 2.
  EXPECT_TRUE(PackRowShown(2));
  EXPECT_FALSE(PackRowShown(3));
  ClickOn(PackRows[2]);  // the eighth: p5
  EXPECT_EQ(PlayingSet().id, "p5");
  // Back to the list by hand, still on its second page: the next click must come round to the
  // first, where the fifth row is filled again.
  GameState = StatePacks;
  Fade = -0.01f;
  ClickOn(PackPageItem);
  EXPECT_TRUE(PackRowShown(4));
}

TEST_F(PacksTest, TheShippedPackOfTheBuildIsFoundByItsIdentifier) {
  // Packs are looked up from the working directory, so the test moves from the fixture's packs to
  // the built ones.
  fs::current_path(ZEZAD_BINARY_DIR);
  std::string error;
  const LevelSet* set = FindLevelSet("lantern-walk", error);
  ASSERT_NE(set, nullptr) << error;
  EXPECT_GE(LastLevel(*set), 5u);
  EXPECT_FALSE(set->author.empty());
  EXPECT_FALSE(SetTitle(*set, GameLanguage::English)[0] == '\0');
}

}  // namespace
