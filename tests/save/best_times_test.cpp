// Best times live in best_times.sav: kept through a restart, read past
// damaged lines, and never read or written while a replay plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/temp_dir.h"
#include "save/best_times.h"
#include "save/progress.h"
#include "save/run_state.h"

namespace {

// Runs finds and keeps of best times, then compares the file's exact text, so both what is
// remembered and what is written are checked. ResetSaveRunState stands for a new start of the
// game: a time found after it must come from the file. SaveFileInUse is a global that a replay
// turns off, so TearDown sets it again for the next test.
std::string FileText() {
  std::ifstream in(BestTimesFileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BestTimes : public ::testing::Test {
 protected:
  void SetUp() override { ResetSaveRunState(); }
  void TearDown() override {
    SaveFileInUse = true;
    ResetSaveRunState();
  }
  TempWorkDir dir;
};

TEST_F(BestTimes, ABestIsKeptThroughARestartAndOnlyABetterTimeReplacesIt) {
  EXPECT_EQ(FindBestTime("builtin", -1, 3), nullptr);
  EXPECT_TRUE(KeepBestTime({"builtin", -1, 3, 41270, "2027-01-04"}));
  // A second value of -1 makes a record for a level, written as its number, 3; otherwise it is a
  // chapter counted from zero, so 0 is written c1.
  EXPECT_TRUE(KeepBestTime({"builtin", 0, 0, 352100, "2027-01-04"}));
  EXPECT_TRUE(KeepBestTime({"crypt", -1, 3, 9000, "2027-01-04"}));
  // A tie is no improvement: 41270 against 41270 is refused.
  EXPECT_FALSE(KeepBestTime({"builtin", -1, 3, 41270, "2027-01-05"}));
  EXPECT_TRUE(KeepBestTime({"builtin", -1, 3, 40000, "2027-01-06"}));

  ResetSaveRunState();  // the game starts again
  const BestTime* level = FindBestTime("builtin", -1, 3);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->ms, 40000u);
  EXPECT_EQ(level->date, "2027-01-06");
  ASSERT_NE(FindBestTime("builtin", 0, 0), nullptr);
  EXPECT_EQ(FindBestTime("builtin", 0, 0)->ms, 352100u);
  EXPECT_EQ(FindBestTime("crypt", -1, 3)->ms, 9000u);
  EXPECT_EQ(FindBestTime("builtin", 1, 0), nullptr);
  EXPECT_EQ(FileText(), "builtin 3 40000 2027-01-06\nbuiltin c1 352100 2027-01-04\ncrypt 3 9000 2027-01-04\n");
}

// Each damaged line is left out and the rest are read; the next best written
// keeps them.
TEST_F(BestTimes, ADamagedFileKeepsTheLinesThatCanBeRead) {
  const std::string damaged[] = {
      "builtin 3 abc 2027-01-01",    "Builtin 4 100 2027-01-01",         "builtin c0 100 2027-01-01",
      "builtin c10 100 2027-01-01",  "builtin 5 100 2027-1-01",          "builtin 6 100 2027-01-01 more",
      "builtin 7 -5 2027-01-01",     "builtin 8 99999999999 2027-01-01", "../x 9 100 2027-01-01",
      std::string(300, 'z').c_str(),
  };
  std::string text = "builtin 2 5000 2027-01-02\n";
  for (const std::string& line : damaged) text += line + "\n";
  using namespace std::string_literals;
  // The s suffix keeps the full length; without it the string would end at the leading null byte.
  text += "\0\xff\n  \nbuiltin 2 4000 2027-01-03\n"s;
  std::ofstream(BestTimesFileName, std::ios::binary) << text;
  int bad = 0;
  const std::vector<BestTime> read = ParseBestTimes(text, bad);
  // Ten damaged lines and the one of a null and 0xff make 11; the line of spaces is not counted.
  EXPECT_EQ(bad, int(std::size(damaged)) + 1);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].ms, 4000u) << "of two lines for a level, the better";

  // The damage is reported during the first find after the reset, so capturing starts before it.
  testing::internal::CaptureStderr();
  ASSERT_NE(FindBestTime("builtin", -1, 2), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be read"), std::string::npos);
  EXPECT_TRUE(KeepBestTime({"builtin", -1, 9, 7000, "2027-01-04"}));
  EXPECT_EQ(FileText(), "builtin 2 4000 2027-01-03\nbuiltin 9 7000 2027-01-04\n");
}

TEST_F(BestTimes, AReplayNeitherReadsNorWritesThem) {
  std::ofstream(BestTimesFileName) << "builtin 2 5000 2027-01-02\n";
  SaveFileInUse = false;
  EXPECT_EQ(FindBestTime("builtin", -1, 2), nullptr);
  // 100 would beat the 5000 on file, so the unchanged text shows that the write was held back, not
  // that the time was too slow.
  KeepBestTime({"builtin", -1, 2, 100, "2027-01-04"});
  EXPECT_EQ(FileText(), "builtin 2 5000 2027-01-02\n");
}

}  // namespace
