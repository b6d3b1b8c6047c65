// The same play on displays of other rates. A level's replay (the bot's
// clicks, frames of 33 ms) is played again with each of its frames cut into
// as many shorter ones as a display of 30, 60, 75, 144 or 240 frames a second
// shows in that time; every click still comes at the same moment of game
// time. The game steps by the frame's own length, and the level's clock
// must give the same time at every rate within 1 %.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "app/glview.h"
#include "app/recording.h"
#include "core/assists.h"
#include "core/config.h"
#include "game/level_clock.h"
#include "game/level_start.h"
#include "game/replay_header.h"
#include "game/run_state.h"
#include "game/state_checksum.h"
#include "game/team_times.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "platform/replay_platform.h"
#include "save/best_times.h"
#include "save/progress.h"
#include "sound/sound.h"
#include "tests/support/frame_rates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zezad_verify.h"
#include "world/random.h"

namespace {

constexpr int FrameRates[] = {30, 60, 75, 144, 240};
constexpr int Levels[] = {1, 5, 12, 21};

// What a run of the replay reached, as a recorder notes it.
struct Reached {
  std::vector<ReplayLevelTime> times;
  std::vector<uint64_t> checkpoints;
  uint64_t sum = 0;
};

// Plays the replay in this process, unseen, with the clock's option as given.
// A fresh game, as in a process of its own, with the recorded settings.
void TakeRecordedSettings(const Replay& replay, bool timed) {
  ResetRunState();
  Config = GameConfig{};
  std::string error;
  EXPECT_TRUE(TakeAssists(replay.assists, Config, error)) << error;
  Config.aspect = AspectRule(replay.aspect);
  Config.keys.fill(0);
  for (const ReplayBinding& b : replay.bindings) Config.keys[b.key] = b.binding;
  Config.timed = timed;
  PlaySeed = replay.playSeed;
}

Reached PlayedHere(const Replay& replay, bool timed) {
  TakeRecordedSettings(replay, timed);
  SaveFileInUse = ConfigFileInUse = false;
  Reached reached;
  RunChecksum run;
  uint32_t seen = 0;
  ReplayHooks hooks;
  hooks.afterFrame = [&reached, &run, &seen] {
    NoteClearedTimes(seen, reached.times);
    if (FoldFrame(run)) reached.checkpoints.push_back(run.sum);
  };
  hooks.startLevel = [](int32_t level, int32_t charges, int32_t courage) {
    StartLevelWith(uint32_t(level), charges, courage);
  };
  DiscardingBackend discard;
  SetDrawBackend(&discard);
  ReplayPlatform platform(replay, hooks);
  SetPlatform(&platform);
  {
    GLview view;
    platform.RunDialog(view);
  }
  ReleaseSound();
  SetPlatform(nullptr);
  SetDrawBackend(nullptr);
  Config = GameConfig{};
  SaveFileInUse = ConfigFileInUse = true;
  reached.sum = run.sum;
  return reached;
}

// The time of the first level the replay clears, as the game counts it; 0
// when it clears none.
uint32_t FirstClearedTime(const Replay& replay, bool timed) {
  const Reached reached = PlayedHere(replay, timed);
  return reached.times.empty() ? 0 : reached.times[0].ms;
}

// The replay as a timed recording of it would be: its times, checkpoints and
// checksum those of its run, by the player named.
Replay Timed(Replay replay) {
  const Reached reached = PlayedHere(replay, true);
  replay.timed = true;
  replay.playerName = "Ira";
  replay.times = reached.times;
  replay.checkpoints = reached.checkpoints;
  replay.checksum = reached.sum;
  return replay;
}

Replay StoredReplay(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "tests/replays/level%02d.zrp", level);
  Replay recorded;
  std::string error;
  EXPECT_TRUE(ReadReplayFile((std::filesystem::path(ZEZAD_SOURCE_DIR) / name).string(), recorded, error)) << error;
  return recorded;
}

double Spread(const std::vector<uint32_t>& times) {
  const auto [low, high] = std::minmax_element(times.begin(), times.end());
  return *low == 0 ? 100.0 : 100.0 * double(*high - *low) / double(*low);
}

