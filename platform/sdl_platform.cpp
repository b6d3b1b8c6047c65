#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/bmp.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "platform/replay_watcher.h"
#include "platform/sdl_keys.h"
#include "platform/signals.h"
#include "platform/viewport.h"
#include "platform/x11_dead_keys.h"
#include "platform/x11_display_loss.h"
#include "platform/x11_window_watch.h"

SdlPlatform::~SdlPlatform() { Quit(); }

bool SdlPlatform::Init() {
  if (initialised_) return true;
  InstallX11ErrorHandler();
  InstallX11DisplayLossHandler();
  InstallCloseSignals();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Zezad: no display was found (%s)\n", SDL_GetError());
    return false;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr, "Zezad: no display was found (neither DISPLAY nor WAYLAND_DISPLAY names one)\n");
    SDL_Quit();
    return false;
  }
  // A controller is optional; the game plays from the keyboard without one.
  // Its buttons go by their places, as in the browser: A is the lower face
  // button on every controller, whatever its maker prints on it.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  initialised_ = true;
  return true;
}

// Without a display SDL picks its invisible offscreen driver by itself; the
// game would then run unseen. That driver counts only when it was asked for
// (tests ask for it).
bool SdlPlatform::HasDisplay() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

void SdlPlatform::Quit() {
  if (!initialised_) return;
  // Also run by the destructor, where only this class's own version may be.
  SdlPlatform::DeleteGLContext();
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  if (window_) DestroyWatchedWindow(window_);
  window_ = nullptr;
  SDL_Quit();
  initialised_ = false;
}

// How long an ordinary window waits for the window manager to tell its frame.
constexpr uint64_t FrameFitWaitMs = 3000;

// The part of the display a window may take (without panels); the whole
// desktop where the window system does not say. Offscreen windows have no
// desktop to fit: none.
static bool UsableBounds(int display, int& width, int& height) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && SDL_strcmp(driver, "offscreen") == 0) return false;
  SDL_Rect usable{};
  SDL_DisplayMode desktop{};
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    width = usable.w;
    height = usable.h;
  } else if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    width = desktop.w;
    height = desktop.h;
  } else {
    return false;
  }
  return true;
}

bool SdlPlatform::OpenWindow(int width, int height) {
  if (window_) return true;
  SDL_DisplayMode desktop{};
  if (width <= 0 || height <= 0) {
    width = 800;
    height = 600;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
      width = desktop.w;
      height = desktop.h;
    }
  } else if (int boundsWidth = 0, boundsHeight = 0; UsableBounds(0, boundsWidth, boundsHeight)) {
    // A size asked for (a replay's window) opens on the desktop, not beyond it.
    const WindowSize fitted = FittedWindow(width, height, boundsWidth, boundsHeight);
    width = int(fitted.width);
    height = int(fitted.height);
  }
  // Double buffered; every depth left to the system.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  window_ = SDL_CreateWindow("Zezad", 0, 0, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "Zezad: no window of %dx%d could be made (%s)\n", width, height, SDL_GetError());
    return false;
  }
  WatchX11Window(window_);
  return true;
}

void SdlPlatform::ShowWindow() {
  if (window_) SDL_ShowWindow(window_);
}

void SdlPlatform::HidePointer() { SDL_ShowCursor(SDL_DISABLE); }

bool SdlPlatform::WatcherAskedToClose() {
  bool asked = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: asked = true; break;
      case SDL_WINDOWEVENT: asked = asked || event.window.event == SDL_WINDOWEVENT_CLOSE; break;
      case SDL_KEYDOWN: asked = asked || event.key.keysym.sym == SDLK_ESCAPE; break;
      case SDL_DROPFILE: SDL_free(event.drop.file); break;
      case SDL_SYSWMEVENT: NoteX11Event(event); break;
      default: break;
    }
  }
  FitFrameOnScreen();
  return asked || CloseSignalReceived() || X11WindowLost();
}

