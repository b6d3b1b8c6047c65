#pragma once
#include <cstdint>

// The calls that make, place and pace the main window, and the handlers the
// window's event loop calls. Only the application uses them; the game's own
// needs are in platform/platform.h.

struct WindowSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Activation states handed to WindowEvents::OnActivate.
constexpr int WindowInactive = 0;
constexpr int WindowActive = 1;
constexpr int WindowClickActive = 2;

// The main window's message handlers. The platform's event loop calls them,
// one per message, all on the one thread.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void OnInitDialog() = 0;
  virtual void OnShowWindow(bool shown) = 0;
  virtual void OnActivate(int state) = 0;
  virtual void OnPaint() = 0;
  virtual void OnTimer() = 0;
  virtual void OnClose() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnSize(uint32_t width, uint32_t height) = 0;
  virtual void OnKeyDown(int virtualKey) = 0;
  virtual void OnKeyUp(int virtualKey) = 0;
  // Keys pressed or released while Alt is held.
  virtual void OnSysKeyDown(int virtualKey) = 0;
  virtual void OnSysKeyUp(int virtualKey) = 0;
  virtual void OnLButtonDown() = 0;
  virtual void OnLButtonUp() = 0;
  virtual void OnRButtonDown() = 0;
  virtual void OnMouseMove() = 0;
  // A game controller button (pad::Button) went down or up. The d-pad and A
  // also hold their keys in the key state, for play.
  virtual void OnPadButtonDown(int) {}
  virtual void OnPadButtonUp(int) {}
  // A finger touched the screen at the pointer's position (a touch screen has
  // no right button: the game decides what the tap means).
  virtual void OnTap() {}
};

class WindowShell {
 public:
  virtual ~WindowShell() = default;

  // Switches the display to 800x600 for this process; false when the system
  // does not give exactly that.
  virtual bool SetDisplayMode800x600() = 0;

  // The window's size in pixels (the whole screen).
  virtual WindowSize GetWindowSize() = 0;

  // Moves the window to (0, 0) over the whole screen; returns the screen size.
  virtual WindowSize PlaceWindowOverScreen() = 0;
  // The size of the window's drawing surface in pixels (the viewport).
  virtual WindowSize DrawableSize() = 0;
  // Creates the OpenGL context of the window and makes it current.
  virtual bool CreateGLContext() = 0;
  virtual void DeleteGLContext() = 0;
  virtual void SetWindowIcon(const char* bmpPath) = 0;
  // Between these two calls the event loop runs a frame (OnTimer) as often as
  // the display shows them.
  virtual void StartFrameTimer() = 0;
  virtual void StopFrameTimer() = 0;
  // Between the full-screen popup and an ordinary window.
  virtual void ToggleFullscreen() = 0;
};

// The shell of the platform set with SetPlatform; the headless stand-in's when
// that platform makes no window.
WindowShell& TheWindowShell();