TEST(FrameRates, TheSamePlayTakesTheSameTimeAtEveryRate) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev21.it"))
    GTEST_SKIP() << "level data not there";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  // The clock is the same with the option on or off; shown, it changes nothing.
  for (const bool timed : {false, true}) {
    std::printf("\n %s\n level", timed ? "time option on" : "time option off");
    for (int rate : FrameRates) std::printf("  %6d/s", rate);
    std::printf("   spread\n");
    for (int level : Levels) {
      const Replay recorded = StoredReplay(level);
      std::vector<uint32_t> times;
      for (int rate : FrameRates) times.push_back(FirstClearedTime(AtFrameRate(recorded, rate), timed));
      std::printf(" %5d", level);
      for (uint32_t ms : times) std::printf("  %8s", ms == 0 ? "-" : FormatTime(ms).c_str());
      std::printf("  %6.2f %%\n", Spread(times));
      EXPECT_LE(Spread(times), 1.0) << "level " << level;
    }
  }
}

// A timed run verifies with its level and time named; one whose header notes
// another time, or whose frames were edited, is refused; one recorded with
// frames far shorter than any display's is flagged.
TEST(TimedRuns, VerifyingNamesTheTimeAndRefusesAnEditedRun) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev2.it"))
    GTEST_SKIP() << "level data not there";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  TempWorkDir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  const Replay run = Timed(StoredReplay(1));
  ASSERT_EQ(run.times.size(), 1u);
  ASSERT_EQ(run.times[0].level, 1u);
  const std::string time = FormatTime(run.times[0].ms);
  const std::filesystem::path file = dir.path() / "timed.zrp";
  const size_t tickInPlay = [&run] {
    for (size_t i = run.items.size() / 2; i < run.items.size(); ++i)
      if (run.items[i].kind == ReplayKind::Tick) return i;
    return size_t(0);
  }();
  ASSERT_NE(tickInPlay, 0u);
  const struct {
    const char* what;
    std::function<Replay()> make;
    int status;
    const char* says;
  } cases[] = {
      {"as recorded", [&run] { return run; }, 0, "verified"},
      {"another time in its header",
       [&run] {
         Replay edited = run;
         edited.times[0].ms -= 500;
         return edited;
       },
       1, "notes level 1 in"},
      {"one frame's length changed",
       [&run, tickInPlay] {
         Replay edited = run;
         edited.items[tickInPlay].a += 20;
         return edited;
       },
       1, "the state differs from the recording by frame"},
      {"recorded at 1000 frames a second", [&run] { return Timed(AtFrameRate(run, 1000)); }, 3,
       "were each shorter than 3 ms"},
      {"recorded at 240 frames a second", [&run] { return Timed(AtFrameRate(run, 240)); }, 0, "verified"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteReplayFile(file.string(), c.make()));
    std::string printed;
    EXPECT_EQ(VerifyPrinting(file, printed), c.status) << c.what << ": " << printed;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.what << ": " << printed;
    if (c.status == 0) {
      EXPECT_NE(printed.find("level 1 (the game's own levels): "), std::string::npos) << c.what << ": " << printed;
      EXPECT_NE(printed.find("player: Ira"), std::string::npos) << c.what << ": " << printed;
    }
  }
  std::string printed;
  ASSERT_TRUE(WriteReplayFile(file.string(), run));
  ASSERT_EQ(VerifyPrinting(file, printed), 0);
  EXPECT_NE(printed.find("level 1 (the game's own levels): " + time + "\n"), std::string::npos) << printed;
}

// A run recorded with assists notes them, plays with them and names them; the
// same input without them goes another way, and a number this game does not
// know refuses the file before anything is played.
TEST(AssistedRuns, ARunPlaysWithTheAssistsItNotes) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev2.it"))
    GTEST_SKIP() << "level data not there";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  TempWorkDir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  Replay run = StoredReplay(1);
  run.assists = {uint8_t(Assist::Speed75), uint8_t(Assist::Practice)};
  const Reached reached = PlayedHere(run, false);
  run.checkpoints = reached.checkpoints;
  run.checksum = reached.sum;
  const std::filesystem::path file = dir.path() / "assisted.zrp";
  const struct {
    const char* what;
    std::vector<uint8_t> assists;
    int status;
    const char* says;
  } cases[] = {
      {"as recorded", run.assists, 0, "assists: speed 75 %, practice\n"},
      {"without its assists", {}, 1, "the state differs from the recording by frame"},
      {"at another speed", {uint8_t(Assist::Speed60), uint8_t(Assist::Practice)}, 1, "the state differs"},
      {"with an unknown assist", {uint8_t(Assist::Practice), 77}, 2, "an assist this game does not know (77)"},
  };
  for (const auto& c : cases) {
    Replay edited = run;
    edited.assists = c.assists;
    ASSERT_TRUE(WriteReplayFile(file.string(), edited));
    std::string printed;
    EXPECT_EQ(VerifyPrinting(file, printed), c.status) << c.what << ": " << printed;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.what << ": " << printed;
  }
}