int SdlPlatform::RunDialog(WindowEvents& events) {
  if (!OpenWindow()) return 1;
  events_ = &events;
  input_.Attach(&events);
  ended_ = false;
  exitCode_ = 0;
  events.OnInitDialog();
  SDL_ShowWindow(window_);
  events.OnShowWindow();
  WatchDeadKeys();

  using Clock = std::chrono::steady_clock;
  while (!ended_) {
    SDL_Event event;
    while (!ended_ && SDL_PollEvent(&event)) Dispatch(event);
    FitFrameOnScreen();
    if (!ended_) ReadDeadKeys(SDL_GetKeyboardFocus() == window_, DeadKey, this);
    if (!ended_ && CloseSignalReceived()) events.OnClose();
    if (!ended_ && X11WindowLost()) {
      // Gone without a close request; the player's progress is still saved.
      std::fprintf(stderr, "Zezad: the window was destroyed by another program; saving and closing\n");
      events.OnClose();
    }
    if (ended_) break;
    if (!timerRunning_ || minimised_) {
      // No frames: sleep until something happens.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    auto start = Clock::now();
    events.OnTimer();
    auto period = std::chrono::duration<double, std::milli>(FramePeriodMs());
    // No frame starts sooner than one display period after the previous one.
    // Where the swap waited for the display this sleeps no more; some drivers
    // accept vsync without ever waiting (offscreen), and are paced here.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(period));
  }
  StopWatchingDeadKeys();
  events.OnDestroy();
  events_ = nullptr;
  input_.Attach(nullptr);
  DeleteGLContext();
  DestroyWatchedWindow(window_);
  window_ = nullptr;
  return exitCode_;
}

double SdlPlatform::FramePeriodMs() {
  SDL_DisplayMode mode{};
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (display < 0) display = 0;
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1000.0 / mode.refresh_rate;
  }
  return 1000.0 / 60;
}

void SdlPlatform::Dispatch(const SDL_Event& event) {
  WindowEvents& view = *events_;
  switch (event.type) {
    case SDL_QUIT: view.OnClose(); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: view.OnClose(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: view.OnActivate(WindowActive); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input_.FocusLost();
          view.OnActivate(WindowInactive);
          break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
          if (!minimised_) view.OnPaint();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          RememberWindowSize(uint32_t(event.window.data1), uint32_t(event.window.data2));
          view.OnSize(uint32_t(event.window.data1), uint32_t(event.window.data2));
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat) {
        input_.KeyDown(VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode),
                       (event.key.keysym.mod & KMOD_ALT) != 0);
      }
      break;
    case SDL_KEYUP:
      input_.KeyUp(VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode),
                   (event.key.keysym.mod & KMOD_ALT) != 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) view.OnLButtonDown();
      if (event.button.button == SDL_BUTTON_RIGHT) view.OnRButtonDown();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) view.OnLButtonUp();
      break;
    case SDL_MOUSEMOTION: view.OnMouseMove(); break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        droppedFile_ = event.drop.file;
        SDL_free(event.drop.file);
        view.OnDropFile();
      }
      break;
    case SDL_SYSWMEVENT: NoteX11Event(event); break;
    case SDL_CONTROLLERDEVICEADDED:
      if (!controller_) controller_ = SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        input_.ControllerGone();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN: input_.PadDown(PadButtonFromController(event.cbutton.button)); break;
    case SDL_CONTROLLERBUTTONUP: input_.PadUp(PadButtonFromController(event.cbutton.button)); break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input_.Stick(0, event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) input_.Stick(1, event.caxis.value);
      break;
    default: break;
  }
}

uint32_t SdlPlatform::Ticks() { return static_cast<uint32_t>(SDL_GetTicks64()); }

void SdlPlatform::PointerPosition(int& x, int& y) { SDL_GetMouseState(&x, &y); }

void SdlPlatform::DeadKey(void* platform, int place, bool down) {
  SdlPlatform& self = *static_cast<SdlPlatform*>(platform);
  const int virtualKey = VirtualKeyFromSdl(SDLK_UNKNOWN, SDL_Scancode(place));
  // With an input method on the bus, SDL gives the dead keys itself.
  if (down && !self.input_.KeyboardHolds(virtualKey))
    self.input_.KeyDown(virtualKey, false);
  else if (!down)
    self.input_.KeyUp(virtualKey, false);
}

pad::Kind SdlPlatform::PadKind() {
  if (!controller_) return pad::Kind::Generic;
  switch (SDL_GameControllerGetType(controller_)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return pad::Kind::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return pad::Kind::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return pad::Kind::Nintendo;
    default: return pad::Kind::Generic;
  }
}

