#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "game/dialog_lines.h"
#include "game/frame.h"
#include "game/level_flow.h"
#include "game/level_lines.h"
#include "gfx/font.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "play_fixture.h"
#include "save/progress.h"
#include "world/level.h"

namespace {

// The lines play and its questions write at run time, in whole frames of the
// simulation: what a fade means while it runs, the spirits and gravestones
// left, and what leaving a level keeps or forgets.
class LevelLinesTest : public PlayFixture {
 protected:
  void TearDown() override {
    Language = GameLanguage::Russian;
    for (ChapterRecord& record : ChapterProgress) record = ChapterRecord{};
    PlayFixture::TearDown();
  }
  // Frames until the running fade is over; returns how many ran.
  int UntilTheFadeIsOver() {
    return sim->StepUntil([] { return Fade < 0; }, 200);
  }
  void ClickOn(const MenuPlace& item) {
    const MenuPlace place = OnScreen(item);
    sim->LeftClick(CentreX(place), CentreY(place));
  }
};

TEST_F(LevelLinesTest, EachFadeOfALevelSaysWhyWithoutChangingItsTiming) {
  for (int level : {5, 6}) WriteLevelWithGhost(level);
  // The game's own font, so that the line is really drawn.
  std::filesystem::create_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Gfx", "Data/Gfx");
  sim->Boot();
  sim->StartLevel(5, 3);
  EXPECT_EQ(OutcomeLine(), "");

  struct Case {
    const char* name;
    void (*cause)(Simulation&);
    const char* russian;
    const char* english;
  } cases[] = {
      {"cleared", [](Simulation&) { CurrentLevel->foesLeft = 0; }, "Уровень пройден", "Level cleared"},
      {"courage gone", [](Simulation&) { CurrentLevel->playingPlayer().courage = 0; },
       "Смелость кончилась — уровень начнётся заново", "Courage ran out: the level starts again"},
      {"restarted",
       [](Simulation& s) {
         s.TapKey(vk::Escape);
         const MenuPlace restart = OnScreen(RestartItem);
         s.LeftClick(CentreX(restart), CentreY(restart));
       },
       "Уровень начинается заново", "The level starts again"},
  };
  bool english = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    english = !english;
    Language = english ? GameLanguage::English : GameLanguage::Russian;
    sim->StepUntil([this] { return sim->State().running; }, 300);
    c.cause(*sim);
    recorder->calls.clear();
    sim->Step();
    ASSERT_GT(Fade, 0.9f);
    EXPECT_EQ(OutcomeLine(), english ? c.english : c.russian);
    bool drawn = false;
    for (const auto& quad : Quads()) drawn = drawn || quad.state.boundTexture == FontAtlas.glName;
    EXPECT_TRUE(FontAtlas.glName != 0 && drawn) << "the line was not drawn";
    // The fade lasts as it always did: 0.03 of it a frame unit, and the
    // frame that began it has taken the first step.
    EXPECT_EQ(UntilTheFadeIsOver(), 34);
    EXPECT_EQ(OutcomeLine(), "");
  }
}

TEST_F(LevelLinesTest, TheHeadsUpDisplayCountsSpiritsAndGravestonesLeft) {
  // Two gravestones, one of them visited and gone, and three spirits: a
  // level counts each of them among its foes until it is won.
  Level& level = FreshLevel();
  level.tombCount = 2;
  level.tombs[1].removed = true;
  level.foesLeft = 4;
  EXPECT_EQ(TombsLeft(level), 1);
  EXPECT_EQ(SpiritsLeft(level), 3);
  EXPECT_EQ(FoesLeftLine(level), "Духи: 3  ·  Надгробия: 1");
  Language = GameLanguage::English;
  EXPECT_EQ(FoesLeftLine(level), "Spirits: 3  ·  Gravestones: 1");
  // A count the table cannot hold is trusted no further than the table.
  level.tombCount = 100000;
  level.foesLeft = 0;
  EXPECT_EQ(SpiritsLeft(level), 0);

  // In play the line is drawn in its panel at the top edge, in the middle.
  WriteLevelWithGhost(3);
  sim->Boot();
  sim->StartLevel(3, 3);
  EXPECT_EQ(FoesLeftLine(*CurrentLevel), "Spirits: 1  ·  Gravestones: 0");
  recorder->calls.clear();
  sim->Step();
  bool panel = false;
  for (const auto& call : recorder->Of(DrawRecorder::Op::Polygon))
    panel =
        panel || (call.state.blending && call.xy.size() == 8 && call.xy[1] < 0 && call.xy[0] < 400 && call.xy[2] > 400);
  EXPECT_TRUE(panel);
}

// What leaving a level keeps, and the continue point it would forget, named.
TEST_F(LevelLinesTest, TheLeaveQuestionNamesWhatLeavingKeepsAndForgets) {
  struct Case {
    uint32_t level;
    int32_t saved;  // the chapter's continue point before leaving
    const char* russian;
    bool warning;
  } cases[] = {
      {25, 25, "Глава продолжится с уровня 25.", false},
      {25, 0, "Глава продолжится с уровня 25.", false},
      {21, 0, "С первого уровня главы ничего не сохраняется.", false},
      {21, 30, "Глава больше не продолжится с уровня 30!", true},
      {24, 30, "Глава продолжится с уровня 24, а не с уровня 30!", true},
      {0, 0, "Из обучения ничего не сохраняется.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.russian);
    LevelNumber = c.level;
    ChapterProgress[2].continueLevel = c.saved;
    EXPECT_EQ(LeaveLine().text, c.russian);
    EXPECT_EQ(LeaveLine().warning, c.warning);
  }
  Language = GameLanguage::English;
  LevelNumber = 21;
  ChapterProgress[2].continueLevel = 30;
  EXPECT_EQ(LeaveLine().text, "The chapter will no longer go on from level 30!");
}

// With a continue point at level 30, starting the chapter over and leaving
// its first level forgets the point, as the game has always done; each
// question on the way says so first, naming the level.
TEST_F(LevelLinesTest, StartingOverAndLeavingWarnsBeforeTheContinuePointIsForgotten) {
  WriteLevelWithGhost(21);
  sim->Boot();
  TrainingDone = true;
  ChapterProgress[2].continueLevel = 30;
  ChapterProgress[2].continueCourage = 3;
  ChapterProgress[2].continueCharges = 4;
  sim->LeftClick(CentreX(MainGameItem), CentreY(MainGameItem));
  ASSERT_EQ(GameState, StateGameMenu);
  ClickOn(ChapterItems[2]);
  ASSERT_EQ(GameState, StateContinue);
  EXPECT_EQ(ContinueNote().text, "с уровня 30");
  EXPECT_EQ(StartAgainNote().text, "с уровня 21; уровень 30 забудется");
  EXPECT_TRUE(StartAgainNote().warning);

  ClickOn(StartAgainItem);
  sim->StepUntil([this] { return sim->State().running; }, 300);
  ASSERT_EQ(LevelNumber, 21u);
  sim->TapKey(vk::Escape);
  ASSERT_EQ(GameState, StatePauseMenu);
  ClickOn(LeaveItem);
  ASSERT_EQ(GameState, StateLeaveLevel);
  EXPECT_EQ(LeaveLine().text, "Глава больше не продолжится с уровня 30!");
  EXPECT_TRUE(LeaveLine().warning);
  ClickOn(LeaveYesItem);
  EXPECT_EQ(ChapterProgress[2].continueLevel, 0);
}

}  // namespace
