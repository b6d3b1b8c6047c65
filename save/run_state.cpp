/*
 * Puts the training flag and chapter records back to defaults in memory only.
 */
#include "save/run_state.h"

void ResetSaveRunState() {
  TrainingDone = false;
  for (ChapterRecord& record : ChapterProgress) record = ChapterRecord{};
}
