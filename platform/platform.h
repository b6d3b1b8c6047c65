#pragma once
#include <cstdint>

// Everything the game asks of the outside world goes through this interface:
// the SDL implementation runs the real window, the fake one lets tests drive
// whole frames with a clock, keys and a pointer of their own.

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
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds since some fixed moment; wraps as an unsigned 32-bit value.
  virtual uint32_t Ticks() = 0;

  // Windows virtual-key code 0..255. True when the key is down now or was
  // pressed since the previous query of the same key; the query clears that
  // latch. Both the down state and the latch clear when the window loses focus.
  virtual bool AsyncKeyState(int virtualKey) = 0;

  // Pointer position in window pixels (the window covers the screen from (0, 0)).
  virtual void PointerPosition(int& x, int& y) = 0;

  // Modal box with one OK button; when nothing can be shown the text goes to
  // standard error and the game goes on.
  virtual void ShowMessageBox(const char* caption, const char* text) = 0;

  // Shows the frame just drawn (the caller has flushed the drawing).
  virtual void Present() = 0;

  // Runs the paint path at once, nested in the caller: a frame is drawn
  // before this returns (the loading bar relies on it).
  virtual void RequestRepaint() = 0;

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
  // Ends the event loop; the program then exits with the code.
  virtual void EndDialog(int exitCode) = 0;
  // Between the full-screen popup and an ordinary window.
  virtual void ToggleFullscreen() = 0;
};

// The platform the game runs on. Before SetPlatform is called this is a
// headless stand-in: a steady clock, no keys, messages on standard error.
Platform& ThePlatform();
void SetPlatform(Platform* platform);
