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
#include "core/config.h"
#include "game/replay_header.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "platform/replay_file.h"
#include "platform/replay_platform.h"
#include "save/progress.h"
#include "testkit/fake_platform.h"
#include "tests/support/temp_dir.h"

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

TEST(ReplayFile, ReadsBackWhatWasWritten) {
  const Replay sample = Sample();
  Replay back;
  std::string error;
  ASSERT_TRUE(DecodeReplay(EncodeReplay(sample), back, error)) << error;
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
}

// The bytes with `count` of them from `at` on swapped for `with`.
std::string Spliced(const std::string& s, size_t at, size_t count, const std::string& with) {
  return s.substr(0, at) + with + s.substr(at + count);
}

// Offsets in the sample's bytes: 14 holds the binding count, 19 the item
// count, 20 the first entry, 23 the clock reading of the third.
TEST(ReplayFile, RefusesWhatIsNotAWholeReplay) {
  const std::string good = EncodeReplay(Sample());
  struct Case {
    const char* what;
    std::function<std::string(std::string)> spoil;
  } cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"another magic", [](std::string s) { return Spliced(s, 0, 1, "X"); }},
      {"another version", [](std::string s) { return Spliced(s, 4, 1, "\x09"); }},
      {"cut short", [](std::string s) { return s.substr(0, s.size() - 3); }},
      {"bytes after the end", [](std::string s) { return s + "x"; }},
      {"too many bindings", [](std::string s) { return Spliced(s, 14, 1, "\xfe\x7f"); }},
      {"more items than bytes", [](std::string s) { return Spliced(s, 19, 1, "\xfe\xff\x7f"); }},
      {"an unknown entry", [](std::string s) { return Spliced(s, 20, 1, "\x63"); }},
      {"a number past 32 bits", [](std::string s) { return Spliced(s, 23, 4, "\xff\xff\xff\xff\xff\x7f"); }},
  };
  ASSERT_EQ(good[14], 4);   // two bindings, the sign folded in
  ASSERT_EQ(good[19], 16);  // eight items
  for (const Case& c : cases) {
    Replay replay;
    std::string error;
    EXPECT_FALSE(DecodeReplay(c.spoil(good), replay, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

int Verify(const std::filesystem::path& replay) {
  const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(ZEZAD_BINARY_DIR) + "/zezad' --replay '" +
                              replay.string() + "' --verify >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    Replay altered = replay;
    ASSERT_TRUE(c.alter(altered)) << c.what;
    ASSERT_TRUE(WriteReplayFile(file.string(), altered));
    const bool unaltered = std::string(c.what) == "unaltered";
    EXPECT_EQ(Verify(file) == 0, unaltered) << c.what;
  }
}

bool HasLevelData() {
  return std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev1.it");
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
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
// last whole frame, says so, and plays back as recorded.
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
  EXPECT_EQ(Verify(file), 0);
}

}  // namespace
