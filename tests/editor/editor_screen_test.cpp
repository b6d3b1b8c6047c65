// The editor through the game's own frames and input: opened from the custom
// levels, a small level built by clicks and keys, saved into the player's
// pack, played in one step and left with Escape back to the editor.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "app/pad_input.h"
#include "core/screen_info.h"
#include "game/dropped_file.h"
#include "game/editor_files.h"
#include "game/editor_level.h"
#include "game/editor_screen.h"
#include "game/editor_try.h"
#include "game/level_sets.h"
#include "game/packs_bundle.h"
#include "game/packs_screen.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "testkit/fake_platform.h"
#include "testkit/simulation.h"
#include "tests/support/built_data.h"
#include "tests/support/python_inflate.h"
#include "world/level.h"
#include "world/level_set.h"
#include "world/loader.h"

namespace {

namespace fs = std::filesystem;

void ClickCell(Simulation& sim, int cx, int cy) {
  sim.LeftClick(float(cx * 20 + 10), float(cy * 20 + 10));
  sim.Step();
}

void Tap(Simulation& sim, int key, int times = 1) {
  for (int i = 0; i < times; ++i) sim.TapKey(key);
  sim.Step();
}

// A started game in a working folder of its own, with the built data.
class EditorScreen : public testing::Test {
 protected:
  void SetUp() override {
    work_ = FolderWithBuiltData();
    if (!work_) GTEST_SKIP() << "level data not built";
    sim.Boot();
  }
  void TearDown() override { work_.reset(); }

  // From the main menu to the custom levels, then into the editor, started
  // over on an empty level.
  void OpenTheEditor() {
    sim.LeftClick(CentreX(MainCustomItem), CentreY(MainCustomItem));
    sim.Step();
    ASSERT_EQ(sim.State().gameState, StatePacks);
    const MenuPlace editor = OnScreen(PackEditorItem);
    sim.LeftClick(CentreX(editor), CentreY(editor));
    sim.Step();
    ASSERT_EQ(sim.State().gameState, StateEditor);
    NewEditorLevel();
  }

  // T with the practice switch as asked, until the try runs.
  void StartTry(bool practice) {
    if (EditorPracticeChosen() != practice) Tap(sim, 'P');
    Tap(sim, 'T');
    sim.StepUntil([&] { return sim.State().running; }, 300);
  }

