// The browser build's program: the same main window on the page's canvas.
// main returns once the first frame has run; the browser then keeps calling
// the frames, so the objects live for the whole page.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/glview.h"
#include "core/command_line.h"
#include "core/config.h"
#include "core/frame_clock.h"
#include "core/settings.h"
#include "game/dropped_file.h"
#include "game/progress_transfer.h"
#include "gfx/assets.h"
#include "gfx/web/webgl_backend.h"
#include "platform/folders.h"
#include "platform/small_file.h"
#include "platform/web/web_platform.h"
#include "save/progress.h"
#include "save/progress_file.h"
#include "web/run_link.h"

namespace {

WebPlatform Page;

// The main menu shows before the play's pictures are in. They load a little
// between the menu's frames, in larger steps once play is asked for, and the
// frame that would change to play waits, the page's loading line over the
// darkened picture, until they and every other file of the data are there.
constexpr uint32_t MenuStepMs = 8;
constexpr uint32_t PlayStepMs = 100;
bool AllIn = false;
bool LineShown = false;

// Between the menu's frames the step runs as a task of its own after the
// frame's, so that the page is never held for a frame and a step together
// (on a slow phone the two made tasks of a fifth of a second). Not while the
// program waits with its stack saved (Asyncify): a file on its way then
// looks missing, and its picture would stay empty.
// clang-format off
EM_JS(int, ProgramWaits, (), { return Asyncify.currData ? 1 : 0; });
// clang-format on
bool StepQueued = false;
void LoadBetweenFrames(void*) {
  StepQueued = false;
  if (!AllIn && !Settings.loading && !ProgramWaits()) LoadPlayPictures(MenuStepMs);
}

// Progress worth keeping: the training or a level finished.
bool ProgressMade() {
  if (TrainingDone) return true;
  return std::any_of(std::begin(ChapterProgress), std::end(ChapterProgress),
                     [](const ChapterRecord& r) { return r.continueLevel > 0 || r.bestMedal > 0; });
}

// clang-format off
EM_JS(void, AskToKeepSaves, (), {
  if (Module['progressMade']) Module['progressMade']();
});
// clang-format on

bool BeforeFrame() {
  // The browser may clear a site's storage when it runs short: once there
  // is progress, the page asks to keep it.
  static bool keepAsked = false;
  if (!keepAsked && ProgressMade()) {
    keepAsked = true;
    AskToKeepSaves();
  }
  if (AllIn || Settings.loading) return true;
  const bool asked = NextState != 0 && !ShowsMenuBackground(NextState);
  // Play's own screens, or the frame whose fade has passed its middle and
  // changes to one.
  const bool starts = (asked && Fade < 0.5f) || (GameState != StateLoading && !ShowsMenuBackground(GameState));
  if (asked || starts) {
    LoadPlayPictures(PlayStepMs);
  } else if (!StepQueued) {
    StepQueued = true;
    emscripten_async_call(LoadBetweenFrames, nullptr, 0);
  }
  AllIn = !PlayPicturesPending() && Page.DataArrived();
  if (AllIn || !starts) {
    if (LineShown) Page.ShowLoadingLine(-1);
    LineShown = false;
    return true;
  }
  Page.ShowLoadingLine(static_cast<int>(100 * PlayPicturesShare()));
  LineShown = true;
  return false;
}

GLview* View = nullptr;

// clang-format off
EM_JS(int, PageFullscreen, (), { return document.fullscreenElement ? 1 : 0; });
// clang-format on

}  // namespace

// The page's full screen, whoever changed it: the page's button, the
// browser's Escape or the game's option.
extern "C" EMSCRIPTEN_KEEPALIVE void zezad_fullscreen_changed() {
  if (View) View->FullscreenChanged(PageFullscreen() != 0);
}

// The page tells of a new version only on a menu screen, never in a level.
extern "C" EMSCRIPTEN_KEEPALIVE int zezad_at_menu() { return TakesFilesNow(); }

// In a level (play, its pause menu, its result): the page keeps the screen
// awake, and a phone held upright holds play.
extern "C" EMSCRIPTEN_KEEPALIVE int zezad_in_level() {
  return !Settings.loading && GameState != StateLoading && !ShowsMenuBackground(GameState);
}

// The file the player chose in the page's picker for the options' import,
// written by the page where the platform said.
extern "C" EMSCRIPTEN_KEEPALIVE void zezad_file_brought() {
  std::string text;
  if (ReadFileStart(BroughtFilePath, ProgressFileLimit + 1, text).status != FileReadStatus::Read) text.clear();
  RemoveGameFile(BroughtFilePath);
  TakeBroughtProgress(text);
}

int main(int argc, char** argv) {
  // Emscripten's runtime starts with every permission masked, so files the
  // game makes would be unreadable; a page wants the ordinary mask.
  umask(022);
  // zezad.ini comes back from IndexedDB before main. The page's only
  // argument is the language it chose (its address, the player's choice
  // or the browser's languages).
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.action != LaunchAction::Run) std::fprintf(stderr, "%s\n", line.error.c_str());
  LoadConfig(line.action == LaunchAction::Run ? line.options : LaunchOptions{});
  // The file keeps the language the page shows, so that it names a language
  // other than the page's only when the options chose it (web/pre.js).
  StoredConfig.language = Config.language;
  SetPlatform(&Page);
  // A link to a run plays that run, and nothing else.
  const std::string code = RunCodeOfPage();
  if (!code.empty()) {
    PlayRunOfLink(Page, code);
    return 0;
  }
  static GLview view;
  PutOffPlayPictures();
  Page.SetBeforeFrame(BeforeFrame);
  Page.SetContextRestored([] {
    ForgetWebGlObjects();
    UploadPicturesAgain();
  });
  Page.RunDialog(view);
  // The page opens in a window whatever the file says.
  View = &view;
  zezad_fullscreen_changed();
  return 0;
}
