#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/frame.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/level_start.h"
#include "play_fixture.h"
#include "save/progress.h"
#include "save/set_progress.h"
#include "testkit/fake_platform.h"
#include "world/level.h"

namespace {

std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A player's set in Levels/mine: a chapter of three levels that starts with
// two charges and gains two a level up to five, then a chapter of one.
class LevelSetPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    std::filesystem::create_directories("Levels/mine");
    std::ofstream("Levels/mine/levels.set") << "set mine\ntitle ru Моё\ntitle en Mine\n"
                                               "chapter\ntitle ru Один\ntitle en One\ncharges 2\ngain 2\ncap 5\n"
                                               "level one.it\nlevel two.it\nlevel three.it\n"
                                               "chapter\ntitle ru Два\ntitle en Two\nlevel four.it\n";
    for (const char* name : {"one", "two", "three", "four"})
      WriteLevelWithGhost(std::filesystem::path("Levels/mine") / (std::string(name) + ".it"));
    std::string error;
    set = FindLevelSet("mine", error);
    ASSERT_NE(set, nullptr) << error;
  }

  // Clears the level in play and runs frames until the next one is loaded
  // (or the chapter's result stands).
  void ClearLevel() {
    // Counted, not compared by address: a fresh level may take the old one's.
    const uint32_t loads = LevelLoads;
    CurrentLevel->foesLeft = 0;
    sim->StepUntil([&] { return LevelLoads != loads || GameState == StateChapterResult; }, 80);
  }

  const LevelSet* set = nullptr;
};

TEST_F(LevelSetPlayTest, ASetPlaysItsChaptersWithItsChargesAndKeepsItsProgressApart) {
  ASSERT_TRUE(StartLevelWith(*set, 1, set->chapters[0].startCharges, 3));
  sim->StepUntil([] { return GameState == StatePlaying && !LevelStartPending && StartDelay <= 0; }, 200);
  ASSERT_EQ(LevelNumber, 1u);
  EXPECT_EQ(&PlayingSet(), set);
  EXPECT_EQ(CurrentLevel->foesLeft, 1);  // one.it, from the set's folder
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 2);

  ClearLevel();
  ASSERT_EQ(LevelNumber, 2u);
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 4);  // the chapter's gain
  ASSERT_EQ(SetIdOf(OtherSetProgress), "mine");
  EXPECT_EQ(OtherSetProgress.chapters[0].continueLevel, 2);
  EXPECT_EQ(OtherSetProgress.chapters[0].continueCharges, 4);
  sim->StepUntil([] { return StartDelay <= 0 && Fade <= 0; }, 200);
  ClearLevel();
  EXPECT_EQ(CurrentLevel->playingPlayer().charges, 5);  // and its cap
  sim->StepUntil([] { return StartDelay <= 0 && Fade <= 0; }, 200);

  // Level 3 ends the set's first chapter, though the game's own chapters
  // run to 10.
  ClearLevel();
  ASSERT_EQ(GameState, StateChapterResult);
  const ChapterRecord& done = OtherSetProgress.chapters[0];
  EXPECT_EQ(done.continueLevel, 0);
  EXPECT_EQ(done.lastMedal, 2);
  EXPECT_EQ(done.bestCharges, 5);
  const std::string written = FileText("progress-mine.sav");
  EXPECT_EQ(written, FormatSetProgress(OtherSetProgress));
  EXPECT_EQ(written, "2 3 2 5 5 0 5 0 0 0 0 0 0 ");
  // The game's own progress is untouched, in memory and in game_save.sav.
  for (const ChapterRecord& record : ChapterProgress) EXPECT_EQ(record, ChapterRecord{});
  EXPECT_EQ(FileText(SaveFileName), FormatSaveFile());
}

