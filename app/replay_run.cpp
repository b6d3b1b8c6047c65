#include "app/replay_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/glview.h"
#include "app/recording.h"
#include "app/replay_setup.h"
#include "core/config.h"
#include "game/assists.h"
#include "game/game_data.h"
#include "game/replay_check.h"
#include "game/replay_header.h"
#include "game/state_checksum.h"
#include "game/watching.h"
#include "gfx/discard_backend.h"
#include "gfx/draw.h"
#include "platform/files.h"
#include "platform/replay_code.h"
#include "platform/replay_platform.h"
#include "platform/sdl_platform.h"
#include "platform/viewport.h"
#include "sound/sound.h"

namespace {

// The watcher's own window: over the screen, or the window Alt+Enter gives,
// as the watcher's settings say.
bool OpenWatchingWindow(SdlPlatform& window, const GameConfig& watcher) {
  window.SetWindowedSize(watcher.windowWidth, watcher.windowHeight);
  if (!window.Init() || !window.OpenWindow()) return false;
  window.PlaceWindowOverScreen();
  if (!watcher.fullscreen) window.ToggleFullscreen();
  window.HidePointer();
  window.ShowWindow();
  return true;
}

// The recorded run is drawn at the size it was recorded, so its pointer maps
// and its pictures load as they did; the frame is shown scaled over the
// watcher's window by the watcher's aspect rule.
class WatchingShow {
 public:
  WatchingShow(SdlPlatform& window, AspectRule rule) : window_(window), rule_(rule) {}

  // Again after the run placed its picture; otherwise only once it has, and
  // when the window changed size.
  void Place(bool again) {
    const WindowSize surface = window_.DrawableSize();
    if (!again && (!placed_ || (surface.width == surface_.width && surface.height == surface_.height))) return;
    placed_ = true;
    surface_ = surface;
    const PixelRect shown = PictureRect(rule_, int(surface.width), int(surface.height));
    Draw().SetPicturePlacement(shown.x, int(surface.height) - shown.y - shown.height, shown.width, shown.height,
                               int(surface.width), int(surface.height));
  }

 private:
  SdlPlatform& window_;
  AspectRule rule_;
  bool placed_ = false;
  WindowSize surface_;
};

// The game's window, which shows its frames on the watcher's window once it
// has placed its picture (at start-up and when the recorded window changed).
class WatchedView : public GLview {
 public:
  explicit WatchedView(WatchingShow& show) : show_(show) {}
  void OnActivate(int state) override {
    GLview::OnActivate(state);
    if (StartupFinished()) show_.Place(true);
  }
  void OnSize(uint32_t width, uint32_t height) override {
    GLview::OnSize(width, height);
    if (StartupFinished()) show_.Place(true);
  }

 private:
  WatchingShow& show_;
};

}  // namespace

int RecordRun(SdlPlatform& platform, GLview& view, const std::string& path) {
  RecordingKeeper* keeper = nullptr;
  ReplayRecorder recorder(platform, platform, view, [&keeper] { keeper->AfterFrame(); });
  RecordingKeeper keeping(path, recorder);
  keeper = &keeping;
  // Kept for the best runs alone: a few hours of play.
  if (path.empty()) recorder.SetLimit(MaxBestRunItems);
  const WindowSize size = platform.GetWindowSize();
  recorder.Recording() = NewReplay(uint16_t(size.width), uint16_t(size.height));
  SetPlatform(&recorder);
  const int exitCode = platform.RunDialog(recorder);
  SetPlatform(&platform);
  if (!keeping.WriteAtEnd()) return exitCode != 0 ? exitCode : 1;
  return exitCode;
}