  std::unique_ptr<TempWorkDir> work_;
  Simulation sim;
};

TEST_F(EditorScreen, ALevelBuiltByClicksIsSavedPlayedAndLeftBackToTheEditor) {
  OpenTheEditor();

  // A headstone two cells wide, then a ghost (the fifteenth tool) and its tomb.
  ClickCell(sim, 3, 6);
  ClickCell(sim, 4, 6);
  Tap(sim, vk::Tab, 14);
  ClickCell(sim, 12, 10);
  ClickCell(sim, 30, 20);
  // A stone undone and done again.
  Tap(sim, 'Q', 8);
  ClickCell(sim, 8, 8);
  Tap(sim, 'U');
  Tap(sim, 'Y');
  Tap(sim, 'U');

  // Not won yet, it is saved as a draft, apart from the packs.
  Tap(sim, 'S');
  ASSERT_TRUE(fs::exists("Levels/.drafts/my-levels/level1.lvl"));
  EXPECT_FALSE(fs::exists("Levels/my-levels"));
  std::string error;
  const std::unique_ptr<Level> saved(NewLevel());
  ASSERT_TRUE(LoadLevelFile(*saved, "Levels\\.drafts\\my-levels\\level1.lvl", error)) << error;
  EXPECT_EQ(saved->grid[3][6], 1);
  EXPECT_EQ(saved->grid[4][6], 1);
  EXPECT_EQ(saved->grid[8][8], 0);  // the stone was undone

  // T plays it at once.
  Tap(sim, 'T');
  sim.StepUntil([&] { return sim.State().running; }, 300);
  ASSERT_EQ(sim.State().gameState, StatePlaying);
  EXPECT_EQ(sim.State().levelNumber, 1u);
  EXPECT_EQ(sim.State().foesLeft, 2);  // the ghost and its tomb
  EXPECT_EQ(PlayingSet().folder, "Levels\\.editor");

  sim.TapKey(vk::Escape);
  sim.StepUntil([&] { return sim.State().gameState == StateEditor; }, 120);
  EXPECT_EQ(sim.State().gameState, StateEditor);

  // Back to the list, which shows neither the draft nor the try.
  sim.TapKey(vk::Escape);
  sim.StepUntil([&] { return sim.State().gameState == StatePacks; }, 120);
  ASSERT_EQ(sim.State().gameState, StatePacks);
  EXPECT_TRUE(PackRowShown(0));
  EXPECT_FALSE(PackRowShown(1));
}

// A level won in its try ends as a chapter does, and the result leads back
// to the editor; won without practice, the draft goes into the pack.
TEST_F(EditorScreen, ATryWonLeadsBackToTheEditorAndPublishesTheLevel) {
  OpenTheEditor();
  // A ghost far off in the north-east, its tomb a few steps west of her.
  Tap(sim, vk::Tab, 14);
  ClickCell(sim, 35, 5);
  ClickCell(sim, 12, 27);
  Tap(sim, 'S');
  for (const bool practice : {true, false}) {
    SCOPED_TRACE(practice ? "practice" : "no practice");
    StartTry(practice);
    ASSERT_EQ(sim.State().gameState, StatePlaying);
    sim.LeftClick(12 * 20 + 10, 27 * 20 + 10);
    sim.StepUntil([&] { return sim.State().gameState == StateChapterResult; }, 1500);
    ASSERT_EQ(sim.State().gameState, StateChapterResult);
    sim.StepUntil([&] { return sim.State().fade < 0.3f; }, 300);
    sim.LeftClick(400, 300);
    sim.StepUntil([&] { return sim.State().gameState == StateEditor; }, 120);
    EXPECT_EQ(sim.State().gameState, StateEditor);
    sim.Step();
    std::string error;
    const LevelSet* pack = FindLevelSet("my-levels", error);
    EXPECT_EQ(pack != nullptr, !practice) << error;
  }
  EXPECT_TRUE(fs::exists("Levels/my-levels/level1.lvl"));
}

// The bot plays the level in a process of its own while the editor goes on:
// a level it wins goes into the pack; of one it cannot win, it says why.
TEST_F(EditorScreen, TheBotSaysWhetherALevelCanBeWon) {
  SetLevelBotProgram(ZEZAD_BINARY_DIR "/zezad-level-bot");
  Language = GameLanguage::English;
  const auto botAnswer = [&] {
    Tap(sim, 'B');
    EXPECT_NE(EditorFootLine().find("playing"), std::string::npos) << EditorFootLine();
    sim.StepUntil(
        [] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return EditorFootLine().find("playing") == std::string::npos;
        },
        5000);
    return EditorFootLine();
  };
  OpenTheEditor();
  Tap(sim, vk::Tab, 14);
  ClickCell(sim, 35, 5);
  ClickCell(sim, 12, 27);
  Tap(sim, 'S');
  EXPECT_NE(botAnswer().find("won it in"), std::string::npos) << EditorFootLine();
  std::string error;
  const LevelSet* pack = FindLevelSet("my-levels", error);
  ASSERT_NE(pack, nullptr) << error;
  EXPECT_EQ(LastLevel(*pack), 1u);

  // A horror with no tomb and no charge to splash it: it catches her till
  // her courage runs out, every time.
  NewEditorLevel();
  Tap(sim, vk::Tab, 15);
  ClickCell(sim, 20, 5);
  ClickCell(sim, 20, 5);  // no tomb: the click on itself places none
  Tap(sim, 'C', 7);       // 3 charges on to 0
  EXPECT_NE(botAnswer().find("caught"), std::string::npos) << EditorFootLine();
  Language = GameLanguage::Russian;
}

