#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/settings.h"
#include "save/progress.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;

const std::string DefaultFile = "1 1 0.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

// Each test runs in a fresh empty working folder with every saved value at
// its default.
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    char name[] = "/tmp/zezad_save_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    fs::current_path(folder_);
    ResetValues();
  }

  static void ResetValues() {
    Settings.smoothGraphics = true;
    EffectsVolume = 1.0f;
    MusicVolume = 0.6f;
    TrainingDone = false;
    for (ChapterRecord& record : ChapterProgress) record = ChapterRecord{};
  }

  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  static void WriteFile(const std::string& text) {
    std::ofstream(SaveFileName, std::ios::binary) << text;
  }

  static std::string FileText() {
    std::ifstream in(SaveFileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static bool AllDefaults() {
    bool chaptersEmpty = true;
    for (const ChapterRecord& record : ChapterProgress) {
      chaptersEmpty = chaptersEmpty && record.bestMedal == 0 && record.lastMedal == 0 &&
                      record.lastCharges == 0 && record.bestCharges == 0 &&
                      record.continueCharges == 0 && record.continueCourage == 0 &&
                      record.continueLevel == 0;
    }
    return Settings.smoothGraphics && EffectsVolume == 1.0f && MusicVolume == 0.6f &&
           !TrainingDone && chaptersEmpty;
  }

  fs::path previous_;
  fs::path folder_;
};

TEST_F(SaveFile, FirstRunKeepsDefaultsAndWritesThem) {
  EXPECT_FALSE(ReadSaveFile());
  EXPECT_TRUE(AllDefaults());
  SaveProgress();
  EXPECT_EQ(FileText(), DefaultFile);
}

TEST_F(SaveFile, ValuesGoToTheirPlacesInFileOrder) {
  Settings.smoothGraphics = false;
  EffectsVolume = 0.25f;
  MusicVolume = 1.0f;
  TrainingDone = true;
  ChapterProgress[0] = {3, 2, 4, 8, 5, 2, 7};
  ChapterProgress[1] = {1, 1, 2, 2, 6, 1, 15};
  ChapterProgress[2] = {2, 0, 9, 9, 0, 3, 0};
  SaveProgress();
  // Per chapter: courage, best medal, best charges, last charges, level, charges.
  EXPECT_EQ(FileText(), "0 0.25 1 1 2 3 8 4 7 5 1 1 2 2 15 6 3 2 9 9 0 0 ");
}

TEST_F(SaveFile, FloatsKeepSixSignificantDigitsWithoutTrailingZeros) {
  const struct {
    float value;
    const char* written;
  } cases[] = {{1.0f, "1"},         {0.6f, "0.6"},           {0.4651163f, "0.465116"},
               {0.0f, "0"},         {-0.0f, "0"},            {0.5f, "0.5"},
               {0.123456789f, "0.123457"}, {0.999999f, "0.999999"}, {0.00001f, "1e-05"}};
  for (const auto& c : cases) {
    EffectsVolume = c.value;
    const std::string text = FormatSaveFile();
    EXPECT_EQ(text.substr(2, text.find(' ', 2) - 2), c.written) << c.value;
  }
}

TEST_F(SaveFile, RoundTripReproducesEverySavedValue) {
  Settings.smoothGraphics = false;
  EffectsVolume = 0.4651163f;
  MusicVolume = 0.0123456f;
  TrainingDone = true;
  ChapterProgress[0] = {3, 1, 0, 9, 9, 3, 10};
  ChapterProgress[1] = {2, 2, 5, 6, 4, 1, 11};
  ChapterProgress[2] = {1, 3, 1, 2, 0, 0, 0};
  SaveProgress();
  const ChapterRecord saved[ChapterCount] = {ChapterProgress[0], ChapterProgress[1],
                                             ChapterProgress[2]};
  ResetValues();
  ASSERT_TRUE(ReadSaveFile());
  EXPECT_FALSE(Settings.smoothGraphics);
  EXPECT_FLOAT_EQ(EffectsVolume, 0.465116f);
  EXPECT_FLOAT_EQ(MusicVolume, 0.0123456f);
  EXPECT_TRUE(TrainingDone);
  for (int i = 0; i < ChapterCount; ++i) {
    EXPECT_EQ(ChapterProgress[i].bestMedal, saved[i].bestMedal);
    EXPECT_EQ(ChapterProgress[i].lastMedal, 0) << "the latest medal is not saved";
    EXPECT_EQ(ChapterProgress[i].lastCharges, saved[i].lastCharges);
    EXPECT_EQ(ChapterProgress[i].bestCharges, saved[i].bestCharges);
    EXPECT_EQ(ChapterProgress[i].continueCharges, saved[i].continueCharges);
    EXPECT_EQ(ChapterProgress[i].continueCourage, saved[i].continueCourage);
    EXPECT_EQ(ChapterProgress[i].continueLevel, saved[i].continueLevel);
  }
  // Written again, the file is the same to the byte.
  const std::string first = FileText();
  SaveProgress();
  EXPECT_EQ(FileText(), first);
}

TEST_F(SaveFile, PartialFileSetsOnlyWhatItHolds) {
  WriteFile("0 0.5");
  ASSERT_TRUE(ReadSaveFile());
  EXPECT_FALSE(Settings.smoothGraphics);
  EXPECT_EQ(EffectsVolume, 0.5f);
  Settings.smoothGraphics = true;
  EffectsVolume = 1.0f;
  EXPECT_TRUE(AllDefaults());
}

// After reading, the file that would be written shows which values were taken.
TEST_F(SaveFile, FirstUnreadableValueStopsTheRead) {
  const struct {
    const char* file;
    const char* taken;
  } cases[] = {
      // A boolean other than 0 or 1 stops everything at the first value.
      {"2 0.5 0.3 1 1 1 1 1 1 1", DefaultFile.c_str()},
      {"", DefaultFile.c_str()},
      {"x 0 0.5", DefaultFile.c_str()},
      {"0 0.5 0.3 7 3", "0 0.5 0.3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 0.5 0.3 1 3 2 x 1", "0 0.5 0.3 1 3 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      // Integers must fit 32 bits.
      {"0 0.5 0.3 1 3 2 2147483648 4", "0 0.5 0.3 1 3 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 0.5 0.3 1 -2147483648 2 +4 4 5 6",
       "0 0.5 0.3 1 0 2 4 4 5 6 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 0.5 0.3 1 - 2", "0 0.5 0.3 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 0.5 0.3 1 +", "0 0.5 0.3 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      // Floats in ordinary decimal or exponent notation only.
      {"0 inf 0.3", "0 1 0.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 nan 0.3", "0 1 0.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 5e-1 .25 1", "0 0.5 0.25 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 +0.5 -.0 1", "0 0.5 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"0 . 0.3", "0 1 0.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
  };
  for (const auto& c : cases) {
    ResetValues();
    WriteFile(c.file);
    ASSERT_TRUE(ReadSaveFile());
    EXPECT_EQ(FormatSaveFile(), c.taken) << "file: " << c.file;
  }
}

TEST_F(SaveFile, AnyWhiteSpaceSeparatesValues) {
  Settings.smoothGraphics = false;
  EffectsVolume = 0.75f;
  TrainingDone = true;
  ChapterProgress[1] = {3, 0, 7, 8, 4, 2, 13};
  std::string text = FormatSaveFile();
  for (size_t i = 0, n = 0; i < text.size(); ++i) {
    if (text[i] == ' ') text[i] = "\n\t\r "[n++ % 4];
  }
  WriteFile("\r\n\t  " + text);
  const std::string written = FormatSaveFile();
  ResetValues();
  ASSERT_TRUE(ReadSaveFile());
  EXPECT_EQ(FormatSaveFile(), written);
}

TEST_F(SaveFile, OutOfRangeValuesAreClamped) {
  WriteFile("1 -0.5 1.7 1 "
            "12 5 -1 10 9 99 "      // chapter 1: level 9 is its own
            "-3 -1 3 4 9 2 "        // chapter 2: level 9 belongs to chapter 1
            "4 2 3 3 31 3 ");       // chapter 3: there is no level 31
  ASSERT_TRUE(ReadSaveFile());
  EXPECT_EQ(EffectsVolume, 0.0f);
  EXPECT_EQ(MusicVolume, 1.0f);
  EXPECT_EQ(ChapterProgress[0].continueCourage, 9);
  EXPECT_EQ(ChapterProgress[0].bestMedal, 3);
  EXPECT_EQ(ChapterProgress[0].bestCharges, 0);
  EXPECT_EQ(ChapterProgress[0].lastCharges, 9);
  EXPECT_EQ(ChapterProgress[0].continueLevel, 9);
  EXPECT_EQ(ChapterProgress[0].continueCharges, 9);
  EXPECT_EQ(ChapterProgress[1].continueCourage, 0);
  EXPECT_EQ(ChapterProgress[1].bestMedal, 0);
  EXPECT_EQ(ChapterProgress[1].continueLevel, 0);
  EXPECT_EQ(ChapterProgress[2].continueLevel, 0);
}

TEST_F(SaveFile, ContinueLevelMustBelongToItsChapter) {
  const struct {
    int chapter;
    int32_t level;
    int32_t kept;
  } cases[] = {{0, 1, 1},   {0, 10, 10}, {0, 11, 0}, {0, -1, 0}, {1, 10, 0},  {1, 11, 11},
               {1, 20, 20}, {1, 21, 0},  {2, 21, 21}, {2, 30, 30}, {2, 31, 0}, {2, 0, 0}};
  for (const auto& c : cases) {
    std::string text = "1 1 0.6 0 ";
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
      text += "0 0 0 0 " + std::to_string(chapter == c.chapter ? c.level : 0) + " 0 ";
    }
    WriteFile(text);
    ReadSaveFile();
    EXPECT_EQ(ChapterProgress[c.chapter].continueLevel, c.kept) << c.chapter << " " << c.level;
  }
}

TEST_F(SaveFile, UnwritableSaveIsSilentAndLeavesNoTemporaryBehind) {
  fs::create_directory(SaveFileName);
  TrainingDone = true;
  SaveProgress();
  EXPECT_TRUE(fs::is_directory(SaveFileName));
  EXPECT_TRUE(TrainingDone);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(SaveFile, ReadOnlyFolderKeepsTheOldSave) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  WriteFile(DefaultFile);
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  TrainingDone = true;
  SaveProgress();
  fs::permissions(".", fs::perms::owner_all);
  EXPECT_EQ(FileText(), DefaultFile);
}

// The new save is written beside the old one and renamed over it: when the
// new one cannot be written, the old one is left whole.
TEST_F(SaveFile, FailedWriteKeepsTheOldSave) {
  WriteFile(DefaultFile);
  fs::create_directory(std::string(SaveFileName) + ".tmp");
  TrainingDone = true;
  SaveProgress();
  EXPECT_EQ(FileText(), DefaultFile);
}

TEST_F(SaveFile, SavingReplacesTheWholeFile) {
  WriteFile(DefaultFile + "and a long tail of something else that was here before");
  SaveProgress();
  EXPECT_EQ(FileText(), DefaultFile);
}

}  // namespace