// A set's progress comes back from its own file; a continue point that is no
// level of its chapter is dropped, and a file the game cannot read is kept.
TEST_F(LevelSetPlayTest, ASetsProgressIsReadBackAndHeldToItsChapters) {
  std::ofstream("progress-mine.sav") << "2 3 2 7 7 2 4  3 1 1 1 3 5 ";
  PlaySet(*set);
  ASSERT_EQ(OtherSetProgress.chapterCount, 2u);
  EXPECT_EQ(OtherSetProgress.chapters[0].continueLevel, 2);
  EXPECT_EQ(OtherSetProgress.chapters[0].continueCharges, 4);
  EXPECT_EQ(OtherSetProgress.chapters[0].bestMedal, 2);
  EXPECT_EQ(OtherSetProgress.chapters[1].continueLevel, 0);  // level 3 is the first chapter's
  EXPECT_EQ(OtherSetProgress.chapters[1].bestMedal, 1);
  LevelNumber = 3;
  EXPECT_EQ(ChapterRecordOf(3), &OtherSetProgress.chapters[0]);
  EXPECT_EQ(ChapterRecordOf(4), &OtherSetProgress.chapters[1]);
  EXPECT_EQ(ChapterRecordOf(5), nullptr);

  // Back to the game's own set: its records are game_save.sav's.
  PlaySet(BuiltinSet());
  EXPECT_EQ(ChapterRecordOf(12), &ChapterProgress[1]);
}

TEST_F(LevelSetPlayTest, AnUnreadableProgressFileIsNotWrittenOver) {
  std::filesystem::create_directory("progress-mine.sav");
  PlaySet(*set);
  EXPECT_TRUE(OtherSetProgress.keepFile);
  SaveProgress();
  EXPECT_TRUE(std::filesystem::is_directory("progress-mine.sav"));
}

// A set's level may be a source, read as the game's own levels are compiled.
TEST_F(LevelSetPlayTest, ALevelSourcePlaysAsItsCompiledFile) {
  for (const char* name : {"lev1.lvl", "common.lvl"})
    std::filesystem::copy_file(std::string(ZEZAD_SOURCE_DIR) + "/data/levels/" + name,
                               std::string("Levels/mine/") + name);
  std::ofstream("Levels/src.set")
      << "set src\ntitle ru И\ntitle en S\nchapter\ntitle ru Г\ntitle en C\nlevel lev1.lvl\n";
  std::filesystem::rename("Levels/src.set", "Levels/mine/levels.set");
  std::string error;
  const LevelSet* source = FindLevelSet("src", error);
  EXPECT_EQ(source, nullptr);  // the folder is named for another set
  LevelSet read;
  ASSERT_TRUE(ReadLevelSet("Levels/mine/levels.set", read, error)) << error;
  const LevelSet& kept = KeepLevelSet(read);
  ASSERT_TRUE(StartLevelWith(kept, 1, 3, 3));
  sim->StepUntil([] { return GameState == StatePlaying && !LevelStartPending; }, 200);
  EXPECT_TRUE(sim->Platform().messages.empty());
  EXPECT_EQ(CurrentLevel->ghostCount, 2);  // the chapel yard's two ghosts
  EXPECT_EQ(CurrentLevel->tombCount, 1);
}

// A level of a player's set that fails the level checks is not played: the
// player is told which file, the game goes back to the main menu, and the
// set's progress is not written.
TEST_F(LevelSetPlayTest, ALevelThatCannotBePlayedGoesBackToTheMenuAndKeepsNothing) {
  std::ofstream("Levels/mine/two.it") << "1\n0 0 0\n";  // no walls, no player
  ASSERT_TRUE(StartLevelWith(*set, 1, 2, 3));
  sim->StepUntil([] { return GameState == StatePlaying && !LevelStartPending && StartDelay <= 0; }, 200);
  ClearLevel();
  ASSERT_EQ(sim->Platform().messages.size(), 1u);
  EXPECT_EQ(sim->Platform().messages[0].text, "Could not load the file Levels\\mine\\two.it");
  EXPECT_EQ(NextState, StateMainMenu);
  sim->StepUntil([] { return GameState == StateMainMenu; }, 60);
  EXPECT_EQ(GameState, StateMainMenu);
  EXPECT_EQ(OtherSetProgress.chapters[0].continueLevel, 0);
  EXPECT_FALSE(std::filesystem::exists("progress-mine.sav"));
}

}  // namespace
