#pragma once
#include <vector>

#include "save/best_times.h"
#include "save/progress.h"
#include "save/set_progress.h"

// The run state of this layer in one record whose member values are the start
// of a run; the game reads the members by their own names, and
// ResetSaveRunState is SaveRun = {}. SaveFileInUse stays outside: the way the
// program was started (a replay or not) sets it, and a reset keeps it.
struct SaveRunState {
  bool TrainingDone = false;
  ChapterRecord ChapterProgress[ChapterCount] = {};
  SetProgress OtherSetProgress;
  std::vector<BestTime> BestTimes;  // best_times.cpp: read at the first question
  bool BestTimesRead = false;
  bool KeepBestTimesFile = false;  // the file was there but could not be read

  bool operator==(const SaveRunState&) const = default;
};

extern SaveRunState SaveRun;

void ResetSaveRunState();
