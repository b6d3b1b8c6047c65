// Screens where nothing moves by themselves draw and present a frame only when
// something on them has changed or the window needs its picture again.
#include <functional>

#include "core/config.h"
#include "game/captions.h"
#include "game/input.h"
#include "game/mouse.h"
#include "game/options_pages.h"
#include "game/still_picture.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "tests/menus/screen_fixture.h"
#include "world/hud_pulses.h"

namespace {

class StillScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    NameAllTextures();
    LevelNumber = 3;
    CourageFlash = ChargeFlash = LevelFlash = -1;
    PointAt(10, 590);  // over no item
  }
  // Whether the next frame drew and presented.
  bool Drew() {
    recorder->calls.clear();
    const int presents = platform->presents;
    Frame();
    const bool drew = !recorder->calls.empty();
    EXPECT_EQ(drew, platform->presents != presents) << "a frame is presented exactly when it is drawn";
    return drew;
  }
};

TEST_F(StillScreenTest, StillScreensDrawOnlyWhenSomethingChanges) {
  for (uint32_t screen : {StatePauseMenu, StatePauseOptions, StateLeaveLevel, StateChapterResult}) {
    SCOPED_TRACE(testing::Message() << "screen " << screen);
    GameState = screen;
    RedrawPicture();
    EXPECT_TRUE(Drew());
    EXPECT_FALSE(Drew());
    EXPECT_FALSE(Drew());
    RedrawPicture();  // an expose
    EXPECT_TRUE(Drew());
    EXPECT_FALSE(Drew());
  }
}

TEST_F(StillScreenTest, AChangeOnTheScreenDrawsAgain) {
  GameState = StatePauseOptions;
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  // The pointer comes onto an item: found in one frame, drawn in the next.
  PointAt(360, 240);
  EXPECT_FALSE(Drew());
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  MusicVolume = 0.25f;  // the slider moved
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  Settings.smoothGraphics = 0;
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  ScreenWidth = 960;
  ScreenHeight = 720;
  EXPECT_TRUE(Drew());

  PointAt(10, 590);  // and away again
  EXPECT_FALSE(Drew());
  EXPECT_TRUE(Drew());
  GameState = StatePauseMenu;  // a screen of its own
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  // A fade is drawn until it is over; its last frame already shows no overlay.
  Fade = 0.2f;
  int drawn = 0;
  for (int i = 0; i < 100 && Fade >= 0; ++i) drawn += Drew();
  EXPECT_GE(drawn, 6);
  EXPECT_FALSE(Drew());

  // A heads-up pulse counts itself down in the drawing: drawn until it rests.
  LevelFlash = 0.05f;
  drawn = 0;
  for (int i = 0; i < 100 && LevelFlash >= 0; ++i) drawn += Drew();
  EXPECT_GE(drawn, 2);
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  // A caption counts itself down as it is drawn.
  CaptionTime = 3;
  drawn = 0;
  for (int i = 0; i < 100 && CaptionTime > 0; ++i) drawn += Drew();
  EXPECT_GE(drawn, 2);
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());

  // The training has no panel to pulse in.
  LevelNumber = 0;
  LevelFlash = 0.5f;
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());
}

// A value changed by a key or a click is drawn in the very next frame, the
// pointer still or not: whatever a key or a button does on a still screen, the
// screen is drawn again (the highlight it moved may take one frame more).
TEST_F(StillScreenTest, AChangeByAKeyOrAClickIsDrawnAtOnce) {
  GameState = StatePauseOptions;
  OpenSettingsPage();
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());
  const MenuPlace captions = OnScreen(CaptionsRow);
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the language by key",
       [] {
         OnKeyDown(vk::Down);  // shows the selection on the language row
         OnKeyUp(vk::Down);
         OnKeyDown(vk::Right);
         OnKeyUp(vk::Right);
       }},
      {"the captions by click", [&] { Click(CentreX(captions) - 60, CentreY(captions)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameLanguage language = Language;
    const bool captionsOn = Config.captions;
    c.change();
    ASSERT_TRUE(Language != language || Config.captions != captionsOn) << "nothing changed";
    EXPECT_TRUE(Drew());
    Drew();
    EXPECT_FALSE(Drew());
  }
  Language = GameLanguage::Russian;
}

TEST_F(StillScreenTest, ScreensThatMoveDrawEveryFrameUnit) {
  for (uint32_t screen : {StateMainMenu, StateOptions, StateGameMenu}) {
    GameState = screen;
    EXPECT_TRUE(Drew());
    EXPECT_TRUE(Drew());
  }
}

// On a 60 Hz display the animated menus are drawn on every other tick, each
// frame measuring both ticks; anything that changes the picture draws at once.
TEST_F(StillScreenTest, StandingMenusDrawAtTheFrameUnitOnAFasterDisplay) {
  for (uint32_t screen : {StateMainMenu, StateOptions, StateGameMenu}) {
    SCOPED_TRACE(testing::Message() << "screen " << screen);
    GameState = screen;
    EXPECT_TRUE(Drew());
    int drawn = 0;
    for (int i = 0; i < 12; ++i) {
      recorder->calls.clear();
      Frame(i % 3 == 2 ? 16 : 17);
      if (!recorder->calls.empty()) {
        ++drawn;
        EXPECT_NEAR(FrameScale, 1.0f, 0.04f) << "a drawn frame counts the tick it rested";
      }
    }
    EXPECT_EQ(drawn, 6);
  }

  GameState = StateMainMenu;
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"an expose", [] { RedrawPicture(); }},
      {"a key",
       [] {
         OnKeyDown(vk::Down);
         OnKeyUp(vk::Down);
       }},
      {"a fade", [] { Fade = 0.2f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Frame(17);
    Frame(17);
    ASSERT_TRUE(Drew()) << "33 ms after the last frame";
    c.change();
    recorder->calls.clear();
    Frame(17);
    EXPECT_FALSE(recorder->calls.empty());
    Settle();
  }

  // The pointer comes onto an item: found in the tick it rests, drawn in the next.
  Frame(33);
  PointAt(360, 240);
  recorder->calls.clear();
  Frame(17);
  EXPECT_TRUE(recorder->calls.empty());
  Frame(17);
  EXPECT_FALSE(recorder->calls.empty());
}

TEST_F(StillScreenTest, TheMusicGoesOnWhileNothingIsDrawn) {
  GameState = StatePauseMenu;
  MusicVolume = 1;
  CurrentMusicVolume = 0.5f;
  EXPECT_TRUE(Drew());
  const float before = CurrentMusicVolume;
  EXPECT_FALSE(Drew());
  EXPECT_GT(CurrentMusicVolume, before);
}

}  // namespace
