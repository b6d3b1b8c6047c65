// The assists and clarity settings: how zezad.ini names them, how a
// recording notes the assists by number and gives them back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assists.h"
#include "core/config_file.h"

namespace {

// Each line of [game] against what it sets; a value the game does not offer
// leaves the default and is reported.
TEST(AssistSettings, TheFileNamesEachAndRefusesWhatIsNotOffered) {
  struct Case {
    const char* line;
    bool usable;
    bool (*holds)(const GameConfig&);
  };
  const Case cases[] = {
      {"speed = 75", true, [](const GameConfig& c) { return c.gameSpeed == 75; }},
      {"speed = 60", true, [](const GameConfig& c) { return c.gameSpeed == 60; }},
      {"speed = 80", false, [](const GameConfig& c) { return c.gameSpeed == 100; }},
      {"speed = 200", false, [](const GameConfig& c) { return c.gameSpeed == 100; }},
      {"extra_courage = on", true, [](const GameConfig& c) { return c.extraCourage; }},
      {"practice = on", true, [](const GameConfig& c) { return c.practice; }},
      {"practice = maybe", false, [](const GameConfig& c) { return !c.practice; }},
      {"caption_size = large", true, [](const GameConfig& c) { return c.largeCaptions; }},
      {"caption_size = huge", false, [](const GameConfig& c) { return !c.largeCaptions; }},
      {"caption_band = on", true, [](const GameConfig& c) { return c.captionBand; }},
      {"flashing = off", true, [](const GameConfig& c) { return c.steadyDisplay; }},
      {"flashing = on", true, [](const GameConfig& c) { return !c.steadyDisplay; }},
      {"large_text = on", true, [](const GameConfig& c) { return c.largeText; }},
      {"shape_marks = on", true, [](const GameConfig& c) { return c.shapeMarks; }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    const GameConfig config = ParseConfig(std::string("[game]\n") + c.line + "\n", problems);
    EXPECT_EQ(problems.empty(), c.usable) << c.line;
    EXPECT_TRUE(c.holds(config)) << c.line;
  }
}

// A new file lists every one at its default; a changed one is written into
// the player's own text at the end of [game], the rest left as it was.
TEST(AssistSettings, ANewFileListsThemAndAChangeIsWrittenIntoThePlayersText) {
  const std::string fresh = FormatConfig(DefaultConfig());
  for (const char* line :
       {"\nspeed = 100\n", "\nextra_courage = off\n", "\npractice = off\n", "\ncaption_size = normal\n",
        "\ncaption_band = off\n", "\nflashing = on\n", "\nlarge_text = off\n", "\nshape_marks = off\n"})
    EXPECT_NE(fresh.find(line), std::string::npos) << line;

  GameConfig changed = DefaultConfig();
  changed.gameSpeed = 90;
  changed.steadyDisplay = true;
  changed.largeCaptions = true;
  const std::string text = "[game]\n# mine\ncaptions = on\n";
  EXPECT_EQ(EditConfigText(text, DefaultConfig(), changed),
            "[game]\n# mine\ncaptions = on\nspeed = 90\ncaption_size = large\nflashing = off\n");
  std::vector<std::string> problems;
  const GameConfig back = ParseConfig(FormatConfig(changed), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back, changed);
}

// A recording notes the assists by number and a replay takes them back; a
// number this game does not know, or two speeds, refuse the replay.
TEST(AssistNumbers, ARecordingsAssistsComeBackAndUnknownOnesAreRefused) {
  for (uint32_t speed : GameSpeeds) {
    for (bool courage : {false, true}) {
      for (bool practice : {false, true}) {
        GameConfig config;
        config.gameSpeed = speed;
        config.extraCourage = courage;
        config.practice = practice;
        GameConfig back;
        back.gameSpeed = 60;  // taken over, not added to
        back.practice = true;
        std::string error;
        ASSERT_TRUE(TakeAssists(AssistsOf(config), back, error)) << error;
        EXPECT_EQ(back, config) << speed << courage << practice;
        EXPECT_EQ(AssistKindsOf(config) == 0, AssistsOf(config).empty());
      }
    }
  }
  const std::vector<std::vector<uint8_t>> refused = {{0}, {6}, {255}, {1, 3}, {4, 2, 2}};
  for (const auto& assists : refused) {
    GameConfig config;
    std::string error;
    EXPECT_FALSE(TakeAssists(assists, config, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(config, GameConfig{}) << "a refused list changes nothing";
  }
}

TEST(AssistNumbers, TheSpeedScalesAndExtraCourageDoubles) {
  GameConfig config;
  EXPECT_EQ(GameSpeedScale(config), 1.0f);
  EXPECT_EQ(FullCourage(config), 3);
  config.gameSpeed = 75;
  config.extraCourage = true;
  EXPECT_FLOAT_EQ(GameSpeedScale(config), 0.75f);
  EXPECT_EQ(FullCourage(config), 6);
  config.gameSpeed = 33;  // never offered: the game's own speed
  EXPECT_EQ(GameSpeedScale(config), 1.0f);
}

}  // namespace
