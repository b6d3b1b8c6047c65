#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/window_input.h"
#include "platform/window_shell.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

// The real platform: one SDL window with an OpenGL context, the event loop
// that calls the window's handlers, and frames paced by the display.
class SdlPlatform : public Platform, public WindowShell {
 public:
  SdlPlatform() = default;
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Starts SDL's video (and, when there is one, the game controller) support.
  // False, with the reason on standard error, when there is no display.
  bool Init();
  // Creates the hidden main window with the given size, or over the whole
  // desktop when the size is 0 (RunDialog does this itself when needed).
  bool OpenWindow(int width = 0, int height = 0);
  // Shows the window without running its event loop (a replay runs it).
  void ShowWindow();
  // No system pointer over the window (a watched replay draws its own).
  void HidePointer();
  // While a replay is watched on the window: takes every pending event off
  // it, handing none to the game (the recorded ones drive it), and tells
  // whether the watcher asked to close: the close button, Escape, a quit
  // request (SIGINT, SIGTERM), a close signal or the window destroyed.
  bool WatcherAskedToClose();
  // Creates the window, runs the event loop until EndDialog and returns the
  // exit code. The window is destroyed on return.
  int RunDialog(WindowEvents& events);
  void Quit();

  // The size of the window Alt+Enter opens; 0 picks one from the desktop.
  void SetWindowedSize(uint32_t width, uint32_t height) {
    windowedWidth_ = width;
    windowedHeight_ = height;
  }
  // The ordinary window's size once the player has resized it (the size
  // Alt+Enter opens with from then on); 0 by 0 while nobody has.
  WindowSize ResizedWindow() const {
    return resizedByPlayer_ ? WindowSize{windowedWidth_, windowedHeight_} : WindowSize{};
  }

  // Whether the window is an ordinary one now (Alt+Enter), not the full screen.
  bool Windowed() const { return windowed_; }
  // Whether frames wait for the display's vertical blank.
  bool HasVsync() const { return vsync_; }
  // Frames shown on the window so far.
  uint64_t PresentedFrames() const { return presented_; }

  uint32_t Ticks() override;
  bool AsyncKeyState(int virtualKey) override { return input_.Query(virtualKey); }
  void PointerPosition(int& x, int& y) override;
  void ShowMessageBox(const char* caption, const char* text) override;
  std::string KeyCaption(int virtualKey) override;
  pad::Kind PadKind() override;
  bool WatchReplay(const std::string& path) override;
  void Present() override;
  void RequestRepaint() override;
  bool SetDisplayMode800x600() override;
  WindowSize GetWindowSize() override;
  WindowSize PlaceWindowOverScreen() override;
  WindowSize DrawableSize() override;
  bool CreateGLContext() override;
  void DeleteGLContext() override;
  void SetWindowIcon(const char* bmpPath) override;
  void StartFrameTimer() override { timerRunning_ = true; }
  void StopFrameTimer() override { timerRunning_ = false; }
  void EndDialog(int exitCode) override;
  void ToggleFullscreen() override;
  bool RepaintUnseen() override;
  bool GiveLevelLink(const std::string& part) override;
  std::string DroppedFile() override { return std::exchange(droppedFile_, {}); }

 private:
  void Dispatch(const SDL_Event& event);
  // Once the window manager has told the ordinary window's frame: the window
  // made smaller and moved where the frame would leave the desktop.
  void FitFrameOnScreen();
  // A dead key read past SDL (platform/x11_dead_keys.h), as a key of its place.
  static void DeadKey(void* platform, int place, bool down);
  void RememberWindowSize(uint32_t width, uint32_t height);
  double FramePeriodMs();
  static bool HasDisplay();

  bool initialised_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  _SDL_GameController* controller_ = nullptr;
  WindowEvents* events_ = nullptr;
  WindowInput input_;
  bool vsync_ = false;
  bool timerRunning_ = false;
  bool minimised_ = false;
  bool ended_ = false;
  bool nestedPaint_ = false;    // a requested repaint is running
  bool unseenRepaint_ = false;  // and will not be shown
  double lastPresentMs_ = -1e9;
  uint64_t presented_ = 0;
  int exitCode_ = 0;
  bool modeChanged_ = false;  // the display runs at 800x600 for this process
  bool windowed_ = false;     // Alt+Enter made the popup an ordinary window
  uint32_t windowedWidth_ = 0;
  uint32_t windowedHeight_ = 0;
  bool resizedByPlayer_ = false;
  std::string droppedFile_;
  uint32_t givenWidth_ = 0;  // the size Alt+Enter gave the ordinary window
  uint32_t givenHeight_ = 0;
  // The ordinary window waits for the window manager to tell its frame, to
  // keep the frame on the desktop; given up at frameFitUntil_ (ticks).
  bool frameFitPending_ = false;
  uint64_t frameFitUntil_ = 0;
};
