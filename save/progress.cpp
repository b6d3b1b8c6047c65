#include "save/progress.h"

bool TrainingDone = false;
ChapterRecord ChapterProgress[ChapterCount];

bool ReadSaveFile() { return false; }

void SaveProgress() {}
