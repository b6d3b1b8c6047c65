#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/window_event_list.h"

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

// The main window's message handlers, one for each event of the list in
// platform/window_event_list.h. The platform's event loop calls them, one per
// message, all on the one thread; a handler not overridden does nothing.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // Doing nothing, these tie their arguments up only to mark them used.
#define ZEZAD_EVENT_HANDLER(kind, number, handler, parameters, arguments, flags) \
  virtual void handler parameters { static_cast<void>(std::tie arguments); }
#define ZEZAD_KEY_HANDLERS(kind, number, handler, altHandler) \
  virtual void handler(int) {}                                \
  virtual void altHandler(int) {}
  ZEZAD_WINDOW_EVENTS(ZEZAD_EVENT_HANDLER, ZEZAD_KEY_HANDLERS)
#undef ZEZAD_EVENT_HANDLER
#undef ZEZAD_KEY_HANDLERS
  // The window's end, after its last event.
  virtual void OnDestroy() {}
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
  // True while a repaint asked for during long work (the loading bar's) will
  // not be shown: it comes too soon after the last frame shown. Its frame
  // still runs, but need not be drawn.
  virtual bool RepaintUnseen() { return false; }
  // The path of the file last dropped onto the window (OnDropFile), once:
  // empty after it has been asked for, and where no file was dropped.
  virtual std::string DroppedFile() { return {}; }
};

// The shell of the platform set with SetPlatform; the headless stand-in's when
// that platform makes no window.
WindowShell& TheWindowShell();
