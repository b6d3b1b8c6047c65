#include <cstdint>
#include <utility>

#include "app/pad_input.h"
#include "core/screen_info.h"
#include "game/menu_nav.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "tests/menus/screen_fixture.h"

namespace {

class ScreenTableTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMenuNav();
    // A numbered level: the fixture's empty training level would count as won.
    LevelNumber = 1;
  }
  void TearDown() override {
    ResetMenuNav();
    ScreenTest::TearDown();
  }
  // GameState and NextState after the input on the screen, from rest.
  template <typename Input>
  std::pair<uint32_t, uint32_t> After(uint32_t screen, Input input) {
    GameState = screen;
    NextState = 0;
    Fade = -0.01f;
    ResetMenuNav();
    input();
    return {GameState, NextState};
  }
};

using Move = std::pair<uint32_t, uint32_t>;

// Every screen number, the unused ones and some no screen has, against what
// the frame shows on it and where Escape and the controller's B and Start
// lead (screen now, screen requested for the next frame).
TEST_F(ScreenTableTest, EveryScreenNumberAnswersEveryQuestion) {
  struct Case {
    uint32_t screen;
    bool background, field, panel, menu;
    Move escape, b, start;
  };
  constexpr uint32_t Main = StateMainMenu, Play = StatePlaying, Pause = StatePauseMenu;
  constexpr bool T = true, F = false;
  const Case cases[] = {
      {StateLoading, F, F, F, F, {0, 0}, {0, 0}, {0, 0}},
      {Main, T, F, F, T, {Main, 0}, {Main, 0}, {Main, 0}},
      {StateOptions, T, F, T, T, {2, Main}, {2, Main}, {2, 0}},
      {StateContinue, T, F, T, T, {3, Main}, {3, Main}, {3, 0}},
      {4, T, F, F, F, {4, 0}, {4, 0}, {4, 0}},
      {StateGameMenu, T, F, T, T, {5, Main}, {5, Main}, {5, 0}},
      {6, T, F, F, F, {6, 0}, {6, 0}, {6, 0}},
      {12, T, F, F, F, {12, 0}, {12, 0}, {12, 0}},
      {StateChapterResult, F, F, F, F, {13, Main}, {13, Main}, {13, Main}},
      {Play, F, T, F, F, {Pause, 0}, {Play, 0}, {Pause, 0}},
      {StatePauseOptions, F, T, T, T, {Pause, 0}, {Pause, 0}, {Play, 0}},
      {Pause, F, T, T, T, {Play, 0}, {Play, 0}, {Play, 0}},
      {StateLeaveLevel, F, T, T, T, {Pause, 0}, {Pause, 0}, {Play, 0}},
      {StatePacks, T, F, T, T, {18, Main}, {18, Main}, {18, 0}},
      {StateDeletePack, T, F, T, T, {19, StatePacks}, {19, StatePacks}, {19, 0}},
      {StateEditor, F, F, F, F, {20, StatePacks}, {20, StatePacks}, {20, 0}},
      {StateTimes, T, F, T, T, {21, StateGameMenu}, {21, StateGameMenu}, {21, 0}},
      {22, F, F, F, F, {22, 0}, {22, 0}, {22, 0}},
      {UINT32_MAX, F, F, F, F, {UINT32_MAX, 0}, {UINT32_MAX, 0}, {UINT32_MAX, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen);
    EXPECT_EQ(ShowsMenuBackground(c.screen), c.background);
    EXPECT_EQ(ShowsPlayField(c.screen), c.field);
    EXPECT_EQ(ShowsMenuPanel(c.screen), c.panel);
    EXPECT_EQ(ScreenInfoOf(c.screen).cleared, c.screen > StateTimes);
    After(c.screen, [] { OnKeyDown(vk::Down); });
    EXPECT_EQ(MenuNavSelected() >= 0, c.menu);
    EXPECT_EQ(After(c.screen, [] { OnKeyUp(vk::Escape); }), c.escape);
    EXPECT_EQ(After(c.screen, [] { PadButtonUp(pad::B); }), c.b);
    EXPECT_EQ(After(c.screen, [] { PadButtonUp(pad::Start); }), c.start);
    // A click anywhere on a screen with no click does nothing.
    if (!c.menu && c.screen != StatePlaying && c.screen != StateChapterResult && c.screen != StateEditor) {
      EXPECT_EQ(After(c.screen, [this] { Click(400, 300); }), Move(c.screen, 0));
    }
  }
}

}  // namespace
