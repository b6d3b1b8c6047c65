#include "game/editor_try.h"

#include <utility>

#include "core/config.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_level.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "platform/folders.h"
#include "platform/small_file.h"
#include "save/set_progress.h"
#include "world/level_set.h"
#include "world/player.h"

namespace {

constexpr const char* TrySetId = "editor-try";
// A folder whose name no pack can have, so that the custom levels never list it.
constexpr const char* TryFolder = "Levels\\.editor";
constexpr const char* TryFile = "try.lvl";

bool Practice = false;         // the editor's switch, kept while the game runs
bool TriedInPractice = false;  // the last try started with it on

}  // namespace

bool TryEditorLevel(const EditLevel& level, std::string_view sharedLegend, int32_t charges, std::string& error) {
  const std::string path = std::string(TryFolder) + "\\" + TryFile;
  if (!MakeFolder(PlayerSetsFolder) || !MakeFolder(TryFolder) ||
      !RewriteFile(path.c_str(), EditSourceText(level, sharedLegend, "A try"))) {
    error = path + ": cannot be written";
    return false;
  }
  LevelSet set;
  set.id = TrySetId;
  set.title = {"Проба", "A try"};
  set.folder = TryFolder;
  LevelChapter chapter;
  chapter.title = set.title;
  chapter.startCharges = charges;
  chapter.levelCount = 1;
  set.chapters.push_back(chapter);
  set.levels.emplace_back(TryFile);
  // A try keeps no progress from the one before.
  ForgetSetProgress(TrySetId);
  TriedInPractice = Practice;
  Settings.rebuildBackground = 1;
  StartLevel(KeepLevelSet(std::move(set)), 1, charges);
  return true;
}

void ChooseEditorPractice(bool practice) { Practice = practice; }
bool EditorPracticeChosen() { return Practice; }

void DrawPracticeMark() {
  // The practice assist has its own mark under the heads-up panel.
  if (!PracticeCourage || Config.practice) return;
  DrawFittedLine(Tr("Practice: no courage is lost"), 400, 30, 16, 300, 0.6f, 1, 0.6f, 1, true);
  SetWhite();
}

bool EditorTryWon() {
  // Its progress is forgotten at every start: a medal is this try's.
  return !TriedInPractice && SetIdOf(OtherSetProgress) == TrySetId && OtherSetProgress.chapterCount > 0 &&
         OtherSetProgress.chapters[0].bestMedal > 0;
}

bool TryingEditorLevel() { return PlayingLevelSet != nullptr && PlayingLevelSet->id == TrySetId; }

uint32_t AfterChapterResult() { return TryingEditorLevel() ? StateEditor : StateMainMenu; }
