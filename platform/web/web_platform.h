#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/window_input.h"
#include "platform/window_shell.h"

// Where the page puts the file the player chose in its picker.
constexpr const char* BroughtFilePath = "/tmp/brought-file";

// The browser platform: the page's canvas is the window, WebGL its context,
// and the browser's display-paced animation frames drive the game's frames.
class WebPlatform : public Platform, public WindowShell {
 public:
  // Registers the page's event handlers, runs the window's start-up and first
  // frame (the picture loading, which shows its bar by yielding to the
  // browser at repaints), then leaves the frames to the browser and returns.
  // The data may still be arriving when the frames begin.
  void RunDialog(WindowEvents& events);

  // Called before each of the browser's frames, with the frame timer running
  // or not; false holds the frame back: nothing runs or is drawn, and the
  // page keeps the picture it shows.
  void SetBeforeFrame(bool (*beforeFrame)()) { beforeFrame_ = beforeFrame; }
  // Every file of the game's data has arrived (or the package failed, and
  // the missing ones never will).
  bool DataArrived();
  // The page's own line over the picture: the share loaded, in per cent, or
  // nothing for a negative share.
  void ShowLoadingLine(int percent);

  uint32_t Ticks() override;
  bool AsyncKeyState(int virtualKey) override { return input_.Query(virtualKey); }
  void PointerPosition(int& x, int& y) override;
  void ShowMessageBox(const char* caption, const char* text) override;
  void Present() override;
  void RequestRepaint() override;
  bool SetDisplayMode800x600() override;
  WindowSize GetWindowSize() override;
  WindowSize PlaceWindowOverScreen() override;
  WindowSize DrawableSize() override;
  bool CreateGLContext() override;
  void DeleteGLContext() override;
  void SetWindowIcon(const char*) override {}
  void StartFrameTimer() override { timerRunning_ = true; }
  void StopFrameTimer() override { timerRunning_ = false; }
  void EndDialog(int exitCode) override;
  // The player closes the page; the game never ends it.
  bool CanExit() override { return false; }
  pad::Kind PadKind() override { return padConnected_ ? padKind_ : pad::Kind::Generic; }
  // In a tab of its own, from a link to the run's last level (web/run_link.h).
  bool WatchReplay(const std::string& path) override;
  void ToggleFullscreen() override;
  // A download of the page; the page's file picker, whose file comes to
  // the program later (web/main.cpp).
  bool GivePlayerFile(const char* name, std::string_view text) override;
  bool GiveLevelLink(const std::string& part) override;
  BroughtFile BringPlayerFile(const char* name, size_t limit, std::string& text) override;

  // Called once the browser has given back a lost WebGL context, which comes
  // back without any of the textures: the pictures are uploaded again.
  void SetContextRestored(void (*restored)()) { contextRestored_ = restored; }

  // Handlers of the page's events (called from the browser's event dispatch).
  void KeyDown(int virtualKey, bool alt);
  void KeyUp(int virtualKey, bool alt);
  void MouseButton(int button, bool down, int x, int y);
  void MouseMove(int x, int y);
  // A finger touched the screen, moved or left it at (x, y), in the page's
  // pixels over the canvas: a touch is a tap, its moves drag like the
  // pointer's with the button down.
  void TouchDown(long finger, int x, int y);
  void TouchMove(long finger, int x, int y);
  void TouchUp(long finger, int x, int y);
  void ContextLost();
  void ContextRestored();
  void FocusChanged(bool focused);
  // The page covers the picture with a notice of its own (a phone held
  // upright): play holds as on a page out of sight.
  void SetCovered(bool covered);
  void LayOut();
  // One animation frame of the browser.
  void Tick();

 private:
  void PollGamepad();
  void UpdateActive();
  void Finish();

  WindowEvents* events_ = nullptr;
  WindowInput input_;
  std::array<bool, 17> padButtons_{};  // by the standard mapping's index
  bool padConnected_ = false;
  pad::Kind padKind_ = pad::Kind::Generic;
  int context_ = 0;
  bool timerRunning_ = false;
  bool focused_ = true;  // the game's window active: the page focused and not covered
  bool pageFocused_ = true;
  bool covered_ = false;
  bool ended_ = false;
  bool finished_ = false;
  bool modeChanged_ = false;  // smooth graphics off: an 800x600 picture
  bool nestedPaint_ = false;
  double lastYieldMs_ = 0;
  int pointerX_ = 0;  // in the page's pixels over the canvas
  int pointerY_ = 0;
  uint32_t cssWidth_ = 800;
  uint32_t cssHeight_ = 600;
  int exitCode_ = 0;
  bool touching_ = false;
  long finger_ = 0;
  bool contextLost_ = false;
  bool noWebGl_ = false;  // the page has said why the game cannot start
  void (*contextRestored_)() = nullptr;
  bool (*beforeFrame_)() = nullptr;
};
