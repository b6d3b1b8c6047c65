#include "app/zezad_app.h"

#include "app/glview.h"
#include "app/recording.h"
#include "app/replay_run.h"
#include "core/config.h"
#include "platform/file_lock.h"
#include "platform/language.h"
#include "platform/sdl_platform.h"
#include "platform/signals.h"
#include "platform/x11_display_loss.h"
#include "sound/sound.h"

ZezadApp TheApp;

namespace {

// What can still be saved when the display cannot be used.
void SaveWithoutDisplay() {
  if (MainWindow) MainWindow->SaveWithoutDisplay();
  WriteRunningRecording();
}

// The working folder's lock: two games in one folder would write over each
// other's settings, progress and temporary files. A folder that takes no
// lock file (read-only, without one) is played unlocked.
constexpr const char* FolderLockPath = "zezad.lock";
HeldLock FolderLock;

// A second game in the folder says so, in the player's language, and ends
// having written nothing.
int SayAlreadyRunning(const LaunchOptions& launch) {
  ReadConfig(launch);
  std::fprintf(stderr, "zezad: %s\n", LocalisedMessage(AlreadyRunningMessage).c_str());
  SdlPlatform().ShowMessageBox(MessageCaption, AlreadyRunningMessage);
  return 1;
}

}  // namespace

int ZezadApp::Run() {
  // A replay writes nothing, so it runs beside a game in the same folder.
  if (!launch.replayPath.empty()) return PlayReplay(launch);
  if (TakeLock(FolderLockPath, FolderLock) == LockStatus::Taken) return SayAlreadyRunning(launch);
  const int exitCode = RunHoldingFolder();
  CloseRecordingTarget();
  ReleaseLock(FolderLock);
  return exitCode;
}

int ZezadApp::RunHoldingFolder() {
  LoadConfig(launch);
  // A recording that could not be kept is refused before anything is played.
  if (!launch.recordPath.empty() && !OpenRecordingTarget(launch.recordPath)) return 2;
  SdlPlatform platform;
  platform.SetWindowedSize(Config.windowWidth, Config.windowHeight);
  // Without a display there is nothing to draw on; Init says so.
  if (!platform.Init()) return 1;
  // Nor without a window that can take OpenGL.
  if (!platform.OpenWindow()) {
    platform.ShowMessageBox(MessageCaption, NoContextMessage);
    return 1;
  }
  SetPlatform(&platform);
  // A lost display, or a close request while a message waits, still leaves
  // the player's progress saved.
  SetDisplayLostHook(SaveWithoutDisplay);
  SetCloseWhileWaitingHook(SaveWithoutDisplay);
  int exitCode;
  {
    GLview view;
    // Without --record the run is still written down, for its best runs.
    exitCode = RecordRun(platform, view, launch.recordPath);
  }
  // The next run starts full screen or in a window as the player left this
  // one (unless the command line chose for this run), and the next Alt+Enter
  // window opens at the size the player gave this one.
  if (!launch.fullscreen) StoredConfig.fullscreen = !platform.Windowed();
  const WindowSize resized = platform.ResizedWindow();
  if (resized.width != 0) {
    StoredConfig.windowWidth = resized.width;
    StoredConfig.windowHeight = resized.height;
  }
  SaveConfigIfChanged();
  ReleaseSound();
  SetPlatform(nullptr);
  platform.Quit();
  return exitCode;
}
