#pragma once
#include "save/progress.h"

// The run state of this layer, back to its start-of-run values with
// ResetSaveRunState.
//   progress.h: TrainingDone, ChapterProgress
void ResetSaveRunState();