// A game played without --record, the clock on, keeps the run of a level
// cleared in a best time as a replay that verifies with that time; a slower
// clear keeps the best one.
TEST(TimedRuns, ABestRunIsKeptAsAReplay) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev2.it"))
    GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  const Replay played = StoredReplay(1);
  const std::string kept = BestRunFileName("builtin", 1);
  for (const int rate : {30, 60}) {
    const Replay input = AtFrameRate(played, rate);
    TakeRecordedSettings(input, true);
    ConfigFileInUse = false;
    // The player's own game plays the bot's input, written down as the game
    // writes down every run.
    ReplayHooks hooks;
    ReplayRecorder* recording = nullptr;
    hooks.startLevel = [&recording](int32_t level, int32_t charges, int32_t courage) {
      recording->Recording().items.push_back({ReplayKind::StartLevel, level, charges, courage});
      StartLevelWith(uint32_t(level), charges, courage);
    };
    DiscardingBackend discard;
    SetDrawBackend(&discard);
    ReplayPlatform platform(input, hooks);
    {
      GLview view;
      RecordingKeeper* keeper = nullptr;
      ReplayRecorder recorder(platform, platform, view, [&keeper] { keeper->AfterFrame(); });
      recording = &recorder;
      RecordingKeeper keeping("", recorder);
      keeper = &keeping;
      recorder.Recording() = NewReplay(input.width, input.height);
      SetPlatform(&recorder);
      platform.RunDialog(recorder);
    }
    ReleaseSound();
    SetPlatform(nullptr);
    SetDrawBackend(nullptr);
    Config = GameConfig{};
    ConfigFileInUse = true;
    if (rate == 30) {
      ASSERT_TRUE(std::filesystem::exists(kept));
      std::filesystem::copy_file(kept, "first.zrp");
    }
  }
  const BestTime* best = FindBestTime("builtin", -1, 1);
  ASSERT_NE(best, nullptr);
  std::printf("level 1: best %s\n", FormatTime(best->ms).c_str());
  std::string printed;
  EXPECT_EQ(VerifyPrinting(kept, printed), 0) << printed;
  EXPECT_NE(printed.find("level 1 (the game's own levels): " + FormatTime(best->ms) + "\n"), std::string::npos)
      << printed;
  // The run at 60 frames a second was 0.04 s faster: it is the one kept.
  EXPECT_NE(Contents(kept), Contents("first.zrp"));
}

}  // namespace

// The team's times the times screen shows beside the player's are those of
// the bot's stored runs, as the game counts them. With ZEZAD_WRITE_TEAM_TIMES
// set the file is written from the runs instead (after the runs were
// recorded again).
TEST(TeamTimes, AreTheStoredBotRunsTimes) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev30.it"))
    GTEST_SKIP() << "level data not there";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  std::vector<TeamTime> reached;
  for (uint32_t level = 1; level <= 30; ++level) {
    const uint32_t ms = FirstClearedTime(StoredReplay(int(level)), false);
    ASSERT_NE(ms, 0u) << "level " << level;
    reached.push_back({level, ms});
  }
  const std::filesystem::path file = std::filesystem::path(ZEZAD_SOURCE_DIR) / "data" / "levels" / TeamTimesFileName;
  if (std::getenv("ZEZAD_WRITE_TEAM_TIMES") != nullptr) {
    std::ofstream out(file);
    out << "; The team's times to beat: the playthrough bot's runs of tests/replays/levelNN.zrp,\n"
           "; written by TeamTimes.AreTheStoredBotRunsTimes (tests/replays/README.md).\n"
           "; <level> <milliseconds of game time>\n";
    for (const TeamTime& time : reached) out << time.level << ' ' << time.ms << '\n';
  }
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(ParseTeamTimes(text), reached) << "write the file again: ZEZAD_WRITE_TEAM_TIMES=1";
}
