#include "platform/x11_window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

Display* watchedDisplay = nullptr;
std::atomic<Window> watchedWindow{0};
std::atomic<bool> lost{false};
XErrorHandler previousHandler = nullptr;

// Requests that name the window after it is gone fail with BadWindow or
// BadDrawable, from SDL and from the GL driver alike, on SDL's second
// connection too. After that SDL goes on with whatever the failed replies left
// (a parent of 0, say), so every error is expected while the game closes.
// Anything else goes where it went before.
int OnXError(Display* display, XErrorEvent* error) {
  if (lost) return 0;
  Window window = watchedWindow;
  bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (window != 0 && gone && error->resourceid == window) {
    lost = true;
    return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void InstallX11ErrorHandler() {
  XErrorHandler previous = XSetErrorHandler(OnXError);
  if (previous != OnXError) previousHandler = previous;
}

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watchedDisplay = info.info.x11.display;
  watchedWindow = info.info.x11.window;
  lost = false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void NoteX11Event(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || watchedWindow == 0) return;
  const SDL_SysWMmsg* message = event.syswm.msg;
  if (!message || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = message->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow) lost = true;
}

bool X11WindowLost() { return lost; }

void DestroyWatchedWindow(SDL_Window* window) {
  if (watchedWindow != 0 && lost) {
    // SDL hides a window it believes shown before destroying it and waits for
    // the server's UnmapNotify, which never comes for a window already gone:
    // the answer is queued here in its place.
    XEvent unmap{};
    unmap.xunmap.type = UnmapNotify;
    unmap.xunmap.display = watchedDisplay;
    unmap.xunmap.event = watchedWindow;
    unmap.xunmap.window = watchedWindow;
    XPutBackEvent(watchedDisplay, &unmap);
  }
  SDL_DestroyWindow(window);
  if (watchedWindow == 0) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  watchedDisplay = nullptr;
  // A lost window's id stays known, and the loss with it, until SDL has
  // closed its connections; a window that closed normally is forgotten.
  if (!lost) watchedWindow = 0;
}
