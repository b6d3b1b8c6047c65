#pragma once
#include <string>

#include "save/progress.h"
#include "save/save_values.h"

// One chapter's record as the save files hold it: six values, lastMedal
// left out (it belongs to the run).
void AppendChapter(std::string& out, const ChapterRecord& record);
void ReadChapter(ValueReader& reader, ChapterRecord& record);
// Pulls the medals and counts back into the ranges the game stores. The
// continue point is left to the caller, which knows the chapter's levels.
void ClampChapter(ChapterRecord& record);
