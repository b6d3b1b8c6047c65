// The level's clock counts game time while the level runs and nothing else:
// not the start, a pause, a fade, the menus; a slow frame counts as the game
// counts it. A cleared level's time is kept as its best in best_times.sav.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/ghost_run.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "play_fixture.h"
#include "save/best_times.h"
#include "testkit/fake_platform.h"
#include "world/level.h"

namespace {

class LevelClockTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    WriteLevelWithGhost(2);
    WriteLevelWithGhost(3);
    // Level 2's heroine has a picture for every way she faces.
    std::ifstream in("Data/Levels/lev2.it");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.find("12 0 0 0 0 100 100");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, "12 12 12 12 12");
    std::ofstream("Data/Levels/lev2.it") << text;
  }
  void TearDown() override {
    Config.timed = Config.ghost = false;
    PlayFixture::TearDown();
  }
  // Clears the level in play and runs frames until the next one stands. The
  // frame that finds no foe left still ran the level: it counts.
  void ClearLevel() {
    sim->CurrentLevelOrNull()->foesLeft = 0;
    sim->Step();
    sim->StepUntil([this] { return sim->State().running; }, 400);
  }
};

TEST_F(LevelClockTest, CountsOnlyTheFramesInWhichTheLevelRuns) {
  sim->StartLevel(2, 3);
  EXPECT_EQ(LevelTimeMs, 0) << "the start stands still";
  sim->Step(30);
  EXPECT_DOUBLE_EQ(LevelTimeMs, 30 * 33);

  sim->TapKey(vk::Escape);
  sim->Step(50);
  EXPECT_DOUBLE_EQ(LevelTimeMs, 30 * 33) << "paused";
  sim->TapKey(vk::Escape);
  sim->Step(10);
  EXPECT_DOUBLE_EQ(LevelTimeMs, 40 * 33);

  // A machine that stood still for a second counts the frame as the game
  // does: two frame units at the most.
  sim->Platform().now += 1000;
  sim->Step();
  EXPECT_DOUBLE_EQ(LevelTimeMs, 40 * 33 + 66);

  // Courage runs out: the fade counts nothing, and the attempt after it
  // starts at 0; the chapter's total keeps every attempt.
  // The frame that finds no courage left still ran the level.
  sim->PlayingPlayer()->courage = 0;
  sim->Step();
  sim->StepUntil([this] { return sim->State().running; }, 400);
  EXPECT_EQ(LevelTimeMs, 0);
  EXPECT_DOUBLE_EQ(ChapterTimeMs, 41 * 33 + 66);
  EXPECT_FALSE(ChapterTimeWhole) << "level 2 is not the chapter's first";
}

TEST_F(LevelClockTest, AClearedLevelKeepsItsTimeAndTheBestOnlyWithTheOption) {
  sim->StartLevel(2, 3);
  sim->Step(20);
  ClearLevel();
  EXPECT_EQ(ClearedLevel, 2u);
  EXPECT_EQ(ClearedMs, 21u * 33);
  EXPECT_FALSE(std::filesystem::exists(BestTimesFileName)) << "the option is off";

  Config.timed = true;
  for (const int frames : {40, 30, 50}) {
    sim->StartLevel(2, 3);
    sim->Step(frames);
    ClearLevel();
  }
  // The best before the last clear, which did not beat it.
  EXPECT_EQ(ClearedBestMs, 31u * 33);
  const BestTime* best = FindBestTime("builtin", -1, 2);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->ms, 31u * 33);
  std::ifstream in(BestTimesFileName);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(0, 14), "builtin 2 1023") << text;
}

// The best run's path is kept beside it, and the next timed attempt draws
// her translucent where that run had her at the same moment; play is not
// touched, and with the option off nothing is drawn.
TEST_F(LevelClockTest, TheBestRunRunsBesideHerAsAGhost) {
  // Her strip of pictures, 41 from picture 82.
  for (int frame = 82; frame < 82 + 41; ++frame) Named(PlayerFrames[frame], 700 + frame);
  Config.timed = Config.ghost = true;
  sim->StartLevel(2, 3);
  sim->LeftClick(300, 100);
  sim->Step(30);
  ClearLevel();
  std::vector<GhostStep> path;
  std::ifstream in(GhostFileName("builtin", 2));
  ASSERT_TRUE(ParseGhostPath(std::string((std::istreambuf_iterator<char>(in)), {}), path));
  ASSERT_EQ(path.size(), 31u);
  EXPECT_GT(path.back().x, path.front().x) << "she walked right";

  const auto ghosts = [this] {
    int drawn = 0;
    for (const DrawRecorder::Call& call : Quads()) drawn += call.state.colour[3] == 0.35f ? 1 : 0;
    return drawn;
  };
  for (const bool ghost : {true, false}) {
    Config.ghost = ghost;
    sim->StartLevel(2, 3);
    recorder->calls.clear();
    sim->Step(20);
    EXPECT_EQ(ghosts(), ghost ? 20 : 0) << ghost;
    EXPECT_EQ(sim->State().playerX, 100) << "she stood still";
  }
  Config.ghost = false;
}

TEST(GhostPath, ReadsBackAndRefusesWhatIsNoPath) {
  const std::vector<GhostStep> path = {{0, 100, 100, 1, 0, 1}, {33, 104.5f, 100, 2, 1.25f, -1}};
  std::vector<GhostStep> back;
  ASSERT_TRUE(ParseGhostPath(FormatGhostPath(path), back));
  EXPECT_EQ(back, path);
  for (const char* text : {"0 1 2 5 0 1\n", "0 1 2 0 0 2\n", "40 1 2 0 0 1\n33 1 2 0 0 1\n", "0 1 2 0 0\n",
                           "0 1 2 0 0 1 x\n", "0 nan 2 0 0 1\n"}) {
    EXPECT_FALSE(ParseGhostPath(text, back)) << text;
    EXPECT_TRUE(back.empty()) << text;
  }
}

}  // namespace
