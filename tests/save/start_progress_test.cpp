// While a replay plays, the progress its recording began with stands in for
// the player's files: the save's and the set's, and only the set named.

#include <gtest/gtest.h>

#include <fstream>

#include "../support/temp_dir.h"
#include "save/progress.h"
#include "save/run_state.h"
#include "save/set_progress.h"
#include "save/start_progress.h"

namespace {

class StartProgress : public ::testing::Test {
 protected:
  void SetUp() override { ResetSaveRunState(); }
  void TearDown() override {
    SaveFileInUse = true;
    ReplayedProgress = {};
    ResetSaveRunState();
  }
  TempWorkDir dir;
};

TEST_F(StartProgress, AReplayStartsFromTheRecordedProgressAndNotTheFiles) {
  TrainingDone = true;
  ChapterProgress[1] = {
      .bestMedal = 2, .bestCharges = 5, .continueCharges = 4, .continueCourage = 2, .continueLevel = 15};
  OpenSetProgress("mine", 2);
  OtherSetProgress.chapters[1].continueLevel = 4;
  ReplayedProgress = {FormatStartProgress(), "mine", FormatSetProgress(OtherSetProgress)};
  const SaveRunState recorded = SaveRun;

  // The player's own files say otherwise; a replay reads neither.
  std::ofstream(SaveFileName) << "1 1 0.6 0  0 0 0 0 0 0  0 0 0 0 0 0  0 0 0 0 0 0 ";
  std::ofstream(SetProgressFileName("mine")) << "2 0 0 0 0 0 0  0 0 0 0 0 0 ";
  ResetSaveRunState();
  SaveFileInUse = false;
  EXPECT_FALSE(ReadSaveFile());
  OpenSetProgress("mine", 2);
  EXPECT_EQ(SaveRun, recorded);

  // Another set than the one noted starts from nothing.
  OpenSetProgress("other", 2);
  EXPECT_EQ(OtherSetProgress.chapters[1], ChapterRecord{});

  // A recording of a fresh save, or of a version before the progress was
  // noted, gives the defaults.
  ReplayedProgress = {};
  ResetSaveRunState();
  ReadSaveFile();
  EXPECT_EQ(SaveRun, SaveRunState{});
}

}  // namespace
