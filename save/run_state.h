#pragma once
#include "save/progress.h"
#include "save/set_progress.h"

// The run state of this layer in one record whose member values are the start
// of a run; the game reads the members by their own names, and
// ResetSaveRunState is SaveRun = {}. SaveFileInUse stays outside: the way the
// program was started (a replay or not) sets it, and a reset keeps it. The
// best times (best_times.h), a list of no fixed size, stay outside too; the
// reset forgets them, to be read again.
struct SaveRunState {
  bool TrainingDone = false;
  ChapterRecord ChapterProgress[ChapterCount] = {};
  SetProgress OtherSetProgress;

  bool operator==(const SaveRunState&) const = default;
};

extern SaveRunState SaveRun;

void ResetSaveRunState();
