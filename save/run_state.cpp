/*
 * Holds this layer's run state in one record; the global names are references into it, so a reset
 * reaches them too.
 */
#include "save/run_state.h"

#include "save/best_times.h"

// Constant-initialised, as in core/run_state.cpp.
constinit SaveRunState SaveRun;

constinit bool& TrainingDone = SaveRun.TrainingDone;
constinit ChapterRecord (&ChapterProgress)[ChapterCount] = SaveRun.ChapterProgress;
constinit SetProgress& OtherSetProgress = SaveRun.OtherSetProgress;

void ResetSaveRunState() {
  SaveRun = {};
  ForgetBestTimes();
}
