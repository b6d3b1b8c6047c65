// A replay copied as a text code reads back to the very bytes of its file,
// `--replay` plays a file holding one, and a damaged code is refused.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/replay_code.h"
#include "platform/replay_file.h"
#include "tests/support/frame_rates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zezad_verify.h"

namespace {

const std::filesystem::path Stored = std::filesystem::path(ZEZAD_SOURCE_DIR) / "tests" / "replays";

// The code's letters for bytes given as they are, without compressing.
std::string CodeOfPacked(const std::string& packed) {
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string code(ReplayCodePrefix);
  uint32_t bits = 0;
  int held = 0;
  for (char c : packed) {
    bits = (bits << 8) | uint8_t(c);
    for (held += 8; held >= 6; held -= 6) code.push_back(letters[(bits >> (held - 6)) & 63]);
  }
  if (held > 0) code.push_back(letters[(bits << (6 - held)) & 63]);
  return code;
}

// Every stored replay comes back whole from its code, which is far shorter:
// the length of a minute's run is printed.
TEST(ReplayCode, EveryStoredReplayComesBackFromItsCode) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Stored)) {
    if (entry.path().extension() != ".zrp") continue;
    ++files;
    const std::string bytes = Contents(entry.path());
    const std::string code = ReplayCode(bytes);
    ASSERT_TRUE(IsReplayCode(code));
    std::string back, error;
    ASSERT_TRUE(ReplayBytesOfCode("\n  " + code + "\r\n", bytes.size(), back, error)) << entry.path() << error;
    EXPECT_EQ(back, bytes) << entry.path();
    EXPECT_LT(code.size(), bytes.size() / 4) << entry.path();
    if (entry.path().filename() == "level08.zrp" || entry.path().filename() == "level20.zrp") {
      Replay replay;
      ASSERT_TRUE(DecodeReplay(bytes, replay, error)) << error;
      // The same play as displays of other rates and a real clock give it.
      const struct {
        int rate;
        uint32_t jitter;
      } shows[] = {{30, 0}, {60, 0}, {60, 1}, {144, 0}, {144, 1}};
      for (const auto& show : shows) {
        const Replay shown = show.rate == 30 ? replay : AtFrameRate(replay, show.rate, show.jitter);
        const std::string shownCode = ReplayCode(EncodeReplay(shown));
        double ms = 0;
        for (const ReplayItem& item : shown.items) ms += item.kind == ReplayKind::Tick ? item.a : 0;
        std::printf("%s at %d/s%s: %.1f s from start-up, a code of %zu letters: %.0f a minute\n",
                    entry.path().filename().c_str(), show.rate, show.jitter != 0 ? ", clock jitter" : "", ms / 1000,
                    shownCode.size(), double(shownCode.size()) * 60000 / ms);
      }
    }
  }
  EXPECT_GT(files, 30);
}

TEST(ReplayCode, ADamagedCodeIsRefused) {
  const std::string code = ReplayCode(Contents(Stored / "level01.zrp"));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"another prefix", "zrp2." + code.substr(5)},
      {"a letter outside the code's", code.substr(0, 40) + "*" + code.substr(41)},
      {"cut short", code.substr(0, code.size() - 20)},
      {"letters after the end", code + "AAAA"},
      {"a size past the limit", CodeOfPacked("\xff\xff\xff\xff\x0f")},
      {"a repeat from before the start", CodeOfPacked(std::string("\x0a\x00x\x85\x05", 5))},
      {"a repeat past the size", CodeOfPacked(std::string("\x04\x00x\x85\x01", 5))},
      {"a distance of 0", CodeOfPacked(std::string("\x0a\x00x\x85\x00", 5))},
  };
  for (const auto& c : cases) {
    std::string bytes, error;
    EXPECT_FALSE(ReplayBytesOfCode(c.text, 1u << 20, bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // What a well-made repeat gives, for the cases above to be near misses.
  std::string bytes, error;
  ASSERT_TRUE(ReplayBytesOfCode(CodeOfPacked(std::string("\x04\x00x\x80\x01", 5)), 16, bytes, error)) << error;
  EXPECT_EQ(bytes, "xxxx");
}

// `zezad --replay` takes a file holding the code as it takes the replay.
TEST(ReplayCode, AFileHoldingACodePlaysAsTheReplay) {
  if (!std::filesystem::exists(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data" / "Levels" / "lev2.it"))
    GTEST_SKIP() << "level data not there";
  TempWorkDir dir;
  std::filesystem::create_directory_symlink(std::filesystem::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  const std::filesystem::path file = dir.path() / "level01.txt";
  std::ofstream(file) << ReplayCode(Contents(Stored / "level01.zrp")) << "\n";
  Replay fromCode, fromFile;
  std::string error;
  ASSERT_TRUE(ReadReplayFile(file.string(), fromCode, error)) << error;
  ASSERT_TRUE(ReadReplayFile((Stored / "level01.zrp").string(), fromFile, error)) << error;
  EXPECT_EQ(EncodeReplay(fromCode), EncodeReplay(fromFile));
  std::string said;
  EXPECT_EQ(VerifySaying(file, said), 0) << said;
}

}  // namespace
