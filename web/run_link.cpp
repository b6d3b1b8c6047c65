#include "web/run_link.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <fstream>
#include <vector>

#include "app/glview.h"
#include "app/replay_setup.h"
#include "core/config.h"
#include "game/level_clock.h"
#include "game/replay_header.h"
#include "game/watching.h"
#include "game/words.h"
#include "platform/replay_file.h"
#include "platform/replay_platform.h"
#include "platform/web/web_platform.h"

namespace {

// clang-format off
// The code's letters are all plain ASCII: its length is its size.
EM_JS(int, PageRunCodeLength, (), {
  var found = /^#(last-)?run=([A-Za-z0-9._-]+)$/.exec(location.hash);
  return found ? found[2].length : 0;
});

EM_JS(void, CopyPageRunCode, (char* out, int size), {
  var found = /^#(last-)?run=([A-Za-z0-9._-]+)$/.exec(location.hash);
  stringToUTF8(found ? found[2] : "", out, size);
});

EM_JS(int, PageRunFromLastLevel, (), { return /^#last-run=/.test(location.hash) ? 1 : 0; });

// The frames hurried past show on the page all the same: the canvas is
// hidden meanwhile.
EM_JS(void, ShowCanvas, (int shown), { Module['canvas'].style.visibility = shown ? '' : 'hidden'; });

EM_JS(void, TellRunEnded, (int played, const char* text), {
  if (Module['runEnded']) Module['runEnded'](played !== 0, UTF8ToString(text));
});

// The canvas holds the recorded window's pixels, shown as large as the page
// takes them at their own shape.
EM_JS(void, FitCanvasTo, (int width, int height), {
  var canvas = Module['canvas'];
  var stage = document.getElementById('stage') || document.body;
  var scale = Math.min(stage.clientWidth / width, stage.clientHeight / height);
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = Math.max(1, Math.floor(width * scale)) + 'px';
  canvas.style.height = Math.max(1, Math.floor(height * scale)) + 'px';
});
// clang-format on

constexpr const char* LinkReplayPath = "/tmp/run-of-link.zrp";

// The page shows what was drawn only once it has the browser back.
constexpr double ShowEveryMs = 12;

}  // namespace

std::string RunCodeOfPage() {
  const int length = PageRunCodeLength();
  if (length <= 0) return {};
  std::string code(size_t(length) + 1, '\0');
  CopyPageRunCode(code.data(), length + 1);
  code.resize(size_t(length));
  return code;
}

void PlayRunOfLink(WebPlatform& page, const std::string& code) {
  // The page's line about the download gives way to what is said here.
  while (!page.DataArrived()) emscripten_sleep(50);
  // Read as --replay reads a file that holds a code.
  std::ofstream(LinkReplayPath) << code;
  Replay replay;
  std::string error;
  if (!ReadReplayFile(LinkReplayPath, replay, error) || !TakeReplaySettings(replay, error)) {
    TellRunEnded(0, error.c_str());
    return;
  }
  // Its time is shown whether or not it was recorded with the clock on: the
  // clock never alters play.
  Config.timed = true;
  if (!ReplayLevelsAreHere(replay, error)) {
    TellRunEnded(0, error.c_str());
    return;
  }
  FitCanvasTo(replay.width, replay.height);

  std::string problem;
  std::vector<ReplayLevelTime> times;
  uint32_t clearsSeen = 0;
  double shownMs = emscripten_get_now();
  ReplayHooks hooks;
  HookLevelStarts(hooks, replay, problem);
  if (PageRunFromLastLevel() != 0) HurryToLastLevel(hooks, replay);
  if (hooks.hurry) {
    hooks.hurry = [hurry = hooks.hurry] {
      const bool hurrying = hurry();
      ShowCanvas(hurrying ? 0 : 1);
      return hurrying;
    };
  }
  hooks.afterFrame = [&times, &clearsSeen, &shownMs] {
    NoteClearedTimes(clearsSeen, times);
    if (emscripten_get_now() - shownMs < ShowEveryMs) return;
    emscripten_sleep(0);
    shownMs = emscripten_get_now();
  };
  hooks.wait = [&shownMs](double ms) {
    emscripten_sleep(unsigned(ms));
    shownMs = emscripten_get_now();
  };
  WatchingReplay = true;
  ReplayPlatform platform(replay, hooks, &page, &page);
  SetPlatform(&platform);
  {
    GLview view;
    platform.RunDialog(view);
  }
  if (problem.empty()) problem = platform.Problem();
  std::string said;
  for (const ReplayLevelTime& time : times)
    said += WithNumber(Tr("level {}: "), int(time.level)) + FormatTime(time.ms) + "\n";
  if (!problem.empty()) said += Tr("the run went another way: ") + problem + "\n";
  TellRunEnded(problem.empty() ? 1 : 0, said.c_str());
}
