// The level's clock counts game time while the level runs and nothing else:
// not the start, a pause, a fade, the menus; a slow frame counts as the game
// counts it. A cleared level's time is kept as its best in best_times.sav.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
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
  }
  void TearDown() override {
    Config.timed = false;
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

}  // namespace