// A link's level is played at once from the main menu and leads to the
// editor; one that cannot be played is refused with its reason, and the
// game stays where it was.
TEST_F(EditorScreen, ALevelSourceIsPlayedAtOnceOrRefused) {
  std::string error;
  EXPECT_FALSE(PlayLevelSource("map\n#\n", error));
  EXPECT_NE(error.find("40 cells"), std::string::npos) << error;
  EXPECT_EQ(sim.State().gameState, StateMainMenu);
  std::ifstream in(ZEZAD_SOURCE_DIR "/data/packs/lantern-walk/walk2.lvl");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(PlayLevelSource(text, error)) << error;
  sim.StepUntil([&] { return sim.State().running; }, 300);
  ASSERT_EQ(sim.State().gameState, StatePlaying);
  EXPECT_TRUE(TryingEditorLevel());
  sim.TapKey(vk::Escape);
  sim.StepUntil([&] { return sim.State().gameState == StateEditor; }, 120);
  EXPECT_EQ(sim.State().gameState, StateEditor);
}

// The practice switch: a catch frightens her in the try but takes no
// courage; without it the same catch does.
TEST_F(EditorScreen, APracticeTryTakesNoCourage) {
  OpenTheEditor();
  Tap(sim, vk::Tab, 14);
  ClickCell(sim, 23, 26);  // a ghost beside her
  ClickCell(sim, 2, 6);    // its tomb far off
  for (const bool practice : {true, false}) {
    SCOPED_TRACE(practice ? "practice" : "no practice");
    StartTry(practice);
    ASSERT_EQ(sim.State().gameState, StatePlaying);
    sim.StepUntil([&] { return sim.State().frightTime > 0; }, 600);
    ASSERT_GT(sim.State().frightTime, 0);
    EXPECT_EQ(sim.State().courage, practice ? 3 : 2);
    sim.TapKey(vk::Escape);
    sim.StepUntil([&] { return sim.State().gameState == StateEditor; }, 120);
    ASSERT_EQ(sim.State().gameState, StateEditor);
  }
}

// The controller alone reaches the field and the bar: the d-pad moves the
// cursor, A acts where it stands.
TEST_F(EditorScreen, TheControllersCursorPlacesAndReachesTheBar) {
  NewEditorLevel();
  const auto pad = [&](int button, int times = 1) {
    for (int i = 0; i < times; ++i) PadButtonUp(button);
    sim.Step();
  };
  pad(pad::Up);  // shows the cursor in the middle of the field, (20, 15)
  pad(pad::A);   // a headstone's first cell
  pad(pad::Right);
  pad(pad::A);
  pad(pad::Right);
  pad(pad::Down);
  pad(pad::A);  // a stray cell, undone from the bar
  pad(pad::Up, 16);
  pad(pad::Left, 2);  // row 0, x 410: the bar's undo button
  pad(pad::A);
  Tap(sim, 'S');
  std::string error;
  const std::unique_ptr<Level> level(NewLevel());
  ASSERT_TRUE(LoadLevelFile(*level, "Levels\\.drafts\\my-levels\\level1.lvl", error)) << error;
  EXPECT_EQ(level->grid[20][15], 1);
  EXPECT_EQ(level->grid[21][15], 1);
  EXPECT_EQ(level->grid[22][16], 0);
}

}  // namespace

