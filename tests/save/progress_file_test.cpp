// The progress carried as one file: what goes out comes back whole on another
// machine, and a damaged file is refused whole, leaving every file and value
// as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "../support/temp_dir.h"
#include "core/settings.h"
#include "save/best_times.h"
#include "save/progress.h"
#include "save/progress_file.h"
#include "save/run_state.h"
#include "save/set_progress.h"

namespace {

namespace fs = std::filesystem;

// Exports progress as text, imports it into another folder or over existing files, and compares
// the outcome with a snapshot. Folder takes that snapshot of names and contents, so a changed,
// added or missing file shows up. MakeProgress fills both the globals and the files, and
// StartAgain puts the globals back to their defaults, so values seen after an import must have
// come from it.
std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the working folder and its text.
std::map<std::string, std::string> Folder() {
  // Keyed by name, because a directory is listed in no fixed order and two snapshots must compare
  // equal.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    files[entry.path().filename().string()] = Text(entry.path());
  return files;
}

class ProgressFile : public ::testing::Test {
 protected:
  void SetUp() override { StartAgain(); }
  void TearDown() override { StartAgain(); }
  // Also called inside a test, to play the part of another machine whose memory holds nothing of
  // the first.
  static void StartAgain() {
    ResetSaveRunState();
    Settings.smoothGraphics = 1;
    EffectsVolume = 1;
    MusicVolume = 0.6f;
  }
  // Progress in the game's own set, a player's set and a best time.
  static void MakeProgress() {
    TrainingDone = true;
    Settings.smoothGraphics = 0;
    EffectsVolume = 0.5f;
    ChapterProgress[0] = {.bestMedal = 2, .lastCharges = 4, .bestCharges = 5, .continueLevel = 0};
    // Level 14 lies within the second chapter's 11 to 20; a continue level of another chapter
    // would be read back as 0.
    ChapterProgress[1] = {.continueCharges = 3, .continueCourage = 2, .continueLevel = 14};
    SaveProgress();
    // The chapter count comes first, then six values for each chapter: 2 and 12 more.
    std::ofstream("progress-lantern-walk.sav") << "2 3 1 4 4 2 1 0 0 0 0 0 0 ";
    KeepBestTime({"builtin", -1, 3, 41270, "2027-01-04"});
  }
  TempWorkDir dir;
};

TEST_F(ProgressFile, WhatGoesOutComesBackWholeOnAnotherMachine) {
  MakeProgress();
  // No file exists for crypt, so the comparison of folders also shows that naming such a set
  // creates none.
  const std::string exported = FormatProgressFile({"lantern-walk", "crypt"});
  // Taken before the working folder changes, since Folder reads whichever folder is current.
  const auto files = Folder();
  {
    TempWorkDir other;
    StartAgain();
    std::ofstream(SaveFileName) << "1 1 0.6 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    ASSERT_EQ(ImportProgressFile(exported), ProgressImport::Done) << exported;
    EXPECT_EQ(Folder(), files);
    EXPECT_TRUE(TrainingDone);
    EXPECT_EQ(Settings.smoothGraphics, 0);
    EXPECT_FLOAT_EQ(EffectsVolume, 0.5f);
    EXPECT_EQ(ChapterProgress[0].bestMedal, 2);
    EXPECT_EQ(ChapterProgress[1].continueLevel, 14);
    ASSERT_NE(FindBestTime("builtin", -1, 3), nullptr);
    EXPECT_EQ(FindBestTime("builtin", -1, 3)->ms, 41270u);
    // Line ends of another system read the same.
    StartAgain();
    std::string crlf;
    // The files written must equal the first snapshot, so no carriage return may slip into them.
    for (char c : exported) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(ImportProgressFile(crlf), ProgressImport::Done);
    EXPECT_EQ(Folder(), files);
  }
}

// An open set's progress is read again from the imported file.
TEST_F(ProgressFile, TheSetInPlayTakesTheImportedProgress) {
  // Opened before the set has a file, so the medals below can only come from the import.
  OpenSetProgress("lantern-walk", 2);
  ASSERT_EQ(
      ImportProgressFile(std::string(ProgressFileHeader) + "\nprogress-lantern-walk.sav 2 3 1 4 4 0 0 0 2 0 0 0 0\n"),
      ProgressImport::Done);
  // After the count 2, the chapters read 3 1 4 4 0 0 and 0 2 0 0 0 0; the best medal is the second
  // value of each.
  EXPECT_EQ(OtherSetProgress.chapters[0].bestMedal, 1);
  EXPECT_EQ(OtherSetProgress.chapters[1].bestMedal, 2);
}

TEST_F(ProgressFile, ADamagedFileChangesNothing) {
  MakeProgress();
  const std::string good = FormatProgressFile({"lantern-walk"});
  // With a sound header in front, a case is refused for its own defect and not for its heading.
  const std::string head = std::string(ProgressFileHeader) + "\n";
  const std::string save = "game_save.sav 1 1 0.6 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  // Out of range values are refused here, whereas ReadSaveFile clamps them: a volume of 1.5 is
  // Damaged, not 1. In the unreadable best time case a sound save line comes first, so all lines
  // have to be checked before anything is applied.
  const struct {
    const char* what;
    std::string text;
    ProgressImport result;
  } cases[] = {
      {"nothing", "", ProgressImport::NotProgress},
      {"a picture", "BM6\x10\x0e\0\0\0\0\0", ProgressImport::NotProgress},
      {"the settings", "[display]\naspect = keep\n", ProgressImport::NotProgress},
      {"a later version", "zezad progress 12\n" + save, ProgressImport::Damaged},
      {"cut short in the save", good.substr(0, good.find("game_save.sav") + 30), ProgressImport::Damaged},
      {"a value too many", head + "game_save.sav 1 1 0.6 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       ProgressImport::Damaged},
      {"a word for a number", head + "game_save.sav 1 1 0.6 1 0 0 x 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       ProgressImport::Damaged},
      {"a fourth medal", head + "game_save.sav 1 1 0.6 1 0 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       ProgressImport::Damaged},
      {"ten charges", head + "game_save.sav 1 1 0.6 1 0 0 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", ProgressImport::Damaged},
      {"a volume above full", head + "game_save.sav 1 1.5 0.6 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       ProgressImport::Damaged},
      {"a continue point outside its chapter", head + "game_save.sav 1 1 0.6 1 0 0 0 0 15 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       ProgressImport::Damaged},
      {"smooth graphics neither on nor off", head + "game_save.sav 2 1 0.6 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
       ProgressImport::Damaged},
      {"the save twice", head + save + save, ProgressImport::Damaged},
      {"a file the import does not write", head + "zezad.ini [display]\n", ProgressImport::Damaged},
      {"a set file outside the folder", head + "progress-../x.sav 0\n", ProgressImport::Damaged},
      {"a line without values", head + "game_save.sav\n", ProgressImport::Damaged},
      {"a set of ten chapters", head + "progress-crypt.sav 10\n", ProgressImport::Damaged},
      {"a set's chapter missing", head + "progress-crypt.sav 2 0 0 0 0 0 0\n", ProgressImport::Damaged},
      {"an unreadable best time", head + save + "best_times.sav builtin 3 abc 2027-01-01\n", ProgressImport::Damaged},
      {"larger than any progress", head + std::string(ProgressFileLimit, ' '), ProgressImport::Damaged},
  };
  const auto files = Folder();
  // Nothing is reset between cases, so a change let through by one would also fail those after it.
  for (const auto& c : cases) {
    EXPECT_EQ(ImportProgressFile(c.text), c.result) << c.what;
    EXPECT_EQ(Folder(), files) << c.what;
    EXPECT_TRUE(TrainingDone) << c.what;
    // The sound save line used in some cases holds 0 here, so a save applied before the refusal
    // would show.
    EXPECT_EQ(ChapterProgress[1].continueLevel, 14) << c.what;
  }
  // A file of the header alone is sound: it takes nothing and keeps everything.
  EXPECT_EQ(ImportProgressFile(head), ProgressImport::Done);
  EXPECT_EQ(Folder(), files);
}

}  // namespace
