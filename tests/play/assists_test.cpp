// The assists in play, frame by frame on the fake clock: the game's speed
// scales every frame of play (and nothing else) alike on every run, practice
// keeps her courage, extra courage doubles it, and a level or chapter that had
// an assist in any frame keeps no best time. The heads-up panel marks them,
// and with flashing off its pulses run unseen.

#include <string>

#include "core/assists.h"
#include "core/config.h"
#include "core/frame_clock.h"
#include "game/assists.h"
#include "game/hud.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/state_checksum.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "play_fixture.h"
#include "save/best_times.h"
#include "world/actor.h"
#include "world/hud_pulses.h"
#include "world/level.h"

namespace {

class AssistsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (int level : {2, 3, 4}) WriteLevelWithGhost(level);
    saved_ = Config;
  }
  void TearDown() override {
    Config = saved_;
    PlayFixture::TearDown();
  }
  // Starts level 2 as the menus start one: with the courage the settings give.
  void StartFromTheMenus() {
    LevelNumber = 2;
    CarriedCharges = 3;
    RequestLevelStart();
    sim->StepUntil([this] { return sim->State().running; }, 400);
  }
  void Clear() {
    sim->CurrentLevelOrNull()->foesLeft = 0;
    sim->Step();
  }

 private:
  GameConfig saved_;
};

TEST_F(AssistsTest, GameSpeedScalesEveryFrameOfPlayAndNothingElse) {
  for (uint32_t speed : GameSpeeds) {
    SCOPED_TRACE(speed);
    Config.gameSpeed = speed;
    sim->StartLevel(2, 3);
    sim->Step(30);
    const double share = double(speed) / 100;
    EXPECT_NEAR(LevelTimeMs, 30 * 33 * share, 0.01);
    EXPECT_FLOAT_EQ(FrameScale, float(share));
    EXPECT_FLOAT_EQ(AnimStep, 0.4f * float(share));
    // The pause menu runs at the game's own pace.
    sim->TapKey(vk::Escape);
    sim->Step();
    EXPECT_EQ(FrameScale, 1.0f);
    sim->TapKey(vk::Escape);
    sim->Step();
  }
}

// Two runs at a slower speed play alike, frame by frame; the game's own
// speed differs from them.
TEST_F(AssistsTest, ASlowerGamePlaysTheSameOnEveryRun) {
  auto run = [this](uint32_t speed) {
    Config.gameSpeed = speed;
    sim->StartLevel(2, 3);
    // She walks to a point clicked, right of her.
    sim->LeftClick(500, 100);
    uint64_t sum = ChecksumStart;
    for (int frame = 0; frame < 30; ++frame) {
      sim->Step();
      sum = FoldGameState(sum);
    }
    return sum;
  };
  const uint64_t slow = run(75);
  EXPECT_EQ(run(75), slow);
  EXPECT_NE(run(100), slow);
}

TEST_F(AssistsTest, PracticeKeepsHerCourageAndExtraCourageDoublesIt) {
  struct Case {
    bool practice, extra;
    int32_t atStart, afterFright;
  };
  const Case cases[] = {{false, false, 3, 2}, {true, false, 3, 3}, {false, true, 6, 5}, {true, true, 6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.practice) + " " + std::to_string(c.extra));
    Config.practice = c.practice;
    Config.extraCourage = c.extra;
    StartFromTheMenus();
    ASSERT_EQ(sim->State().courage, c.atStart);
    CourageFlash = -1;
    sim->PlayingPlayer()->command(CmdScare);
    sim->Step();
    EXPECT_EQ(sim->State().courage, c.afterFright);
    EXPECT_GT(sim->State().frightTime, 0) << "a fright still stops her";
    EXPECT_GT(CourageFlash, 0.9f);
    // Cleared with courage 1, the next level tops it up to the full courage.
    sim->PlayingPlayer()->courage = 1;
    Clear();
    sim->StepUntil([this] { return sim->State().running; }, 400);
    ASSERT_EQ(LevelNumber, 3u);
    EXPECT_EQ(sim->State().courage, c.atStart);
  }
}

// Practice turned on in the middle of a level counts from the next frame.
TEST_F(AssistsTest, PracticeChosenDuringALevelCountsAtOnce) {
  sim->StartLevel(2, 3);
  Config.practice = true;
  sim->Step();
  sim->PlayingPlayer()->command(CmdScare);
  sim->Step();
  EXPECT_EQ(sim->State().courage, 3);
}