bool SdlPlatform::WatchReplay(const std::string& path) { return StartReplayWatcher(path); }

std::string SdlPlatform::KeyCaption(int virtualKey) {
  const SDL_Scancode place = ScancodeOfVirtualKey(virtualKey);
  if (place == SDL_SCANCODE_UNKNOWN) return {};
  // SDL's keymap holds a US key where the layout has a dead key.
  const int dead = DeadKeyWrites(place);
  return CaptionOfSdlKey(dead != 0 ? SDL_Keycode(dead) : SDL_GetKeyFromScancode(place));
}

bool SdlPlatform::GiveLevelLink(const std::string& part) { return SDL_SetClipboardText(part.c_str()) == 0; }

void SdlPlatform::ShowMessageBox(const char* caption, const char* text) {
  const std::string title = LocalisedMessage(caption);
  struct Box {
    const char* caption;
    std::string message;
    SDL_Window* parent;
    bool shown;
  } box{title.c_str(), LocalisedMessage(text), window_, false};
  // A close request while the box waits for OK still ends the program.
  AnswerCloseSignalsDuring(
      [](void* context) {
        Box& b = *static_cast<Box*>(context);
        b.shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, b.caption, b.message.c_str(), b.parent) == 0;
      },
      &box);
  if (!box.shown) std::fprintf(stderr, "%s %s\n", title.c_str(), box.message.c_str());
}

namespace {
double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// The loading bar repaints far more often than a display can show. Where the
// swap waits for the vertical blank, showing each would make the loading take
// a display period per repaint, so a repaint that comes within most of a
// period of the last frame shown is not shown (nor drawn: on a large window
// drawing them took longer than the loading itself). Frames of the loop are
// a whole period apart and always shown. The repaint is told once, as it
// starts, so that a frame not drawn is never shown.
bool SdlPlatform::RepaintUnseen() { return nestedPaint_ && unseenRepaint_; }

void SdlPlatform::Present() {
  if (!window_ || !context_) return;
  if (RepaintUnseen()) return;
  SDL_GL_SwapWindow(window_);
  lastPresentMs_ = NowMs();
  ++presented_;
}

void SdlPlatform::RequestRepaint() {
  // Nothing is drawn into a window another program has destroyed.
  if (!events_ || minimised_ || X11WindowLost()) return;
  // Keeps the window answering the window manager during long work.
  SDL_PumpEvents();
  const bool outer = !nestedPaint_;
  if (outer) unseenRepaint_ = NowMs() - lastPresentMs_ < 0.75 * FramePeriodMs();
  nestedPaint_ = true;
  events_->OnPaint();
  if (outer) nestedPaint_ = false;
}

bool SdlPlatform::SetDisplayMode800x600() {
  if (!window_) return false;
  SDL_DisplayMode wanted{};
  wanted.w = 800;
  wanted.h = 600;
  SDL_DisplayMode closest{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0) display = 0;
  // SDL reports success for a mode it then silently does not use, so only an
  // exact 800x600 counts.
  if (!SDL_GetClosestDisplayMode(display, &wanted, &closest) || closest.w != 800 || closest.h != 600) {
    return false;
  }
  if (SDL_SetWindowDisplayMode(window_, &closest) != 0) return false;
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return false;
  modeChanged_ = true;
  return true;
}

WindowSize SdlPlatform::GetWindowSize() {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return {uint32_t(w), uint32_t(h)};
}

WindowSize SdlPlatform::PlaceWindowOverScreen() {
  if (!window_) return {0, 0};
  if (modeChanged_) return {800, 600};
  SDL_DisplayMode desktop{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0) display = 0;
  if (SDL_GetDesktopDisplayMode(display, &desktop) != 0) return GetWindowSize();
  SDL_SetWindowPosition(window_, 0, 0);
  SDL_SetWindowSize(window_, desktop.w, desktop.h);
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return {uint32_t(desktop.w), uint32_t(desktop.h)};
}

WindowSize SdlPlatform::DrawableSize() {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return {uint32_t(w), uint32_t(h)};
}

bool SdlPlatform::CreateGLContext() {
  if (!window_) return false;
  if (!context_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) return false;
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    return false;
  }
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  return true;
}