// A file dropped onto the window: a pack goes in as zezad --import takes it,
// once; a level source is played; anything else is refused with its reason
// and the game stays on its menu. In a level no file is taken.
TEST_F(EditorScreen, ADroppedFileIsTakenAsAnImportIs) {
  EditLevel level = NewEditLevel();
  PlaceCreature(level, EditCreatureKind::Soul, {10, 10});
  PlaceWaypoint(level, 1, {20, 10});
  std::ifstream common(ZEZAD_SOURCE_DIR "/data/levels/common.lvl");
  const std::string legend((std::istreambuf_iterator<char>(common)), std::istreambuf_iterator<char>());
  std::string error;
  ASSERT_TRUE(
      SaveEditLevel({"yard", {"Двор", "Yard"}, "Anna"}, "one.lvl", level, "One", legend, EditSaving::Publish, error))
      << error;
  std::string bundle;
  ASSERT_TRUE(ExportPack("yard", bundle, error)) << error;
  fs::remove_all("Levels/yard");
  std::ofstream("yard.zpk", std::ios::binary) << bundle;
  std::ofstream("broken.lvl") << "map\n#\n";
  const auto said = [&] { return sim.Platform().messages.empty() ? "" : sim.Platform().messages.back().text; };

  ASSERT_TRUE(TakesFilesNow());
  EXPECT_TRUE(TakeDroppedFile("yard.zpk"));
  EXPECT_NE(said().find("yard"), std::string::npos) << said();
  EXPECT_TRUE(fs::exists("Levels/yard/one.lvl"));
  EXPECT_FALSE(TakeDroppedFile("yard.zpk"));
  EXPECT_NE(said().find("there already"), std::string::npos) << said();
  EXPECT_FALSE(TakeDroppedFile("broken.lvl"));
  EXPECT_NE(said().find("40 cells"), std::string::npos) << said();
  EXPECT_FALSE(TakeDroppedFile("nowhere.zpk"));
  EXPECT_EQ(sim.State().gameState, StateMainMenu);

  ASSERT_TRUE(TakeDroppedFile(ZEZAD_SOURCE_DIR "/data/packs/lantern-walk/walk2.lvl"));
  sim.StepUntil([&] { return sim.State().running; }, 300);
  EXPECT_EQ(sim.State().gameState, StatePlaying);
  EXPECT_FALSE(TakesFilesNow());
}

// K gives the level the editor holds as a `#level=` link; read back as the
// page reads one, it is the same level, and it plays.
TEST_F(EditorScreen, TheLinkTheEditorGivesOpensToTheSameLevel) {
  if (!HasPython()) GTEST_SKIP() << "no python3 to read the link back";
  std::ifstream in(ZEZAD_SOURCE_DIR "/data/packs/lantern-walk/walk2.lvl");
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ifstream common(ZEZAD_SOURCE_DIR "/data/levels/common.lvl");
  const std::string legend((std::istreambuf_iterator<char>(common)), std::istreambuf_iterator<char>());
  std::string error;
  ASSERT_TRUE(PlayLevelSource(source, error)) << error;
  sim.StepUntil([&] { return sim.State().running; }, 300);
  sim.TapKey(vk::Escape);
  sim.StepUntil([&] { return sim.State().gameState == StateEditor; }, 120);
  ASSERT_EQ(sim.State().gameState, StateEditor);
  Tap(sim, 'K');

  const std::string link = sim.Platform().levelLink;
  ASSERT_EQ(link.rfind("#level=", 0), 0u) << link;
  EXPECT_NE(EditorFootLine().find(std::to_string(link.size())), std::string::npos) << EditorFootLine();
  std::string back;
  ASSERT_TRUE(InflatedByPython(link.substr(7), back, true)) << link;
  EditLevel given;
  EditLevel read;
  ASSERT_TRUE(ReadEditSource(source, legend, given, error)) << error;
  ASSERT_TRUE(ReadEditSource(back, legend, read, error)) << error << "\n" << back;
  EXPECT_EQ(read, given);
  ASSERT_TRUE(PlayLevelSource(back, error)) << error;
}

// Two fingers undo on a touch screen: the first finger's touch has placed a
// stone where it landed, which is taken back with the step before it; a
// first touch that changed nothing undoes one step, and redo brings the
// steps back.
TEST_F(EditorScreen, TwoFingersUndoTheStepBeforeTheFirstFingersTouch) {
  OpenTheEditor();
  const auto link = [&] {
    Tap(sim, 'K');
    return sim.Platform().levelLink;
  };
  const std::string empty = link();
  Tap(sim, vk::Tab, 6);  // the stone
  ClickCell(sim, 5, 5);
  const std::string one = link();
  ASSERT_NE(one, empty);
  ClickCell(sim, 9, 9);  // the first finger
  ASSERT_NE(link(), one);
  Tap(sim, vk::SecondFinger);
  EXPECT_EQ(link(), empty);
  Tap(sim, 'Y');
  EXPECT_EQ(link(), one);

  ClickCell(sim, 5, 5);  // on the stone again: nothing placed
  ASSERT_EQ(link(), one);
  Tap(sim, vk::SecondFinger);
  EXPECT_EQ(link(), empty);
}
