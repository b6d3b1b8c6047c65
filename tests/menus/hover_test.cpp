/*
 * Checks the glow for the item under the pointer: which box is chosen and when it is drawn. Find
 * sets the screen and the pointer, clears HoverBox and runs UpdateHoverHighlight once. That update
 * draws the box it already holds and then looks for the next one, so a test that wants to see the
 * glow has to run it again.
 */
#include "tests/menus/screen_fixture.h"

namespace {

class HoverTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    NameAllTextures();
  }
  HoverRect Find(uint32_t state, float px, float py) {
    GameState = state;
    HoverBox = {};
    PointAt(px, py);
    UpdateHoverHighlight();
    return HoverBox;
  }
};

struct HoverCase {
  uint32_t state;
  float px, py;
  float left, top, right, bottom;  // strength 2 when left is not -150
};

TEST_F(HoverTest, FindsTheItemUnderThePointer) {
  // The points probe the edges. On screen 1, x 600 and y 350 miss while 601 and 351 hit, so the
  // outer left and top edges do not belong to an item. On screen 16 two boxes overlap from 325 to
  // 335, and at y 330 the lower one wins. No item means a box off the screen with strength 0.
  const HoverCase cases[] = {
      {1, 700, 351, 600, 350, 800, 400},    {1, 700, 400, 600, 400, 800, 450},
      {1, 601, 499, 600, 450, 800, 500},    {1, 600, 420, -150, -150, -50, -50},
      {1, 700, 350, -150, -150, -50, -50},  {2, 530, 120, 520, 100, 600, 150},
      {3, 530, 120, 520, 100, 600, 150},    {17, 530, 120, 520, 100, 600, 150},
      {2, 500, 120, -150, -150, -50, -50},  // back works from 450 but glows only from 520
      {15, 360, 240, 355, 240, 570, 300},   {2, 300, 360, 250, 350, 500, 400},
      {2, 300, 400, 250, 400, 500, 450},    {3, 300, 300, 250, 250, 500, 370},
      {3, 300, 370, 250, 370, 500, 450},    {5, 300, 200, 250, 190, 550, 240},
      {5, 300, 240, 250, 240, 550, 300},    {5, 300, 399, 250, 350, 550, 400},
      {16, 300, 250, 250, 200, 550, 270},   {16, 300, 300, 250, 270, 550, 335},
      {16, 300, 330, 250, 325, 550, 380},   {16, 300, 439, 250, 380, 550, 440},
      {17, 300, 300, 250, 250, 550, 330},   {17, 300, 330, 250, 330, 550, 450},
      {13, 300, 300, -150, -150, -50, -50},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.px << "," << c.py);
    const HoverRect box = Find(c.state, c.px, c.py);
    EXPECT_FLOAT_EQ(box.left, c.left);
    EXPECT_FLOAT_EQ(box.top, c.top);
    EXPECT_FLOAT_EQ(box.right, c.right);
    EXPECT_FLOAT_EQ(box.bottom, c.bottom);
    EXPECT_FLOAT_EQ(box.strength, c.left == -150 ? 0 : 2);
  }
}

TEST_F(HoverTest, HeadsUpPanelsGlowOnNumberedLevelsOnly) {
  LevelNumber = 4;
  HoverRect box = Find(StatePlaying, 150, 10);
  EXPECT_FLOAT_EQ(box.left, 50);
  EXPECT_FLOAT_EQ(box.bottom, 200);
  // This panel reacts down to y 24 and no longer at 25, although the pointer is still within its
  // width.
  box = Find(StatePlaying, 650, 24);
  EXPECT_FLOAT_EQ(box.left, 550);
  EXPECT_FLOAT_EQ(Find(StatePlaying, 650, 25).strength, 0);
  LevelNumber = 0;
  EXPECT_FLOAT_EQ(Find(StatePlaying, 150, 10).strength, 0);
}

TEST_F(HoverTest, HighlightFoundInOneFrameIsDrawnInTheNext) {
  Find(StatePauseMenu, 300, 300);
  EXPECT_TRUE(QuadsOf(MenuGlowTextures[HighlightGlow]).empty());
  // The box found by Find is drawn now: 250 to 550 and 270 to 335 become a quad 300 wide and 65
  // high.
  UpdateHoverHighlight();
  const auto glows = QuadsOf(MenuGlowTextures[HighlightGlow]);
  ASSERT_EQ(glows.size(), 1u);
  ExpectQuad(glows[0], 250, 270, 300, 65);
  const DrawRecorder::Call* glow = LastQuadOf(MenuGlowTextures[HighlightGlow]);
  // A finished glow: drawn as it is, blended, without the alpha test.
  EXPECT_FALSE(glow->state.smooth);
  EXPECT_TRUE(glow->state.blending);
  EXPECT_FALSE(glow->state.alphaTest);
  EXPECT_TRUE(recorder->state.alphaTest);
  EXPECT_FLOAT_EQ(recorder->state.colour[1], 1.0f);
}

TEST_F(HoverTest, MenusGlowWithoutSmoothGraphicsButPlayDoesNot) {
  Settings.smoothGraphics = 0;
  Find(StateMainMenu, 700, 420);
  UpdateHoverHighlight();
  ASSERT_EQ(QuadsOf(MenuGlowTextures[HighlightGlow]).size(), 1u);
  // The glow is drawn blended even though the option is off, and the option
  // comes back unchanged.
  EXPECT_TRUE(LastQuadOf(MenuGlowTextures[HighlightGlow])->state.blending);
  EXPECT_EQ(Settings.smoothGraphics, 0);

  recorder->calls.clear();
  LevelNumber = 3;
  Find(StatePlaying, 150, 10);
  UpdateHoverHighlight();
  EXPECT_TRUE(QuadsOf(MenuGlowTextures[HighlightGlow]).empty());
  Settings.smoothGraphics = 1;
  // One update is enough to bring the glow back, because the box was still being found while the
  // option was off; just its drawing was held back.
  UpdateHoverHighlight();
  EXPECT_EQ(QuadsOf(MenuGlowTextures[HighlightGlow]).size(), 1u);
}

TEST_F(HoverTest, TransitionSwitchesTheHighlightOff) {
  Find(StateMainMenu, 700, 420);
  Fade = 0.3f;
  UpdateHoverHighlight();
  EXPECT_FLOAT_EQ(HoverBox.strength, 0);
  EXPECT_TRUE(QuadsOf(MenuGlowTextures[HighlightGlow]).empty());
  // Just under the limit of 0.3 the item is found again, but this frame still draws nothing, since
  // the box it started with had strength 0.
  Fade = 0.29f;
  UpdateHoverHighlight();
  EXPECT_FLOAT_EQ(HoverBox.strength, 2);
  EXPECT_TRUE(QuadsOf(MenuGlowTextures[HighlightGlow]).empty());
}

}  // namespace