void SdlPlatform::DeleteGLContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
}

void SdlPlatform::SetWindowIcon(const char* bmpPath) {
  BmpImage image;
  if (!window_ || !ReadBmp(bmpPath, image)) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 24, SDL_PIXELFORMAT_RGB24);
  if (!icon) return;
  size_t rowBytes = size_t(image.width) * 3;
  uint8_t* pixels = static_cast<uint8_t*>(icon->pixels);
  for (uint32_t row = 0; row < image.height; ++row) {
    std::copy_n(image.rgb.data() + size_t(image.height - 1 - row) * rowBytes, rowBytes,
                pixels + size_t(row) * icon->pitch);
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void SdlPlatform::EndDialog(int exitCode) {
  ended_ = true;
  exitCode_ = exitCode;
}

void SdlPlatform::FitFrameOnScreen() {
  if (!frameFitPending_ || !window_) return;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  const bool told =
      SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0;
  if (!told) {
    // A window manager that draws no frame, or never says: nothing to fit.
    if (SDL_GetTicks64() > frameFitUntil_) frameFitPending_ = false;
    return;
  }
  frameFitPending_ = false;
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  SDL_Rect usable{};
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((driver != nullptr && SDL_strcmp(driver, "offscreen") == 0) ||
      SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= left + right || usable.h <= top + bottom)
    return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const int roomWidth = usable.w - left - right;
  const int roomHeight = usable.h - top - bottom;
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (width > roomWidth || height > roomHeight) {
    const WindowSize fitted = FittedWindow(width, height, roomWidth, roomHeight);
    width = int(fitted.width);
    height = int(fitted.height);
    givenWidth_ = windowedWidth_ = fitted.width;
    givenHeight_ = windowedHeight_ = fitted.height;
    resizedByPlayer_ = false;
    SDL_SetWindowSize(window_, width, height);
  } else if (x - left >= usable.x && y - top >= usable.y && x + width + right <= usable.x + usable.w &&
             y + height + bottom <= usable.y + usable.h) {
    return;
  }
  // Centred on the desktop's free part, frame and all.
  SDL_SetWindowPosition(window_, usable.x + left + (roomWidth - width) / 2, usable.y + top + (roomHeight - height) / 2);
}

// The ordinary window's latest size is the one Alt+Enter opens with again;
// it is the player's when it is not the size the window was given (sizes of
// the full screen on its way out come before the given one).
void SdlPlatform::RememberWindowSize(uint32_t width, uint32_t height) {
  if (!windowed_ || width == 0 || height == 0) return;
  windowedWidth_ = width;
  windowedHeight_ = height;
  resizedByPlayer_ = width != givenWidth_ || height != givenHeight_;
}

void SdlPlatform::ToggleFullscreen() {
  if (!window_) return;
  windowed_ = !windowed_;
  if (windowed_) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    PixelRect size{0, 0, int(windowedWidth_), int(windowedHeight_)};
    SDL_DisplayMode desktop{};
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (size.width <= 0 || size.height <= 0) {
      size = {0, 0, 800, 600};
      if (SDL_GetDesktopDisplayMode(display, &desktop) == 0) size = WindowedSize(desktop.w, desktop.h);
    } else if (int boundsWidth = 0, boundsHeight = 0; UsableBounds(display, boundsWidth, boundsHeight)) {
      // The size zezad.ini remembers may be of a larger desktop than this one.
      const WindowSize fitted = FittedWindow(size.width, size.height, boundsWidth, boundsHeight);
      size = {0, 0, int(fitted.width), int(fitted.height)};
    }
    givenWidth_ = windowedWidth_ = uint32_t(size.width);
    givenHeight_ = windowedHeight_ = uint32_t(size.height);
    resizedByPlayer_ = false;
    SDL_SetWindowSize(window_, size.width, size.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // The title bar and borders come on top of that size once the window
    // manager has framed the window.
    frameFitPending_ = true;
    frameFitUntil_ = SDL_GetTicks64() + FrameFitWaitMs;
  } else {
    frameFitPending_ = false;
    SDL_SetWindowResizable(window_, SDL_FALSE);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, 0, 0);
    SDL_SetWindowFullscreen(window_, modeChanged_ ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}
