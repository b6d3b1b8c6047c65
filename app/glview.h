#pragma once
#include "core/messages.h"
#include "platform/platform.h"
#include "platform/window_shell.h"

// The main window. The platform's event loop calls one handler per message;
// the first activation runs the start-up, every timer tick and paint runs a
// frame, and the shut-down runs once whichever way the window ends.
class GLview : public WindowEvents {
 public:
  GLview() = default;
  ~GLview() override;

  // Every event of platform/window_event_list.h.
  ZEZAD_WINDOW_EVENT_OVERRIDES
  void OnDestroy() override;

  // Enter: nothing, Enter never closes the window.
  void OnOK();
  // Escape: ends the program from the main menu only, where it can end.
  void OnCancel();

  void Startup();
  void Shutdown();
  // The save of the shut-down alone, once start-up has read the save file;
  // for a display that has gone away, when nothing else can be done.
  void SaveWithoutDisplay();
  bool StartupFinished() const { return startupFinished_; }
  // The window as the settings now say: full screen or not, the aspect rule.
  void ApplyDisplay();
  // The window went full screen or back by other means than the options
  // (a browser's page, its Escape): the option shows the window as it is,
  // for this run, and nothing is toggled.
  void FullscreenChanged(bool fullscreen);

 private:
  bool startupRan_ = false;
  bool startupFinished_ = false;
  bool hasContext_ = false;
  bool windowFullscreen_ = true;
};

// Set at the first activation.
extern GLview* MainWindow;

constexpr const char* IconPath = "Data\\icon.bmp";

// ScaleX, ScaleY, TileSize, TilesX and TilesY from ScreenWidth and ScreenHeight.
void ComputeScreenMetrics();
