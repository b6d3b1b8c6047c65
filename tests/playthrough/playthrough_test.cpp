// The bot plays the training and the three chapters through the game's own
// frames and input, carrying charges and courage from level to level as the
// game does, and must win every level. The table it prints is the levels'
// difficulty report.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/frame.h"
#include "game/level_clock.h"
#include "game/level_sets.h"
#include "game/replay_header.h"
#include "game/team_times.h"
#include "gfx/texture.h"
#include "platform/folders.h"
#include "platform/replay_file.h"
#include "testkit/simulation.h"
#include "tests/playthrough/bot.h"

namespace {

constexpr int LevelFrameLimit = 15000;  // eight minutes of play

// The charges each level starts with in the chapter run (docs/levels.md).
constexpr int ChargesIn[31] = {9, 3, 3, 4, 4, 5, 6, 6, 6, 7, 8, 2, 2, 3, 4, 4,
                               4, 2, 2, 3, 4, 1, 2, 2, 3, 4, 5, 6, 3, 3, 3};

struct LevelResult {
  uint32_t level = 0;
  bool won = false;
  int frames = 0;
  int chargesAtStart = 0;
  int chargesLeft = 0;
  int courageLost = 0;
  int attempts = 1;
};

// The bot recognises nothing on a field whose pictures were never numbered.
bool AssetsLoaded() { return TextureCount >= 733; }

bool DataBuilt() {
  return std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev30.it");
}

// Plays from the level in play until the chapter (or the training) is over,
// the game leaves the play screen, or a level runs out of time; with `times`
// the time of every level cleared is noted there, as a recording notes it.
std::vector<LevelResult> PlayOn(Simulation& sim, Bot& bot, uint32_t lastLevel,
                                std::vector<ReplayLevelTime>* times = nullptr) {
  uint32_t clearsSeen = LevelsCleared;
  std::vector<LevelResult> results;
  LevelResult current;
  current.level = sim.State().levelNumber;
  current.chargesAtStart = sim.State().charges;
  int lastCourage = sim.State().courage;
  int frames = 0;
  for (;;) {
    bot.Act(sim);
    sim.Step();
    if (times != nullptr) NoteClearedTimes(clearsSeen, *times);
    SimulationState s = sim.State();
    if (s.gameState != StatePlaying || s.levelNumber != current.level) {
      current.won = s.levelNumber != current.level || s.gameState == StateChapterResult ||
                    (current.level == 0 && s.gameState != StatePlaying);
      current.chargesLeft = current.won ? current.chargesLeft : s.charges;
      results.push_back(current);
      if (!current.won || s.gameState != StatePlaying || current.level == lastLevel) break;
      current = LevelResult{};
      current.level = s.levelNumber;
      current.chargesAtStart = s.charges;
      lastCourage = s.courage;
      frames = 0;
      bot.Reset();
      continue;
    }
    // Courage only falls by catches and only rises when the level is loaded
    // again after it ran out.
    if (s.courage < lastCourage) current.courageLost += lastCourage - s.courage;
    if (s.courage > lastCourage) {
      ++current.attempts;
      bot.Retry();
    }
    lastCourage = s.courage;
    if (!s.running) continue;
    if (s.foesLeft > 0) {
      ++current.frames;
      current.chargesLeft = s.charges;
    }
    if (++frames > LevelFrameLimit) {
      results.push_back(current);
      break;
    }
  }
  return results;
}

void PrintTable(const std::vector<LevelResult>& results) {
  std::printf("\n level  won  frames  charges in  used  left  courage lost  attempts\n");
  for (const LevelResult& r : results) {
    std::printf(" %5s  %3s  %6d  %10d  %4d  %4d  %12d  %8d\n", r.level == 0 ? "train" : std::to_string(r.level).c_str(),
                r.won ? "yes" : "NO", r.frames, r.chargesAtStart, r.chargesAtStart - r.chargesLeft, r.chargesLeft,
                r.courageLost, r.attempts);
  }
  std::fflush(stdout);
}

TEST(Playthrough, TheBotWinsTheTrainingAndEveryChapter) {
  if (!DataBuilt()) GTEST_SKIP() << "level data not built";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  Simulation sim;
  sim.Boot();
  if (!AssetsLoaded()) GTEST_SKIP() << "the asset loading is not there yet";
  Bot bot;
  std::vector<LevelResult> all;

  // The first run of the game leads into the training with nine charges.
  sim.StartLevel(0, 9);
  for (const LevelResult& r : PlayOn(sim, bot, 0)) all.push_back(r);

  const int startCharges[3] = {3, 2, 1};
  for (int chapter = 0; chapter < 3; ++chapter) {
    uint32_t first = chapter * 10 + 1;
    sim.StartLevel(first, startCharges[chapter]);
    bot.Reset();
    for (const LevelResult& r : PlayOn(sim, bot, first + 9)) all.push_back(r);
  }
  PrintTable(all);

  ASSERT_EQ(all.size(), 31u);
  for (const LevelResult& r : all) EXPECT_TRUE(r.won) << "level " << r.level;
}

// The packs shipped with the game are played the same way, each chapter from
// its first level with the charges its manifest gives. The bot's times are
// the team's times to beat that the pack ships (team_times.txt); with
// ZEZAD_WRITE_TEAM_TIMES set they are written there instead.
TEST(Playthrough, TheBotWinsTheShippedPacks) {
  if (!DataBuilt()) GTEST_SKIP() << "level data not built";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  Simulation sim;
  sim.Boot();
  if (!AssetsLoaded()) GTEST_SKIP() << "the asset loading is not there yet";
  const std::vector<std::string> packs = SubfolderNames(ShippedPacksFolder);
  ASSERT_FALSE(packs.empty());
  Bot bot;
  for (const std::string& id : packs) {
    std::string error;
    const LevelSet* set = FindLevelSet(id, error);
    ASSERT_NE(set, nullptr) << error;
    std::vector<LevelResult> all;
    std::vector<ReplayLevelTime> times;
    for (const LevelChapter& chapter : set->chapters) {
      ASSERT_GT(sim.StartLevel(*set, chapter.firstLevel, chapter.startCharges), 0) << id;
      bot.Reset();
      for (const LevelResult& r : PlayOn(sim, bot, chapter.firstLevel + chapter.levelCount - 1, &times))
        all.push_back(r);
    }
    std::vector<TeamTime> reached;
    for (const ReplayLevelTime& time : times) reached.push_back({time.level, time.ms});
    const std::filesystem::path file =
        std::filesystem::path(ZEZAD_SOURCE_DIR) / "data" / "packs" / id / TeamTimesFileName;
    if (std::getenv("ZEZAD_WRITE_TEAM_TIMES") != nullptr) {
      std::ofstream out(file);
      out << "; The team's times to beat: the playthrough bot's run of the pack, written by\n"
             "; Playthrough.TheBotWinsTheShippedPacks (tests/replays/README.md).\n"
             "; <level> <milliseconds of game time>\n";
      for (const TeamTime& time : reached) out << time.level << ' ' << time.ms << '\n';
    }
    EXPECT_EQ(ReadTeamTimes(*set), reached) << id << ": write the file again: ZEZAD_WRITE_TEAM_TIMES=1";
    std::printf("\n pack %s", id.c_str());
    PrintTable(all);
    EXPECT_EQ(all.size(), size_t(LastLevel(*set))) << id;
    for (const LevelResult& r : all) EXPECT_TRUE(r.won) << id << " level " << r.level;
  }
}

// Records the bot winning one level from start-up, with the charges the
// chapter run carried into it, as the replay the CI plays again:
// ZEZAD_RECORD_REPLAYS=folder ZEZAD_RECORD_LEVEL=n, by mouse into levelNN.zrp
// or, with ZEZAD_RECORD_KEYS=1, by keyboard into keysNN.zrp. One level a
// process: a replay plays in a fresh game, so it is recorded in one too.
TEST(Playthrough, RecordTheReplays) {
  const char* folder = std::getenv("ZEZAD_RECORD_REPLAYS");
  const char* level = std::getenv("ZEZAD_RECORD_LEVEL");
  if (!folder || !level) GTEST_SKIP() << "set ZEZAD_RECORD_REPLAYS (a folder) and ZEZAD_RECORD_LEVEL";
  if (!DataBuilt()) GTEST_SKIP() << "level data not built";
  const std::filesystem::path out = std::filesystem::absolute(folder);
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  const int n = std::atoi(level);
  ASSERT_TRUE(n >= 0 && n <= 30) << level;
  Simulation sim;
  sim.RecordReplay();
  sim.Boot();
  if (!AssetsLoaded()) GTEST_SKIP() << "the asset loading is not there yet";
  const bool byKeyboard = std::getenv("ZEZAD_RECORD_KEYS") != nullptr;
  Bot bot(byKeyboard ? BotInput::Keyboard : BotInput::Mouse);
  sim.StartLevel(uint32_t(n), ChargesIn[n]);
  std::vector<LevelResult> results = PlayOn(sim, bot, uint32_t(n));
  ASSERT_FALSE(results.empty());
  ASSERT_TRUE(results[0].won) << "level " << n;
  char name[32];
  std::snprintf(name, sizeof name, byKeyboard ? "keys%02d.zrp" : "level%02d.zrp", n);
  ASSERT_TRUE(WriteReplayFile((out / name).string(), sim.Recording())) << name;
}

// By the arrows and Space alone, the bot wins each level whose keyboard
// replay is kept (tests/replays/keysNN.zrp), from start-up with the charges
// the chapter run carries into it.
TEST(Playthrough, TheKeyboardBotWinsTheLevelsOfItsReplays) {
  if (!DataBuilt()) GTEST_SKIP() << "level data not built";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  for (const uint32_t n : {0u, 1u, 11u, 12u, 21u, 22u}) {
    Simulation sim;
    sim.RecordReplay();
    sim.Boot();
    if (!AssetsLoaded()) GTEST_SKIP() << "the asset loading is not there yet";
    Bot bot(BotInput::Keyboard);
    sim.StartLevel(n, ChargesIn[n]);
    const std::vector<LevelResult> results = PlayOn(sim, bot, n);
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(results[0].won) << "level " << n;
    int keys = 0;
    for (const ReplayItem& item : sim.Recording().items) {
      EXPECT_TRUE(item.kind != ReplayKind::Pointer && item.kind != ReplayKind::MouseMove &&
                  item.kind != ReplayKind::LButtonDown && item.kind != ReplayKind::RButtonDown)
          << "level " << n << " was played with the mouse";
      if (item.kind == ReplayKind::KeyDown) ++keys;
    }
    EXPECT_GT(keys, 5) << "level " << n;
  }
}

// Standing still wins nothing: every level needs the player to act.
TEST(Playthrough, NoLevelIsWonByStandingStill) {
  if (!DataBuilt()) GTEST_SKIP() << "level data not built";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  Simulation sim;
  sim.Boot();
  if (!AssetsLoaded()) GTEST_SKIP() << "the asset loading is not there yet";
  for (uint32_t n = 0; n <= 30; ++n) {
    sim.StartLevel(n, 3);
    int foes = sim.State().foesLeft;
    sim.Step(900);
    SimulationState s = sim.State();
    EXPECT_EQ(s.levelNumber, n);
    EXPECT_EQ(s.foesLeft, foes) << "level " << n;
  }
}

// One level on its own, for work on that level: ZEZAD_PLAY_LEVEL=n [ZEZAD_PLAY_CHARGES=c].
TEST(Playthrough, OneLevel) {
  const char* level = std::getenv("ZEZAD_PLAY_LEVEL");
  if (!level) GTEST_SKIP() << "set ZEZAD_PLAY_LEVEL to play one level";
  if (!DataBuilt()) GTEST_SKIP() << "level data not built";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  const char* charges = std::getenv("ZEZAD_PLAY_CHARGES");
  Simulation sim;
  sim.Boot();
  if (!AssetsLoaded()) GTEST_SKIP() << "the asset loading is not there yet";
  Bot bot(std::getenv("ZEZAD_PLAY_KEYS") != nullptr ? BotInput::Keyboard : BotInput::Mouse);
  bot.trace = std::getenv("ZEZAD_PLAY_TRACE") != nullptr;
  uint32_t n = static_cast<uint32_t>(std::atoi(level));
  sim.StartLevel(n, charges ? std::atoi(charges) : 3);
  std::vector<LevelResult> results = PlayOn(sim, bot, n);
  PrintTable(results);
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results[0].won);
}

}  // namespace
