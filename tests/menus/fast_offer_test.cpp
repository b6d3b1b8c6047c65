/*
 * Checks when slow play leads to an offer of fast graphics on the pause menu, and what an answer
 * does. The first test feeds frame lengths straight to the counting rule; the fixture's tests run
 * play frames by moving the fake clock. The offer's state lives in GameRun.FastOffer, which tests
 * with several passes reset. The question shows on the pause menu and not in play, so a test plays
 * first and asks afterwards.
 */
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/fast_offer.h"
#include "game/watching.h"
#include "gfx/menu_layout.h"
#include "tests/menus/screen_fixture.h"

namespace {

struct Stretch {
  float ms;
  int frames;
};

// The frame (from 1) at which the rule makes the offer, 0 for never: the
// stretches in turn, all of them `rounds` times.
int OfferedAtFrame(std::initializer_list<Stretch> stretches, int rounds) {
  // One watch lasts through all rounds, so a slow run can go on from one stretch or round into the
  // next.
  SlowFrameWatch watch;
  int frame = 0;
  for (int round = 0; round < rounds; ++round) {
    for (const Stretch& stretch : stretches) {
      for (int i = 0; i < stretch.frames; ++i) {
        ++frame;
        if (CountPlayFrame(watch, stretch.ms)) return frame;
      }
    }
  }
  return 0;
}

TEST(SlowFrames, TheOfferComesAfterFiveSlowSecondsInARow) {
  // The offer falls due at 5000 ms of slow play: 125 frames of 40 ms, or 50 of 100. A stall takes
  // up a frame but adds no time, hence 60 + 1 + 65 = 126. In the uneven case half the frames are
  // fast, yet the offer comes at frame 145, after 73 * 20 + 72 * 50 = 5060 ms, so frames are not
  // judged one by one.
  const struct {
    const char* what;
    std::initializer_list<Stretch> frames;
    int offeredAt;
    int rounds = 1;
  } cases[] = {
      {"25 a second for five seconds", {{40, 200}}, 125},
      {"10 a second", {{100, 100}}, 50},
      {"just over 30 a second, for a minute", {{33, 1800}}, 0},
      {"60 a second", {{16, 3000}}, 0},
      {"slow and uneven: 20 and 50 ms in turn", {{20, 1}, {50, 1}}, 145, 100},
      {"four slow seconds, a fast one, four slow again", {{40, 100}, {16, 63}, {40, 100}}, 0},
      {"a fast second breaks the run, five slow ones after it offer", {{40, 100}, {16, 63}, {40, 125}}, 100 + 63 + 125},
      {"stalls between fast frames are no slow frames", {{16, 30}, {400, 1}, {16, 30}, {400, 1}, {16, 3000}}, 0},
      {"a stall inside slow frames neither counts nor breaks them", {{40, 60}, {1000, 1}, {40, 65}}, 126},
      {"no time at all", {{0, 1000}}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(OfferedAtFrame(c.frames, c.rounds), c.offeredAt) << c.what;
}

// Answers change the configuration, so it is saved once the base setup is done, and both Config
// and StoredConfig are put back before the base teardown.
class FastOfferTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameState = StatePlaying;
    before_ = Config;
  }
  void TearDown() override {
    WatchingReplay = false;
    StoredConfig = Config = before_;
    ScreenTest::TearDown();
  }
  // Frames of play that last `ms` each, for `seconds`, as the window runs them.
  void Play(float seconds, uint32_t ms) {
    // The clock is advanced before WatchFrameTime, which is given no length and has to find the
    // new frame's time already there.
    for (float t = 0; t < seconds * 1000; t += float(ms)) {
      platform->now += ms;
      AdvanceClock();
      WatchFrameTime();
    }
  }
  bool OfferOnPause() {
    const uint32_t was = GameState;
    GameState = StatePauseMenu;
    const bool shown = FastOfferShown();
    GameState = was;
    return shown;
  }
  // Reads the file anew on each call; one that cannot be opened gives an empty text. The name
  // hides the global Settings inside the fixture, which is why the tests write ::Settings for the
  // options.
  static std::string Settings() {
    std::ifstream file(ConfigPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  GameConfig before_;
};

TEST_F(FastOfferTest, SlowPlayPutsTheQuestionOnThePauseMenu) {
  Play(4, 50);
  EXPECT_FALSE(OfferOnPause());
  Play(2, 50);
  EXPECT_TRUE(OfferOnPause());
  EXPECT_FALSE(FastOfferShown());  // play itself goes on: no question there
  // Its answers are items of the pause menu, for the keys and the controller.
  MenuItem items[16];
  GameState = StatePauseMenu;
  const int count = MenuItemsOf(StatePauseMenu, items, 16);
  EXPECT_FLOAT_EQ(items[count - 2].x, CentreX(FastOfferYesItem));
  EXPECT_FLOAT_EQ(items[count - 1].x, CentreX(FastOfferNoItem));
}

TEST_F(FastOfferTest, AnAnswerIsKeptAndTheOfferNeverComesAgain) {
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "declined");
    // The second pass needs a player who has not answered yet, so both configurations and the
    // gathered offer state are reset.
    StoredConfig.fastOfferAnswered = Config.fastOfferAnswered = false;
    GameRun.FastOffer = {};
    ::Settings.smoothGraphics = 1;
    GameState = StatePlaying;
    Play(6, 50);
    GameState = StatePauseMenu;
    ASSERT_TRUE(FastOfferShown());
    const MenuPlace& answer = accept ? FastOfferYesItem : FastOfferNoItem;
    Click(CentreX(answer), CentreY(answer));
    EXPECT_EQ(GameState, StatePauseMenu);  // the answer leaves the menu as it was
    EXPECT_FALSE(FastOfferShown());
    EXPECT_EQ(::Settings.smoothGraphics, accept ? 0 : 1);
    EXPECT_NE(Settings().find("fast_graphics_offer = answered"), std::string::npos);
    // Slow again with smooth graphics back on: nothing more is offered.
    ::Settings.smoothGraphics = 1;
    GameState = StatePlaying;
    Play(20, 50);
    EXPECT_FALSE(OfferOnPause());
  }
}

TEST_F(FastOfferTest, NothingIsOfferedWhereItCannotHelpOrWhileNoLevelRuns) {
  const struct {
    const char* what;
    uint32_t screen;
    bool smooth;
    bool replay;
    bool answeredBefore;
  } cases[] = {
      {"fast graphics already", StatePlaying, false, false, false},
      {"a replay plays", StatePlaying, true, true, false},
      {"answered in an earlier run", StatePlaying, true, false, true},
      {"on a menu", StateMainMenu, true, false, false},
      {"on the pause menu", StatePauseMenu, true, false, false},
  };
  for (const auto& c : cases) {
    GameRun.FastOffer = {};
    GameState = c.screen;
    ::Settings.smoothGraphics = c.smooth ? 1 : 0;
    WatchingReplay = c.replay;
    Config.fastOfferAnswered = c.answeredBefore;
    Play(20, 50);
    // The replay flag is cleared and smooth graphics are put back before the question is asked.
    // What is tested is therefore that the slow play was not counted, not that the offer is hidden
    // for the moment.
    WatchingReplay = false;
    ::Settings.smoothGraphics = 1;
    EXPECT_FALSE(OfferOnPause()) << c.what;
  }
}

// A click on the answers' places when no question stands is the pause menu's
// own: below the panel it does nothing.
TEST_F(FastOfferTest, WithoutTheOfferThePauseMenuIsAsBefore) {
  GameState = StatePauseMenu;
  Click(CentreX(FastOfferYesItem), CentreY(FastOfferYesItem));
  EXPECT_EQ(GameState, StatePauseMenu);
  EXPECT_EQ(::Settings.smoothGraphics, 1);
  MenuItem items[16];
  EXPECT_EQ(MenuItemsOf(StatePauseMenu, items, 16), 5);
}

}  // namespace
