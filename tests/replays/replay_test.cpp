// The replay file's reading refuses what is not a whole replay, and the game
// refuses a replay that was altered after it was recorded.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/glview.h"
#include "app/recording.h"
#include "app/replay_run.h"
#include "core/assists.h"
#include "core/config.h"
#include "core/frame_clock.h"
#include "core/settings.h"
#include "game/assists.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/replay_check.h"
#include "game/replay_header.h"
#include "game/run_state.h"
#include "gfx/assists_layout.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "platform/replay_file.h"
#include "platform/replay_platform.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "testkit/simulation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zezad_verify.h"

namespace {

Replay Sample() {
  Replay replay;
  replay.playSeed = 0xdeadbeef;
  replay.width = 1024;
  replay.height = 768;
  replay.aspect = 1;
  replay.bindings = {{32, 6}, {37, 1}};
  replay.items = {{ReplayKind::InitDialog},      {ReplayKind::Show},
                  {ReplayKind::Tick, 123456789}, {ReplayKind::Pointer, -5, 700},
                  {ReplayKind::KeyDown, 32, 1},  {ReplayKind::StartLevel, 30, 9, 3},
                  {ReplayKind::Timer},           {ReplayKind::Tick, 33}};
  replay.checksum = 0x0123456789abcdefull;
  return replay;
}

// The sample with what the second version added.
Replay SampleOfALevelSet() {
  Replay replay = Sample();
  replay.levelSet = "crypt_2-b";
  replay.levelHashes = {{0, 0xfedcba9876543210ull}, {UINT32_MAX, 1}};
  replay.checkpoints = {ChecksumStart, 0, UINT64_MAX};
  return replay;
}

// The sample of a level set with what the third and fourth versions added.
Replay SampleOfATimedRun() {
  Replay replay = SampleOfALevelSet();
  replay.gameVersion = "1.4.0";
  replay.playerName = "Ира Н.";
  replay.assists = {2, 7};
  replay.timed = true;
  replay.times = {{1, 41270}, {UINT32_MAX, 0}};
  replay.startProgress = "1 3 0 9 9 0 0 0 \n";
  replay.startSetProgress = "1 0 0 0 0 0 0 ";
  replay.assistsUsed = {2, 4, 9};
  return replay;
}

// The whole run's checksum, from the file's last eight bytes.
uint64_t LastEightBytes(const std::string& bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value |= uint64_t(uint8_t(bytes[bytes.size() - 8 + i])) << (8 * i);
  return value;
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
  const Replay sample = SampleOfATimedRun();
  Replay back;
  std::string error;
  const std::string bytes = EncodeReplay(sample);
  EXPECT_EQ(bytes[4], 4);
  EXPECT_EQ(LastEightBytes(bytes), sample.checksum);
  ASSERT_TRUE(DecodeReplay(bytes, back, error)) << error;
  EXPECT_EQ(back.playSeed, sample.playSeed);
  EXPECT_EQ(back.width, 1024);
  EXPECT_EQ(back.height, 768);
  EXPECT_EQ(back.aspect, 1);
  ASSERT_EQ(back.bindings.size(), 2u);
  EXPECT_EQ(back.bindings[1].key, 37);
  ASSERT_EQ(back.items.size(), sample.items.size());
  for (size_t i = 0; i < back.items.size(); ++i) {
    EXPECT_EQ(back.items[i].kind, sample.items[i].kind) << i;
    EXPECT_EQ(back.items[i].a, sample.items[i].a) << i;
    EXPECT_EQ(back.items[i].b, sample.items[i].b) << i;
    EXPECT_EQ(back.items[i].c, sample.items[i].c) << i;
  }
  EXPECT_EQ(back.checksum, sample.checksum);
  EXPECT_EQ(back.levelSet, sample.levelSet);
  ASSERT_EQ(back.levelHashes.size(), 2u);
  EXPECT_EQ(back.levelHashes[0].hash, 0xfedcba9876543210ull);
  EXPECT_EQ(back.levelHashes[1].level, UINT32_MAX);
  EXPECT_EQ(back.levelHashes[1].hash, 1u);
  EXPECT_EQ(back.checkpoints, sample.checkpoints);
  EXPECT_EQ(back.gameVersion, sample.gameVersion);
  EXPECT_EQ(back.playerName, sample.playerName);
  EXPECT_EQ(back.assists, sample.assists);
  EXPECT_TRUE(back.timed);
  ASSERT_EQ(back.times.size(), 2u);
  EXPECT_EQ(back.times[0].ms, 41270u);
  EXPECT_EQ(back.times[1].level, UINT32_MAX);
  EXPECT_EQ(back.startProgress, sample.startProgress);
  EXPECT_EQ(back.startSetProgress, sample.startSetProgress);
  EXPECT_TRUE(back.assistsUsedNoted);
  EXPECT_EQ(back.assistsUsed, sample.assistsUsed);
}

// The sample as a file of an earlier version, written again, is: its assists
// used in play not noted.
Replay Unnoted(Replay replay) {
  replay.assistsUsedNoted = false;
  return replay;
}

// A file of the third version has no assists used in play: it reads without
// them, and is written again saying it does not know them.
TEST(ReplayFile, ReadsTheThirdVersion) {
  Replay sample = SampleOfATimedRun();
  sample.assistsUsed.clear();
  const std::string noted = EncodeReplay(sample);
  const std::string unnoted = EncodeReplay(Unnoted(sample));
  ASSERT_EQ(noted.size(), unnoted.size());
  const size_t at = size_t(std::mismatch(noted.begin(), noted.end(), unnoted.begin()).first - noted.begin());
  std::string third = noted;
  third[4] = 3;
  third.erase(at, 1);  // the empty list of assists used
  Replay back;
  std::string error;
  ASSERT_TRUE(DecodeReplay(third, back, error)) << error;
  EXPECT_FALSE(back.assistsUsedNoted);
  EXPECT_EQ(back.assists, sample.assists);
  EXPECT_EQ(back.startSetProgress, sample.startSetProgress);
  EXPECT_EQ(back.items.size(), sample.items.size());
  EXPECT_EQ(EncodeReplay(back), unnoted);
}

// A file of the first version (no level set, no level hashes, no
// checkpoints) reads as it did, and is written again as the fourth.
TEST(ReplayFile, ReadsTheFirstVersion) {
  std::string first = EncodeReplay(Sample());
  first[4] = 1;
  first.erase(first.size() - 9, 1);  // the empty list of checkpoints
  first.erase(19, 10);               // the empty level set, list of hashes and the run's section
  Replay back;
  std::string error;
  ASSERT_TRUE(DecodeReplay(first, back, error)) << error;
  EXPECT_EQ(back.playSeed, 0xdeadbeef);
  EXPECT_EQ(back.bindings.size(), 2u);
  ASSERT_EQ(back.items.size(), Sample().items.size());
  EXPECT_EQ(back.items[5].kind, ReplayKind::StartLevel);
  EXPECT_EQ(back.items[5].c, 3);
  EXPECT_EQ(back.checksum, Sample().checksum);
  EXPECT_TRUE(back.levelSet.empty());
  EXPECT_TRUE(back.levelHashes.empty());
  EXPECT_TRUE(back.checkpoints.empty());
  EXPECT_FALSE(back.assistsUsedNoted);
  EXPECT_EQ(EncodeReplay(back), EncodeReplay(Unnoted(Sample())));
}

// A file of the second version has no run section (no player, no clock, a
// fresh save) and reads with its level set and checkpoints.
TEST(ReplayFile, ReadsTheSecondVersion) {
  std::string second = EncodeReplay(SampleOfALevelSet());
  second[4] = 2;
  // The level set's section ends 52 bytes in; the empty run's eight follow.
  ASSERT_EQ(second.substr(52, 8), std::string(8, '\0'));
  second.erase(52, 8);
  Replay back;
  std::string error;
  ASSERT_TRUE(DecodeReplay(second, back, error)) << error;
  EXPECT_EQ(back.levelSet, "crypt_2-b");
  EXPECT_EQ(back.checkpoints, SampleOfALevelSet().checkpoints);
  EXPECT_FALSE(back.timed);
  EXPECT_TRUE(back.startProgress.empty());
  EXPECT_FALSE(back.assistsUsedNoted);
  EXPECT_EQ(EncodeReplay(back), EncodeReplay(Unnoted(SampleOfALevelSet())));
}

// The bytes with `count` of them from `at` on swapped for `with`.
std::string Spliced(const std::string& s, size_t at, size_t count, const std::string& with) {
  // `with` may be longer than what it replaces, which moves the later bytes along. `at + count`
  // must not pass the end of `s`, or substr throws.
  return s.substr(0, at) + with + s.substr(at + count);
}

// The sample of a level set with one thing altered.
std::string SampleWith(const std::function<void(Replay&)>& alter) {
  Replay replay = SampleOfALevelSet();
  alter(replay);
  return EncodeReplay(replay);
}

// Offsets in the sample's bytes: 14 holds the binding count, 24 the clock's
// flag, 28 the count of assists used, 29 the item count, 30 the first entry,
// 33 the clock reading of the third. In the
// sample of a level set: 19 the set's length, 29 the count of level hashes,
// 39 the second level's number, 33 bytes from the end the count of
// checkpoints.
TEST(ReplayFile, RefusesWhatIsNotAWholeReplay) {
  const std::string good = EncodeReplay(Sample());
  const std::string levels = EncodeReplay(SampleOfALevelSet());
  struct Case {
    const char* what;
    std::function<std::string(std::string)> spoil;
  } cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"another magic", [](std::string s) { return Spliced(s, 0, 1, "X"); }},
      {"another version", [](std::string s) { return Spliced(s, 4, 1, "\x09"); }},
      {"version 0", [](std::string s) { return Spliced(s, 4, 1, std::string(1, '\0')); }},
      {"version 5", [](std::string s) { return Spliced(s, 4, 1, "\x05"); }},
      {"cut short", [](std::string s) { return s.substr(0, s.size() - 3); }},
      {"bytes after the end", [](std::string s) { return s + "x"; }},
      {"too many bindings", [](std::string s) { return Spliced(s, 14, 1, "\xfe\x7f"); }},
      {"more items than bytes", [](std::string s) { return Spliced(s, 29, 1, "\xfe\xff\x7f"); }},
      {"an unknown entry", [](std::string s) { return Spliced(s, 30, 1, "\x63"); }},
      {"a number past 32 bits", [](std::string s) { return Spliced(s, 33, 4, "\xff\xff\xff\xff\xff\x7f"); }},
      {"a count of assists used below -1", [](std::string s) { return Spliced(s, 28, 1, "\x03"); }},
      {"33 assists used", [](std::string) { return SampleWith([](Replay& r) { r.assistsUsed.resize(33); }); }},
      {"a player's name of 33 bytes",
       [](std::string) { return SampleWith([](Replay& r) { r.playerName.assign(33, 'a'); }); }},
      {"a line break in the player's name",
       [](std::string) { return SampleWith([](Replay& r) { r.playerName = "Ira\nN"; }); }},
      {"a clock neither on nor off", [](std::string s) { return Spliced(s, 24, 1, "\x02"); }},
      {"257 level times", [](std::string) { return SampleWith([](Replay& r) { r.times.resize(257); }); }},
      {"a start's progress of 4097 bytes",
       [](std::string) { return SampleWith([](Replay& r) { r.startProgress.assign(4097, '1'); }); }},
      {"a level set of 41 letters",
       [](std::string) { return SampleWith([](Replay& r) { r.levelSet.assign(41, 'a'); }); }},
      {"a capital in the level set", [](std::string) { return SampleWith([](Replay& r) { r.levelSet = "Crypt"; }); }},
      {"a folder in the level set", [](std::string) { return SampleWith([](Replay& r) { r.levelSet = "../crypt"; }); }},
      {"a zero byte in the level set",
       [](std::string) { return SampleWith([](Replay& r) { r.levelSet = std::string("crypt\0", 6); }); }},
      {"257 level hashes", [](std::string) { return SampleWith([](Replay& r) { r.levelHashes.resize(257); }); }},
      {"more level hashes than bytes", [levels](std::string) { return Spliced(levels, 29, 1, "\x90\x03"); }},
      {"a level number past 32 bits", [levels](std::string) { return Spliced(levels, 39, 5, "\x80\x80\x80\x80\x20"); }},
      {"more checkpoints than bytes",
       [levels](std::string) { return Spliced(levels, levels.size() - 33, 1, "\xfe\x7f"); }},
      {"a level set's file cut short", [levels](std::string) { return levels.substr(0, levels.size() - 12); }},
  };
  ASSERT_EQ(good[14], 4);                    // two bindings, the sign folded in
  ASSERT_EQ(good[24], 0);                    // the clock off
  ASSERT_EQ(good[28], 0);                    // no assists used
  ASSERT_EQ(good[29], 16);                   // eight items
  ASSERT_EQ(levels[19], 18);                 // nine letters
  ASSERT_EQ(levels[29], 4);                  // two level hashes
  ASSERT_EQ(uint8_t(levels[39]), 0xfeu);     // the second level, 2^32 - 1, folded
  ASSERT_EQ(levels[levels.size() - 33], 6);  // three checkpoints
  for (const Case& c : cases) {
    Replay replay;
    std::string error;
    EXPECT_FALSE(DecodeReplay(c.spoil(good), replay, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// One level's replay verifies as it is, and fails once anything in it differs:
// a click elsewhere, a frame of another length, another checksum.
TEST(ReplayFile, AnAlteredReplayFailsVerification) {
  const std::filesystem::path source = std::filesystem::path(ZEZAD_SOURCE_DIR) / "tests/replays/level01.zrp";
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev1.it") ||
      !std::filesystem::exists(source)) {
    GTEST_SKIP() << "level data or the replay not there";
  }
  Replay replay;
  std::string error;
  ASSERT_TRUE(ReadReplayFile(source.string(), replay, error)) << error;
  TempWorkDir dir;
  // The game that Verify starts inherits this working directory.
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  const std::filesystem::path file = dir.path() / "altered.zrp";
  struct Case {
    const char* what;
    std::function<bool(Replay&)> alter;  // false when there was nothing to alter
  } cases[] = {
      {"unaltered", [](Replay&) { return true; }},
      {"a click elsewhere",
       [](Replay& r) {
         size_t clicks = 0;
         for (ReplayItem& item : r.items) {
           // The count goes up only for Pointer entries, as && skips the increment for the others.
           // With fewer than 20 of them the case returns false and the test stops.
           if (item.kind == ReplayKind::Pointer && ++clicks == 20) {
             item.a += 60;
             return true;
           }
         }
         return false;
       }},
      {"a longer frame in play",
       [](Replay& r) {
         for (size_t i = r.items.size() / 2; i < r.items.size(); ++i) {
           if (r.items[i].kind == ReplayKind::Tick) {
             r.items[i].a += 20;
             return true;
           }
         }
         return false;
       }},
      {"another checksum", [](Replay& r) { return ++r.checksum != 0; }},
  };
  for (const Case& c : cases) {
    // Copied anew for each case, so that alterations do not add up.
    Replay altered = replay;
    ASSERT_TRUE(c.alter(altered)) << c.what;
    ASSERT_TRUE(WriteReplayFile(file.string(), altered));
    // Only this row must exit with 0. It shows that the replay passes untouched, without which the
    // other rows could fail for an unrelated reason. The comparison relies on the row's exact
    // name.
    const bool unaltered = std::string(c.what) == "unaltered";
    EXPECT_EQ(Verify(file) == 0, unaltered) << c.what;
  }
}

// Frames run before the entry `at`: the window's showing, paints and timers.
uint64_t FramesBefore(const Replay& replay, size_t at) {
  return uint64_t(std::count_if(replay.items.begin(), replay.items.begin() + ptrdiff_t(at), [](const ReplayItem& item) {
    return item.kind == ReplayKind::Show || item.kind == ReplayKind::Paint || item.kind == ReplayKind::Timer;
  }));
}

bool HasLevelData() {
  return std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev1.it");
}

// A level start or a binding the game could never have recorded is refused
// before anything is played, as a damaged file is.
TEST(ReplayFile, OutOfRangeLevelStartsAndBindingsAreRefused) {
  const std::filesystem::path source = std::filesystem::path(ZEZAD_SOURCE_DIR) / "tests/replays/level01.zrp";
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  Replay replay;
  std::string error;
  ASSERT_TRUE(ReadReplayFile(source.string(), replay, error)) << error;
  const auto start = std::find_if(replay.items.begin(), replay.items.end(),
                                  [](const ReplayItem& item) { return item.kind == ReplayKind::StartLevel; });
  ASSERT_NE(start, replay.items.end());
  const size_t at = size_t(start - replay.items.begin());
  TempWorkDir dir;
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  const std::filesystem::path file = dir.path() / "altered.zrp";
  // clang-format off
  const struct {
    const char* what;
    std::function<void(Replay&)> alter;
  } cases[] = {
      {"charges far below 0", [at](Replay& r) { r.items[at].b = INT32_MIN; }},
      {"ten charges", [at](Replay& r) { r.items[at].b = 10; }},
      {"no courage", [at](Replay& r) { r.items[at].c = 0; }},
      {"courage 4", [at](Replay& r) { r.items[at].c = 4; }},
      {"binding 5", [](Replay& r) { r.bindings.push_back({uint8_t('Q'), 5}); }},
      {"binding 200", [](Replay& r) { r.bindings.push_back({uint8_t('Q'), 200}); }},
      {"a key without a name", [](Replay& r) { r.bindings.push_back({7, 1}); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    Replay altered = replay;
    c.alter(altered);
    ASSERT_TRUE(WriteReplayFile(file.string(), altered));
    EXPECT_EQ(Verify(file), 2) << c.what;
  }
}

// From a folder without the game's data a replay is not played: it says the
// data is missing, naming the file it looked for, with a status of its own.
TEST(ReplayFile, WithoutTheGamesDataAReplaySaysSo) {
  const std::filesystem::path source = std::filesystem::path(ZEZAD_SOURCE_DIR) / "tests/replays/level01.zrp";
  TempWorkDir dir;
  const std::filesystem::path errors = dir.path() / "errors.txt";
  EXPECT_EQ(Verify(source, errors.string()), MissingDataStatus);
  const std::string said = Contents(errors);
  EXPECT_NE(said.find("the game's data is missing from this folder (Data/Levels/builtin.set cannot be opened)"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("another state"), std::string::npos) << said;
  EXPECT_EQ(said.find('\\'), std::string::npos) << said;
}

// A replay, watched or verified, reads and writes neither the player's
// settings nor the save.
TEST(ReplayFile, AReplayLeavesThePlayersFilesAlone) {
  const std::filesystem::path source = std::filesystem::path(ZEZAD_SOURCE_DIR) / "tests/replays/level01.zrp";
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  const std::string settings =
      "[display]\naspect = integer\nfullscreen = off\n[keys]\nSpace = 0\nControl = 6\n"
      "[game]\nlanguage = en\n";
  std::ofstream(ConfigPath, std::ios::binary) << settings;
  EXPECT_EQ(Verify(source), 0);
  EXPECT_EQ(Contents(ConfigPath), settings);
  EXPECT_FALSE(std::filesystem::exists(SaveFileName));
}

// Recorded in the game itself up to a small limit: the recording ends at the
// last whole frame, says so, keeps a checkpoint for every 60 of its frames,
// and plays back as recorded.
TEST(ReplayFile, ARecordingAtItsLimitEndsWholeAndPlaysBack) {
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  const std::filesystem::path file = dir.path() / "full.zrp";
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  // The build folder's own files stay as they are.
  SaveFileInUse = ConfigFileInUse = false;
  constexpr size_t limit = 3000;
  {
    ScopedFakePlatform platform;
    DiscardingBackend discard;
    SetDrawBackend(&discard);
    GLview view;
    RecordingKeeper* keeper = nullptr;
    ReplayRecorder recorder(*platform, *platform, view, [&keeper] { keeper->AfterFrame(); });
    recorder.SetLimit(limit);
    RecordingKeeper keeping(file.string(), recorder, std::chrono::milliseconds(0));
    keeper = &keeping;
    recorder.Recording() = NewReplay(800, 600);
    SetPlatform(&recorder);
    testing::internal::CaptureStderr();
    recorder.OnInitDialog();
    recorder.OnShowWindow();
    for (int frame = 0; frame < 20000 && !recorder.Full(); ++frame) {
      platform->now += 33;
      recorder.OnTimer();
    }
    // The game goes on unrecorded.
    platform->now += 33;
    recorder.OnTimer();
    EXPECT_TRUE(keeping.WriteAtEnd());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is full"), std::string::npos) << said;
    ASSERT_TRUE(recorder.Full());
    SetPlatform(&*platform);
    view.Shutdown();
    SetDrawBackend(nullptr);
  }
  SaveFileInUse = ConfigFileInUse = true;
  Replay recorded;
  std::string error;
  ASSERT_TRUE(ReadReplayFile(file.string(), recorded, error)) << error;
  EXPECT_LE(recorded.items.size(), limit);
  EXPECT_GT(recorded.items.size(), limit / 2);
  EXPECT_EQ(recorded.checkpoints.size(), FramesBefore(recorded, recorded.items.size()) / ReplayCheckpointFrames);
  EXPECT_GT(recorded.checkpoints.size(), 10u);
  EXPECT_EQ(Verify(file), 0);
}

// Where a run parted from its recording, by what the recording kept and
// what the run reached.
TEST(ReplayCheckpoints, NameWhereTheRunParted) {
  Replay kept;
  kept.checksum = 0xabc;
  const Replay none = kept;
  kept.checkpoints = {1, 2, 3};
  const std::string otherEnd =
      "ends in another state than recorded (checksum 0000000000000abd, recorded 0000000000000abc)";
  // clang-format off
  const struct {
    const char* what;
    const Replay& recorded;
    std::vector<uint64_t> reached;
    uint64_t sum;
    std::string said;
  } cases[] = {
      {"no checkpoints, as recorded", none, {}, 0xabc, ""},
      {"no checkpoints, another end", none, {}, 0xabd, otherEnd},
      {"as recorded", kept, {1, 2, 3}, 0xabc, ""},
      {"the first differs", kept, {9, 9, 9}, 0xabd, otherEnd + ": the state differs from the recording by frame 60"},
      {"the third differs", kept, {1, 2, 9}, 0xabd,
       otherEnd + ": the state differs from the recording by frame 180 (it agreed at frame 120)"},
      {"after the last", kept, {1, 2, 3}, 0xabd,
       otherEnd + ": the state differs from the recording after frame 180, its last checkpoint"},
      {"on the way, ending as recorded", kept, {1, 9, 3}, 0xabc,
       "parts from the recording on its way: the state differs from the recording by frame 120 (it agreed at frame 60)"},
      {"fewer frames than checkpoints", kept, {1, 2}, 0xabc, "holds 3 checkpoints where the run reached 2"},
      {"more frames than checkpoints", kept, {1, 2, 3, 4}, 0xabc, "holds 3 checkpoints where the run reached 4"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(WhereRunParted(c.recorded, c.reached, c.sum), c.said) << c.what;
}

// A short run recorded through the simulation keeps a checkpoint for every
// 60 frames and verifies; with one key or one clock reading changed in the
// middle, the game names the checkpoint frames on either side of the change.
TEST(ReplayCheckpoints, AChangedRunIsPlacedBetweenTwoCheckpoints) {
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  Replay recorded;
  {
    Simulation sim;
    sim.RecordReplay();
    sim.Boot();
    sim.StartLevel(1, 3);
    // Level 1 leaves her room to walk all the way.
    sim.HoldKeys({vk::Right});
    sim.Step(60);
    sim.HoldKeys({vk::Left});
    sim.Step(90);
    sim.HoldKeys({vk::Right});
    sim.Step(60);
    sim.HoldKeys({});
    sim.Step(30);
    recorded = sim.Recording();
  }
  const uint64_t frames = FramesBefore(recorded, recorded.items.size());
  ASSERT_GT(frames, 300u);
  EXPECT_EQ(recorded.checkpoints.size(), frames / ReplayCheckpointFrames);
  const std::filesystem::path file = dir.path() / "short.zrp";
  ASSERT_TRUE(WriteReplayFile(file.string(), recorded));
  std::string said;
  EXPECT_EQ(VerifySaying(file, said), 0) << said;

  const auto left = std::find_if(recorded.items.begin(), recorded.items.end(), [](const ReplayItem& item) {
    return item.kind == ReplayKind::KeyDown && item.a == vk::Left;
  });
  ASSERT_NE(left, recorded.items.end());
  const size_t keyAt = size_t(left - recorded.items.begin());
  // Twenty frames on, she is walking left.
  size_t tickAt = keyAt;
  while (FramesBefore(recorded, tickAt) < FramesBefore(recorded, keyAt) + 20 ||
         recorded.items[tickAt].kind != ReplayKind::Tick)
    ++tickAt;
  const struct {
    const char* what;
    size_t at;
    std::function<void(ReplayItem&)> change;
    uint64_t firstFrame;  // the first frame that plays otherwise
  } cases[] = {
      // The key is read by the frame after it.
      {"up for left", keyAt, [](ReplayItem& item) { item.a = vk::Up; }, FramesBefore(recorded, keyAt) + 1},
      // The clock is read by the frame whose timer came before.
      {"a longer frame", tickAt, [](ReplayItem& item) { item.a += 20; }, FramesBefore(recorded, tickAt)},
  };
  for (const auto& c : cases) {
    Replay changed = recorded;
    c.change(changed.items[c.at]);
    ASSERT_TRUE(WriteReplayFile(file.string(), changed));
    EXPECT_EQ(VerifySaying(file, said), 1) << c.what;
    const size_t by = said.find("by frame ");
    const size_t since = said.find("(it agreed at frame ");
    ASSERT_TRUE(by != std::string::npos && since != std::string::npos) << c.what << ": " << said;
    const uint64_t differs = std::stoull(said.substr(by + 9));
    const uint64_t agreed = std::stoull(said.substr(since + 20));
    EXPECT_LT(agreed, c.firstFrame) << c.what << ": " << said;
    EXPECT_GE(differs, c.firstFrame) << c.what << ": " << said;
    EXPECT_EQ(differs, agreed + ReplayCheckpointFrames) << c.what;
  }
}

// A run of a player's set names the set and the hash of every level file it
// loaded: it plays back where the set is, and is refused, saying why, where a
// level of it has changed or the set is missing.
TEST(ReplayLevels, ARunOfAPlayersSetPlaysOnlyOnTheLevelsItWasRecordedOn) {
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  const std::filesystem::path data = std::filesystem::path(ZEZAD_BINARY_DIR) / "Data";
  std::filesystem::create_directory_symlink(data, "Data");
  std::filesystem::create_directories("Levels/mine");
  std::ofstream("Levels/mine/levels.set") << "set mine\ntitle ru Моё\ntitle en Mine\n"
                                             "chapter\ntitle ru Один\ntitle en One\nlevel yard.it\nlevel next.it\n";
  std::filesystem::copy_file(data / "Levels" / "lev2.it", "Levels/mine/yard.it");
  std::filesystem::copy_file(data / "Levels" / "lev3.it", "Levels/mine/next.it");
  std::string error;
  const LevelSet* set = FindLevelSet("mine", error);
  ASSERT_NE(set, nullptr) << error;
  Replay recorded;
  {
    Simulation sim;
    sim.RecordReplay();
    sim.Boot();
    sim.StartLevel(*set, 1, 3);
    sim.HoldKeys({vk::Up});
    sim.Step(40);
    recorded = sim.Recording();
  }
  EXPECT_EQ(recorded.levelSet, "mine");
  ASSERT_EQ(recorded.levelHashes.size(), 2u);  // the training loaded at the start, and the yard
  EXPECT_EQ(recorded.levelHashes[0].level, 0u);
  EXPECT_EQ(recorded.levelHashes[1].level, 1u);
  EXPECT_EQ(recorded.levelHashes[1].hash, LevelFileHash("Levels/mine/yard.it"));
  const std::filesystem::path file = dir.path() / "mine.zrp";
  ASSERT_TRUE(WriteReplayFile(file.string(), recorded));
  std::string said;
  EXPECT_EQ(VerifySaying(file, said), 0) << said;

  std::ofstream("Levels/mine/yard.it", std::ios::app) << " ";
  EXPECT_EQ(VerifySaying(file, said), 2);
  EXPECT_NE(said.find("the replay was recorded on another version of level 1 (Levels\\mine\\yard.it)"),
            std::string::npos)
      << said;

  std::filesystem::remove_all("Levels");
  EXPECT_EQ(VerifySaying(file, said), 2);
  EXPECT_NE(said.find("the replay's level set 'mine' is not here"), std::string::npos) << said;
}

// A recording made in the game over a save with progress (the training
// done, a continue point in chapter 1) starts its replay from that progress:
// "Game" opens the game menu, not the training, and the chapter continues at
// its level. A fresh save's recording still plays from the defaults.
TEST(ReplayProgress, ARecordingMadeWithProgressPlaysBackFromIt) {
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  const struct {
    const char* what;
    const char* save;  // game_save.sav's text; null for none
    uint32_t level;    // the level in play at the end
  } cases[] = {
      {"a save with progress", "1 1 0.6 1  2 0 0 0 5 4  0 0 0 0 0 0  0 0 0 0 0 0 ", 5},
      {"a fresh save", nullptr, 0},
  };
  for (const auto& c : cases) {
    ResetRunState();
    std::filesystem::remove(SaveFileName);
    if (c.save != nullptr) std::ofstream(SaveFileName) << c.save;
    const std::filesystem::path file = dir.path() / "progress.zrp";
    {
      ScopedFakePlatform platform;
      // The window is the recorded one, over a screen of its size.
      platform->screen = platform->size;
      DiscardingBackend discard;
      SetDrawBackend(&discard);
      GLview view;
      RecordingKeeper* keeper = nullptr;
      ReplayRecorder recorder(*platform, *platform, view, [&keeper] { keeper->AfterFrame(); });
      RecordingKeeper keeping(file.string(), recorder, std::chrono::milliseconds(0));
      keeper = &keeping;
      recorder.Recording() = NewReplay(800, 600);
      SetPlatform(&recorder);
      recorder.OnInitDialog();
      recorder.OnShowWindow();
      auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
          platform->now += 33;
          recorder.OnTimer();
        }
      };
      auto click = [&](const MenuPlace& shown) {
        platform->pointerX = int(PictureLeft + CentreX(shown) * ScaleX);
        platform->pointerY = int(PictureTop + CentreY(shown) * ScaleY);
        recorder.OnLButtonDown();
        recorder.OnLButtonUp();
        frames(40);
      };
      frames(300);
      click(MainGameItem);
      click(OnScreen(ChapterItems[0]));
      click(OnScreen(ContinueItem));
      frames(200);
      EXPECT_EQ(GameState, StatePlaying) << c.what;
      EXPECT_EQ(LevelNumber, c.level) << c.what;
      EXPECT_TRUE(keeping.WriteAtEnd());
      SetPlatform(&*platform);
      view.Shutdown();
      SetDrawBackend(nullptr);
    }
    Replay recorded;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(file.string(), recorded, error)) << error;
    EXPECT_EQ(recorded.startProgress.substr(0, 2), c.save != nullptr ? "1 " : "0 ") << c.what;
    std::string said;
    EXPECT_EQ(VerifySaying(file, said), 0) << c.what << ": " << said;
  }
}

}  // namespace

namespace {

// A run that throws with a controller's button bound on the keys page plays
// back as it was recorded: the header keeps the button's binding, and the
// button's presses come back as buttons.
TEST(ReplayControllers, ARunThrowingWithABoundButtonPlaysBack) {
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  Replay recorded;
  {
    Config.keys[vk::PadA] = BindNone;
    Config.keys[vk::PadY] = BindThrow;
    Simulation sim;
    sim.RecordReplay();
    sim.Boot();
    sim.StartLevel(1, 3);
    sim.PressButton(pad::Right);
    sim.Step(30);
    sim.ReleaseButton(pad::Right);
    sim.TapButton(pad::A);  // bound to nothing now
    sim.Step(20);
    sim.TapButton(pad::Y);
    sim.PressButton(pad::LeftShoulder);
    sim.Step(40);
    sim.ReleaseButton(pad::LeftShoulder);
    recorded = sim.Recording();
    Config = DefaultConfig();
  }
  const auto bindsY = [](const ReplayBinding& b) { return b.key == vk::PadY && b.binding == BindThrow; };
  EXPECT_TRUE(std::any_of(recorded.bindings.begin(), recorded.bindings.end(), bindsY));
  const std::filesystem::path file = dir.path() / "pad.zrp";
  ASSERT_TRUE(WriteReplayFile(file.string(), recorded));
  std::string said;
  EXPECT_EQ(VerifySaying(file, said), 0) << said;
}

}  // namespace

namespace {

// Practice turned on in the middle of a level, from the pause menu's
// options, is played back from the clicks that chose it and named by the
// header, which began with none: `--verify` prints it, and a header edited
// to hide it is refused. The level keeps no best time.
TEST(ReplayAssists, AnAssistTurnedOnInTheMiddleOfALevelIsNamed) {
  if (!HasLevelData()) GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  Replay recorded;
  {
    Config = DefaultConfig();
    SaveFileInUse = ConfigFileInUse = false;
    Simulation sim;
    sim.RecordReplay();
    sim.Boot();
    sim.StartLevel(1, 3);
    sim.HoldKeys({vk::Right});
    sim.Step(40);
    sim.HoldKeys({});
    auto click = [&sim](const MenuPlace& place) {
      sim.LeftClick(CentreX(place), CentreY(place));
      sim.Step(5);
    };
    sim.LeftClick(150, 10);  // the left heads-up panel
    sim.Step(5);
    ASSERT_EQ(GameState, StatePauseMenu);
    click(OnScreen(PauseOptionsItem));
    click(OnScreen(MoreOptionsItem));
    click(OnScreen(AssistsItem));
    ASSERT_EQ(CurrentOptionsPage(), OptionsPage::Assists);
    const MenuPlace practice = OnScreen(AssistRows[2]);
    sim.LeftClick(practice.left + 20, CentreY(practice));
    ASSERT_TRUE(Config.practice);
    for (int i = 0; i < 4 && GameState != StatePlaying; ++i) {
      sim.TapKey(vk::Escape);
      sim.Step(5);
    }
    ASSERT_EQ(GameState, StatePlaying);
    sim.HoldKeys({vk::Down});
    sim.Step(40);
    sim.HoldKeys({});
    sim.Step(5);
    EXPECT_NE(LevelAssists & PracticeTry, 0) << "the level keeps no best time";
    recorded = sim.Recording();
    Config = DefaultConfig();
    SaveFileInUse = ConfigFileInUse = true;
  }
  EXPECT_TRUE(recorded.assists.empty());
  EXPECT_EQ(recorded.assistsUsed, std::vector<uint8_t>{uint8_t(Assist::Practice)});
  const std::filesystem::path file = dir.path() / "practice.zrp";
  const struct {
    const char* what;
    std::vector<uint8_t> used;
    int status;
    const char* says;
  } cases[] = {
      {"as recorded", recorded.assistsUsed, 0, "assists used in play: practice\n"},
      {"practice hidden", {}, 1, "notes the assists used in play as none where the run used practice"},
      {"another assist named",
       {uint8_t(Assist::ExtraCourage), uint8_t(Assist::Practice)},
       1,
       "as extra courage, practice where the run used practice"},
  };
  for (const auto& c : cases) {
    Replay edited = recorded;
    edited.assistsUsed = c.used;
    ASSERT_TRUE(WriteReplayFile(file.string(), edited));
    std::string printed;
    EXPECT_EQ(VerifyPrinting(file, printed), c.status) << c.what << ": " << printed;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.what << ": " << printed;
  }
}

}  // namespace