int PlayReplay(const LaunchOptions& options) {
  Replay replay;
  std::string error;
  // The watcher's window, aspect rule and language; the run itself plays with
  // the recorded settings.
  if (!options.verify) ReadConfig(options);
  const GameConfig watcher = Config;
  if (!ReadReplayFile(options.replayPath, replay, error) || !TakeReplaySettings(replay, error)) {
    std::fprintf(stderr, "zezad: %s: %s\n", options.replayPath.c_str(), error.c_str());
    return 2;
  }
  // Without the game's data the run would go another way from its first
  // picture and sound; that is said, with a status of its own.
  const std::string missing = MissingGameData();
  if (!missing.empty()) {
    std::fprintf(stderr,
                 "zezad: %s cannot be played: the game's data is missing from this folder (%s cannot be opened); "
                 "run the game from its own folder\n",
                 options.replayPath.c_str(), GamePath(missing.c_str()).c_str());
    return MissingDataStatus;
  }
  if (!ReplayLevelsAreHere(replay, error)) {
    std::fprintf(stderr, "zezad: %s: %s\n", options.replayPath.c_str(), error.c_str());
    return 2;
  }
  if (options.code) {
    std::printf("%s\n", ReplayCode(EncodeReplay(replay)).c_str());
    return 0;
  }
  RunChecksum run;
  std::vector<uint64_t> reached;       // the sums at the checkpoints' frames
  std::vector<ReplayLevelTime> times;  // of every level the run cleared
  uint32_t clearsSeen = 0;
  FrameClockWatch clock;
  std::string problem;
  ReplayHooks hooks;
  hooks.afterFrame = [&run, &reached, &times, &clearsSeen, &clock] {
    if (FoldFrame(run)) reached.push_back(run.sum);
    NoteClearedTimes(clearsSeen, times);
    WatchFrameClock(clock);
  };
  HookLevelStarts(hooks, replay, problem);

  SdlPlatform window;
  DiscardingBackend discard;
  WatchingShow show(window, watcher.aspect);
  if (options.verify) {
    // Unseen: nothing is drawn and nothing is heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetDrawBackend(&discard);
  } else if (!OpenWatchingWindow(window, watcher)) {
    return 1;
  } else {
    WatchingReplay = true;
    hooks.stopWatching = [&window, &show] {
      const bool stop = window.WatcherAskedToClose();
      show.Place(false);
      return stop;
    };
    if (options.lastLevel) HurryToLastLevel(hooks, replay);
  }
  ReplayPlatform platform(replay, hooks, options.verify ? nullptr : &window, options.verify ? nullptr : &window);
  SetPlatform(&platform);
  if (options.verify) {
    GLview view;
    platform.RunDialog(view);
  } else {
    WatchedView view(show);
    platform.RunDialog(view);
  }
  WatchingReplay = false;
  ReleaseSound();
  SetPlatform(nullptr);
  SetDrawBackend(nullptr);
  window.Quit();

  if (problem.empty()) problem = platform.Problem();
  if (!problem.empty()) {
    std::fprintf(stderr, "zezad: %s went another way: %s\n", options.replayPath.c_str(), problem.c_str());
    return 1;
  }
  // The watcher closed the window: the rest was not played, so there is no
  // final state to compare.
  if (platform.Stopped()) {
    std::printf("%s: watching stopped\n", options.replayPath.c_str());
    return 0;
  }
  std::string parted = WhereRunParted(replay, reached, run.sum);
  if (parted.empty() && replay.timed) parted = WhereTimesDiffer(replay.times, times);
  const std::vector<uint8_t> used = AssistsUsedInRun();
  if (parted.empty()) parted = WhereAssistsDiffer(replay, used);
  if (!parted.empty()) {
    std::fprintf(stderr, "zezad: %s %s\n", options.replayPath.c_str(), parted.c_str());
    return 1;
  }
  if (!options.verify) return 0;
  std::printf("%s", RunSummary(replay, times, used).c_str());
  const std::string doubt = ClockDoubt(clock);
  if (!doubt.empty()) {
    std::printf("%s: verified, but flagged: %s\n", options.replayPath.c_str(), doubt.c_str());
    return 3;
  }
  std::printf("%s: verified\n", options.replayPath.c_str());
  return 0;
}
