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

// The menus glow smoothly with smooth graphics off, and the setting the
// player chose stays as it is while they draw.
TEST_F(SmoothTest, TheMenuGlowIsSmoothWithoutTouchingTheSetting) {
  Settings.smoothGraphics = 0;
  GameState = StateMainMenu;
  HoverBox = {600, 350, 800, 400, 2};
  UpdateHoverHighlight();
  ASSERT_EQ(watch.Of(DrawRecorder::Op::TexturedQuad).size(), 1u);
  EXPECT_TRUE(watch.Of(DrawRecorder::Op::TexturedQuad)[0].state.smooth);
  EXPECT_EQ(watch.seen, std::vector<int>{0});
}

}  // namespace
