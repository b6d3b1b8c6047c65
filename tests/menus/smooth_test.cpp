#include <set>

#include "gfx/draw.h"
#include "tests/menus/screen_fixture.h"

namespace {

// Notes the player's smooth graphics setting whenever a picture is drawn.
class SettingWatch : public DrawRecorder {
 public:
  void TexturedQuad(float x, float y, float w, float h, const TexturePart& part) override {
    seen.push_back(Settings.smoothGraphics);
    DrawRecorder::TexturedQuad(x, y, w, h, part);
  }
  std::vector<int> seen;
};

class SmoothTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    NameAllTextures();
    SetDrawBackend(&watch);
  }
  void TearDown() override {
    SetDrawBackend(&*recorder);
    ScreenTest::TearDown();
  }
  SettingWatch watch;
};

// The menus glow smoothly (blended) with smooth graphics off, and the
// setting the player chose stays as it is while they draw.
TEST_F(SmoothTest, TheMenuGlowIsSmoothWithoutTouchingTheSetting) {
  Settings.smoothGraphics = 0;
  GameState = StateMainMenu;
  HoverBox = {600, 350, 800, 400, 2};
  UpdateHoverHighlight();
  ASSERT_EQ(watch.Of(DrawRecorder::Op::TexturedQuad).size(), 1u);
  EXPECT_TRUE(watch.Of(DrawRecorder::Op::TexturedQuad)[0].state.blending);
  EXPECT_EQ(watch.seen, std::vector<int>{0});
}

// Every picture with words is drawn filtered with smooth graphics off, at
// every screen that shows one: the nearest texel would break thin letters.
TEST_F(SmoothTest, PicturesWithWordsAreDrawnSmoothInFastGraphics) {
  Settings.smoothGraphics = 0;
  const int words[] = {MenuQuarterTopRight, MenuQuarterBottomRight, InfoPanelRight, TrainingPanel1,    TrainingPanel2,
                       TrainingPanel3,      TrainingPanel4,         TrainingPanel5, ContinueOverlay,   ExitOverlay,
                       GameMenuOverlay,     OptionsOverlay,         PauseOverlay,   ChapterResultFirst};
  struct Screen {
    int32_t state;
    uint32_t level;
    float playerX, playerY;
  } screens[] = {
      {StateMainMenu, 1, 400, 300},       {StateOptions, 1, 400, 300},   {StateContinue, 1, 400, 300},
      {StateGameMenu, 1, 400, 300},       {StatePauseMenu, 5, 400, 300}, {StateLeaveLevel, 5, 400, 300},
      {StateChapterResult, 10, 400, 300}, {StatePlaying, 5, 400, 300},   {StatePauseMenu, 0, 200, 500},
      {StatePauseMenu, 0, 500, 300},
  };
  std::set<uint32_t> seen;
  for (const Screen& screen : screens) {
    GameState = screen.state;
    LevelNumber = screen.level;
    ThePlayer().x = screen.playerX;
    ThePlayer().y = screen.playerY;
    CurrentLevel->foesLeft = 3;
    watch.calls.clear();
    Frame();
    for (const auto& call : watch.Of(DrawRecorder::Op::TexturedQuad)) {
      for (int index : words) {
        if (call.state.boundTexture != MenuTextures[index].glName) continue;
        seen.insert(call.state.boundTexture);
        EXPECT_TRUE(call.state.smooth) << "picture " << index << " in state " << screen.state;
      }
    }
  }
  // The screens above show every kind of picture with words.
  for (int index : {MenuQuarterTopRight, InfoPanelRight, TrainingPanel1, TrainingPanel4, ContinueOverlay,
                    OptionsOverlay, ChapterResultFirst})
    EXPECT_TRUE(seen.count(MenuTextures[index].glName)) << "picture " << index << " was not drawn";
  EXPECT_EQ(Settings.smoothGraphics, 0);
}

}  // namespace