TEST_F(AssistsTest, AnAssistInAnyFrameKeepsTheLevelAndItsChapterOffTheBestTimes) {
  Config.timed = true;
  const std::string set = PlayingSet().id;
  StartFromTheMenus();
  sim->Step(10);
  Clear();
  EXPECT_TRUE(ClearedIsBest) << "without an assist, a first time is a best";
  ASSERT_NE(FindBestTime(set, -1, 2), nullptr);
  sim->StepUntil([this] { return sim->State().running; }, 400);

  // One frame of a slower game in level 3 is enough.
  Config.gameSpeed = 90;
  sim->Step();
  Config.gameSpeed = 100;
  sim->Step(10);
  Clear();
  EXPECT_FALSE(ClearedIsBest);
  EXPECT_EQ(FindBestTime(set, -1, 3), nullptr);
  EXPECT_EQ(ChapterAssists, SlowerGame);
  EXPECT_EQ(ChapterAssistsLine(), "Пройдено с помощью: медленнее — без лучшего времени");
  sim->StepUntil([this] { return sim->State().running; }, 400);

  // Level 4 is played without: it is a best again, but the chapter had one.
  sim->Step(10);
  Clear();
  EXPECT_TRUE(ClearedIsBest);
  EXPECT_EQ(ChapterAssists, SlowerGame);
}

// The marks of the assists in force, each on its plate under the left
// panel; none without them.
TEST_F(AssistsTest, TheHeadsUpPanelMarksEachAssistInForce) {
  FreshLevel();
  LevelNumber = 5;
  auto plates = [this] {
    recorder->calls.clear();
    DrawHud();
    int count = 0;
    for (const auto& call : recorder->Of(DrawRecorder::Op::Polygon))
      if (call.xy[0] == 100 && call.xy[1] >= 52 && call.state.colour[3] == 0.85f) ++count;
    return count;
  };
  EXPECT_EQ(plates(), 0);
  EXPECT_EQ(AssistMark(0), "");
  Config.gameSpeed = 60;
  Config.practice = true;
  EXPECT_EQ(plates(), 2);
  EXPECT_EQ(AssistMark(0), "скорость 60 %");
  EXPECT_EQ(AssistMark(1), "практика");
  Config.extraCourage = true;
  EXPECT_EQ(plates(), 3);
  EXPECT_EQ(AssistMark(1), "смелость ×2");
}

// With shape marks on, every phantom in play has its diamond over its head,
// drawn over the field; none without the option.
TEST_F(AssistsTest, ShapeMarksSetThePhantomsApart) {
  Level& level = FreshLevel();
  level.phantomCount = 3;
  for (int i = 0; i < 3; ++i) {
    level.phantoms[i].x = 100 + 200 * float(i);
    level.phantoms[i].y = 300;
  }
  level.phantoms[1].removed = true;
  auto marks = [this] {
    recorder->calls.clear();
    DrawShapeMarks();
    std::vector<float> tops;
    for (const auto& call : recorder->Of(DrawRecorder::Op::Polygon))
      if (call.state.colour[1] == 0.85f) tops.push_back(call.xy[0]);
    return tops;
  };
  EXPECT_TRUE(marks().empty());
  Config.shapeMarks = true;
  EXPECT_EQ(marks(), (std::vector<float>{100, 500})) << "one over each phantom still in play";
}

// With flashing off the pulses count down as ever, and no copy of a digit is
// drawn over it.
TEST_F(AssistsTest, WithFlashingOffThePulsesRunUnseen) {
  for (int i = 0; i < 10; ++i) Named(DigitTextures[i], 500 + i);
  FreshLevel();
  LevelNumber = 5;
  Fade = -0.01f;
  auto digits = [this] {
    recorder->calls.clear();
    CourageFlash = ChargeFlash = LevelFlash = 0.3f;
    DrawHud();
    int count = 0;
    for (int i = 0; i < 10; ++i) count += int(QuadsOf(DigitTextures[i]).size());
    return count;
  };
  EXPECT_EQ(digits(), 6) << "courage, charges and the level, each with its copy";
  Config.steadyDisplay = true;
  EXPECT_EQ(digits(), 3);
  EXPECT_FLOAT_EQ(CourageFlash, 0.28f);
  EXPECT_FLOAT_EQ(LevelFlash, 0.28f);
}

}  // namespace
