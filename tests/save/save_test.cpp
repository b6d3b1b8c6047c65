#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../support/ordinary_user.h"
#include "core/settings.h"
#include "save/progress.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;

const std::string DefaultFile = "1 1 0.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

// Each test runs in a fresh empty working folder, home/ in a folder of its
// own, with every saved value at its default. The ordinary user owns home/.
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    char name[] = "/tmp/zezad_save_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(folder_ / "home");
    GiveToOrdinaryUser(folder_ / "home");
    fs::current_path(folder_ / "home");
    ResetValues();
    ReadSaveFile();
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
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_directory() && !entry.is_symlink()) fs::permissions(entry, fs::perms::owner_all);
    }
    fs::remove_all(folder_);
  }

  // Runs the body as the ordinary user; what it writes on standard error is
  // kept in ErrorText().
  int AsOrdinaryUser(const std::function<int()>& body) { return RunAsOrdinaryUser(body, folder_ / "stderr"); }

  std::string ErrorText() const {
    std::ifstream in(folder_ / "stderr", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The names in a folder, sorted.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  static fs::perms Mode(const fs::path& path) { return fs::symlink_status(path).permissions() & fs::perms::mask; }

  static void WriteFile(const std::string& text) { std::ofstream(SaveFileName, std::ios::binary) << text; }

  static std::string FileText(const fs::path& path = SaveFileName) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static bool AllDefaults() {
    bool chaptersEmpty = true;
    for (const ChapterRecord& record : ChapterProgress) {
      chaptersEmpty = chaptersEmpty && record.bestMedal == 0 && record.lastMedal == 0 && record.lastCharges == 0 &&
                      record.bestCharges == 0 && record.continueCharges == 0 && record.continueCourage == 0 &&
                      record.continueLevel == 0;
    }
    return Settings.smoothGraphics && EffectsVolume == 1.0f && MusicVolume == 0.6f && !TrainingDone && chaptersEmpty;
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

// A kill during the last write left its temporary; this start removes it.
TEST_F(SaveFile, ALeftoverTemporaryIsRemovedAtStart) {
  { std::ofstream(std::string(SaveFileName) + ".tmpK1lled") << "half"; }
  EXPECT_FALSE(ReadSaveFile());
  EXPECT_FALSE(fs::exists(std::string(SaveFileName) + ".tmpK1lled"));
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
  } cases[] = {{1.0f, "1"},        {0.6f, "0.6"}, {0.4651163f, "0.465116"},   {0.0f, "0"},
               {-0.0f, "0"},       {0.5f, "0.5"}, {0.123456789f, "0.123457"}, {0.999999f, "0.999999"},
               {0.00001f, "1e-05"}};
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
  const ChapterRecord saved[ChapterCount] = {ChapterProgress[0], ChapterProgress[1], ChapterProgress[2]};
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
      {"0 0.5 0.3 1 -2147483648 2 +4 4 5 6", "0 0.5 0.3 1 0 2 4 4 5 6 0 0 0 0 0 0 0 0 0 0 0 0 "},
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
  WriteFile(
      "1 -0.5 1.7 1 "
      "12 5 -1 10 9 99 "  // chapter 1: level 9 is its own
      "-3 -1 3 4 9 2 "    // chapter 2: level 9 belongs to chapter 1
      "4 2 3 3 31 3 ");   // chapter 3: there is no level 31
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
  } cases[] = {{0, 1, 1},   {0, 10, 10}, {0, 11, 0},  {0, -1, 0},  {1, 10, 0}, {1, 11, 11},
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

// One run of the game as the ordinary user: read the save at start, change
// the progress, save at exit. Returns 0 when the read went as `expectRead` says.
int OneRun(bool expectRead) {
  const bool read = ReadSaveFile();
  TrainingDone = true;
  ChapterProgress[0].bestMedal = 2;
  SaveProgress();
  return read == expectRead ? 0 : 1;
}

// What a run that reads `old` and then saves writes.
std::string SavedAfterReading(const std::string& old) {
  ParseSaveFile(old);
  TrainingDone = true;
  ChapterProgress[0].bestMedal = 2;
  return FormatSaveFile();
}

const std::string OldSave = "0 0.5 0.3 0 3 1 4 4 5 2 0 0 0 0 0 0 0 0 0 0 0 0 ";

TEST_F(SaveFile, UnreadableSaveIsReportedOnceAndNeverReplaced) {
  struct Case {
    bool otherOwner;  // a save another user left, such as a run under sudo
    fs::perms mode;
  };
  for (const Case c :
       {Case{false, fs::perms::owner_write}, Case{true, fs::perms::owner_read | fs::perms::owner_write}}) {
    if (c.otherOwner && !TestsRunAsRoot()) continue;
    SCOPED_TRACE(c.otherOwner ? "another owner's save" : "a save without read rights");
    WriteFile(OldSave);
    if (!c.otherOwner) GiveToOrdinaryUser(SaveFileName);
    fs::permissions(SaveFileName, c.mode);
    EXPECT_EQ(AsOrdinaryUser([] {
                const int read = OneRun(false);
                return read == 0 && FormatSaveFile() == SavedAfterReading(DefaultFile) ? 0 : 1;
              }),
              0)
        << "the run goes on with the defaults";
    EXPECT_EQ(Mode(SaveFileName), c.mode);
    fs::permissions(SaveFileName, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileText(), OldSave);
    EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
    const std::string error = ErrorText();
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find(SaveFileName), std::string::npos) << error;
    fs::remove(SaveFileName);
  }
}

// A save the user may not write stays as it is, in a folder the user may
// write or not.
TEST_F(SaveFile, ReadOnlySaveIsLeftAsItIs) {
  WriteFile(OldSave);
  GiveToOrdinaryUser(SaveFileName);
  fs::permissions(SaveFileName, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(AsOrdinaryUser([] { return OneRun(true); }), 0);
  EXPECT_EQ(FileText(), OldSave);
  EXPECT_EQ(Mode(SaveFileName), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
  EXPECT_EQ(ErrorText(), "");
}

TEST_F(SaveFile, ReadOnlyFolderKeepsTheOldSave) {
  WriteFile(OldSave);
  GiveToOrdinaryUser(SaveFileName);
  fs::permissions(SaveFileName, fs::perms::owner_read);
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(AsOrdinaryUser([] { return OneRun(true); }), 0);
  fs::permissions(".", fs::perms::owner_all);
  EXPECT_EQ(FileText(), OldSave);
  EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
}

// The folder lets no temporary file be made: the save is written in place,
// whole, with what it held before cut away.
TEST_F(SaveFile, WritableSaveInAReadOnlyFolderIsWrittenInPlace) {
  WriteFile(OldSave + "and a tail of something that was here before");
  GiveToOrdinaryUser(SaveFileName);
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(SaveFileName, mode);
  struct stat before {};
  ASSERT_EQ(stat(SaveFileName, &before), 0);
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(AsOrdinaryUser([] { return OneRun(true); }), 0);
  fs::permissions(".", fs::perms::owner_all);
  EXPECT_EQ(FileText(), SavedAfterReading(OldSave));
  struct stat after {};
  ASSERT_EQ(stat(SaveFileName, &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Mode(SaveFileName), mode);
  EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
}

// Replacing a save that another user owns but lets this one write would hand
// it to this user: it is written in place and keeps its owner and rights.
TEST_F(SaveFile, SaveOfAnotherOwnerKeepsItsOwner) {
  if (!TestsRunAsRoot()) GTEST_SKIP() << "only root can make a file of another owner";
  WriteFile(OldSave);
  const auto mode = fs::perms(0666);
  fs::permissions(SaveFileName, mode);
  EXPECT_EQ(AsOrdinaryUser([] { return OneRun(true); }), 0);
  EXPECT_EQ(FileText(), SavedAfterReading(OldSave));
  struct stat after {};
  ASSERT_EQ(stat(SaveFileName, &after), 0);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(Mode(SaveFileName), mode);
  EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
}

// The link stays a link and its target takes the new save, through a
// temporary in the target's folder, or in place when that folder is read-only.
TEST_F(SaveFile, SymlinkedSaveIsWrittenThroughToItsTarget) {
  const fs::path store = folder_ / "store";
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  for (const bool storeWritable : {true, false}) {
    SCOPED_TRACE(storeWritable ? "target's folder writable" : "target's folder read-only");
    fs::create_directory(store);
    GiveToOrdinaryUser(store);
    WriteFile(OldSave);
    fs::rename(SaveFileName, store / "real.sav");
    GiveToOrdinaryUser(store / "real.sav");
    fs::permissions(store / "real.sav", mode);
    fs::create_symlink("../store/real.sav", SaveFileName);
    GiveToOrdinaryUser(SaveFileName);
    if (!storeWritable) fs::permissions(store, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(AsOrdinaryUser([] { return OneRun(true); }), 0);
    fs::permissions(store, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(SaveFileName));
    EXPECT_EQ(FileText(store / "real.sav"), SavedAfterReading(OldSave));
    EXPECT_EQ(Mode(store / "real.sav"), mode);
    EXPECT_EQ(Names(store), std::vector<std::string>{"real.sav"});
    EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
    fs::remove_all(store);
    fs::remove(SaveFileName);
    ResetValues();
  }
}

// The new save is written beside the old one and renamed over it: when the
// new one cannot be written (here a file size limit stands for a full disk),
// the old one is left whole.
TEST_F(SaveFile, FailedWriteKeepsTheOldSave) {
  WriteFile(OldSave);
  GiveToOrdinaryUser(SaveFileName);
  EXPECT_EQ(AsOrdinaryUser([] {
              signal(SIGXFSZ, SIG_IGN);
              const rlimit tiny{4, 4};
              if (setrlimit(RLIMIT_FSIZE, &tiny) != 0) return 2;
              return OneRun(true);
            }),
            0);
  EXPECT_EQ(FileText(), OldSave);
  EXPECT_EQ(Names("."), std::vector<std::string>{SaveFileName});
}

// Two copies of the game saving in one folder: a reader sees one whole save
// or the other, never an empty or mixed one; neither touches a temporary file
// of a third one, and none is left behind.
TEST_F(SaveFile, TwoGamesInOneFolderNeverLeaveTheSaveEmptyOrMixed) {
  const std::string third = std::string(SaveFileName) + ".tmp";
  std::ofstream(third) << "1 1 0.6";
  const std::string first = FormatSaveFile();
  TrainingDone = true;
  ChapterProgress[2] = {3, 0, 9, 9, 5, 3, 27};
  const std::string second = FormatSaveFile();
  WriteFile(first);
  for (const std::string* text : {&first, &second}) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ParseSaveFile(*text);
      for (int n = 0; n < 300; ++n) SaveProgress();
      _exit(0);
    }
  }
  int running = 2;
  int reads = 0;
  int bad = 0;
  while (running > 0) {
    const std::string text = FileText();
    ++reads;
    if (text != first && text != second) ++bad;
    int status = 0;
    if (waitpid(-1, &status, WNOHANG) > 0) --running;
  }
  EXPECT_EQ(bad, 0) << "of " << reads << " reads";
  EXPECT_EQ(FileText(third), "1 1 0.6");
  EXPECT_EQ(Names("."), (std::vector<std::string>{SaveFileName, third}));
}

// The game's 22 values need a few hundred bytes; the reading stops after a
// few kilobytes, so a longer file is read as far as that and an endless one
// neither hangs nor exhausts the memory.
TEST_F(SaveFile, ReadingStopsAfterAFewKilobytes) {
  WriteFile(std::string(8192, ' ') + OldSave);
  EXPECT_TRUE(ReadSaveFile());
  EXPECT_TRUE(AllDefaults());
  fs::remove(SaveFileName);
  fs::create_symlink("/dev/zero", SaveFileName);
  EXPECT_EQ(AsOrdinaryUser([] {
              const bool read = ReadSaveFile() && AllDefaults();
              SaveProgress();
              return read ? 0 : 1;
            }),
            0);
  EXPECT_TRUE(fs::is_symlink(SaveFileName));
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

TEST_F(SaveFile, SavingReplacesTheWholeFile) {
  WriteFile(DefaultFile + "and a long tail of something else that was here before");
  SaveProgress();
  EXPECT_EQ(FileText(), DefaultFile);
}

}  // namespace
