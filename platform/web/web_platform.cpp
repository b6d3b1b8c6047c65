#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "platform/replay_code.h"
#include "platform/viewport.h"
#include "platform/web/web_keys.h"

namespace {

constexpr const char* Canvas = "#canvas";
// Repaints asked for during the loading are shown ten times a second: each
// one shown hands the page back to the browser, which then draws a frame of
// its own, on a busy or slow machine far longer than the loading's work
// between two repaints.
constexpr double RepaintShowMs = 100;

WebPlatform* Instance = nullptr;

// Gamepad buttons of the standard mapping as the game's controller buttons.
int PadButtonFromGamepad(int button) {
  switch (button) {
    case 0: return pad::A;  // bottom face button
    case 1: return pad::B;  // right face button
    case 2: return pad::X;  // left face button
    case 3: return pad::Y;  // top face button
    case 4: return pad::LeftShoulder;
    case 5: return pad::RightShoulder;
    case 8: return pad::Back;
    case 9: return pad::Start;
    case 12: return pad::Up;
    case 13: return pad::Down;
    case 14: return pad::Left;
    case 15: return pad::Right;
    default: return -1;
  }
}

// Hands the page back to the browser for a moment, so that it shows what was
// drawn and handles its events. A message to the page itself comes back as
// soon as the browser has done that, even on a hidden page, where timers and
// animation frames are held back.
EM_ASYNC_JS(void, YieldToBrowser, (), {
  // The game's own loading screen is up: the page's line about the download
  // gives way to it.
  if (!Module['gameShown'] && Module['setStatus']) Module['setStatus']('');
  Module['gameShown'] = true;
  await new Promise(function(resume) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function() { resume(); };
    channel.port2.postMessage(0);
  });
});

// A click's handler may open a tab; one the browser blocks gives null.
EM_JS(int, OpenRunTab, (const char* code), { return window.open(location.pathname + location.search + '#last-run=' + UTF8ToString(code), '_blank') ? 1 : 0;
});

// The program starts while the game's data still arrive (web/pre.js); a file
// on its way is waited for, every other one is there or never comes. Only
// the start-up and the loading wait: a page event handled while they wait
// (Asyncify's saved stack in use) finds such a file missing.
// clang-format 14 would pull a one-line JavaScript body up beside the macro.
// clang-format off
EM_JS(int, DataFilePending, (const char* path), {
  return !Asyncify.currData && Module['dataPending'] && Module['dataPending'](UTF8ToString(path)) ? 1 : 0;
});

// 1 for a file the package lists, 0 for one it does not, -1 before the
// listing is known.
EM_JS(int, DataFileListed, (const char* path), {
  return Module['dataListed'] ? Module['dataListed'](UTF8ToString(path)) : -1;
});

EM_ASYNC_JS(void, DataFileArrival, (const char* path), {
  await Module['dataArrival'](UTF8ToString(path));
});

EM_JS(int, AllDataArrived, (), {
  return Module['dataDone'] ? 1 : 0;
});

EM_JS(void, SetLoadingLine, (int percent), {
  if (Module['setStatus']) Module['setStatus'](percent < 0 ? '' : Module['say']('loadingShare', percent));
});
// clang-format on

void AwaitDataFile(const char* path) {
  if (DataFilePending(path)) DataFileArrival(path);
}

bool DataFileComing(const char* path) { return DataFilePending(path) != 0; }

bool DataFileUnlisted(const char* path) { return DataFileListed(path) == 0; }

EM_JS(void, ShowPageMessage, (const char* caption, const char* text), {
  var c = UTF8ToString(caption), t = UTF8ToString(text);
  console.log(c + ' ' + t);
  if (Module['showMessage']) Module['showMessage'](c, t);
});

EM_JS(void, NotifyEnded, (int code), {
  if (Module['gameEnded']) Module['gameEnded'](code);
});

EM_JS(void, ToggleFullscreenPage, (), {
  if (Module['toggleFullscreen']) Module['toggleFullscreen']();
});

// The page's area for the picture, in its own pixels.
EM_JS(int, PageWidth, (), { var s = document.getElementById('stage'); return s ? s.clientWidth : window.innerWidth; });
EM_JS(int, PageHeight, (), { var s = document.getElementById('stage'); return s ? s.clientHeight : window.innerHeight; });
EM_JS(int, CanvasLeft, (), { return Math.round(Module['canvas'].getBoundingClientRect().left); });
EM_JS(int, CanvasTop, (), { return Math.round(Module['canvas'].getBoundingClientRect().top); });
EM_JS(void, FocusCanvas, (), { Module['canvas'].focus(); });

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  const int key = VirtualKeyFromDom(e->code, e->key);
  if (key < 0 || key > 255) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    if (!e->repeat) Instance->KeyDown(key, e->altKey);
  } else {
    Instance->KeyUp(key, e->altKey);
  }
  // Browser shortcuts (Ctrl or Cmd held) keep working.
  return KeyScrollsPage(key) && !e->ctrlKey && !e->metaKey;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  const int x = int(e->clientX) - CanvasLeft();
  const int y = int(e->clientY) - CanvasTop();
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      FocusCanvas();
      Instance->MouseButton(e->button, true, x, y);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP: Instance->MouseButton(e->button, false, x, y); return EM_FALSE;
    default: Instance->MouseMove(x, y); return EM_FALSE;
  }
}

// Only the first finger down counts; a second one is ignored until it lifts.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches && i < 32; ++i) {
    const EmscriptenTouchPoint& touch = e->touches[i];
    if (!touch.isChanged) continue;
    const int x = int(touch.clientX) - CanvasLeft();
    const int y = int(touch.clientY) - CanvasTop();
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      FocusCanvas();
      Instance->TouchDown(touch.identifier, x, y);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      Instance->TouchMove(touch.identifier, x, y);
    } else {
      Instance->TouchUp(touch.identifier, x, y);
    }
  }
  // The browser makes no mouse events of the touches, and neither scrolls
  // nor zooms the page under them.
  return EM_TRUE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
  Instance->ContextLost();
  // Handled: the browser may give the context back.
  return EM_TRUE;
}

EM_BOOL OnContextRestored(int, const void*, void*) {
  Instance->ContextRestored();
  return EM_TRUE;
}

// The page says that the browser has no WebGL and what to do about it.
EM_JS(void, ShowNoWebGl, (), {
  if (Module['noWebGL']) Module['noWebGL']();
});

// The page downloads the text as a file of that name; false without a page
// that can.
EM_JS(int, DownloadFile, (const char* name, const char* text, int size), {
  if (!Module['giveFile']) return 0;
  return Module['giveFile'](UTF8ToString(name), HEAPU8.slice(text, text + size)) ? 1 : 0;
});

// The page's own address with the level's part onto the clipboard; where the
// browser refuses it, a box shows the link to copy by hand. Module.levelLink
// keeps the last one, for the page's tests.
EM_JS(int, CopyLevelLink, (const char* part), {
  var link = location.origin + location.pathname + location.search + UTF8ToString(part);
  Module['levelLink'] = link;
  if (!navigator.clipboard) {
    window.prompt('', link);
    return 1;
  }
  navigator.clipboard.writeText(link).catch(function() { window.prompt('', link); });
  return 1;
});

// The page's file picker opens; the file chosen is written to `into` and the
// program told.
EM_JS(int, PickFile, (const char* into, int limit), {
  if (!Module['bringFile']) return 0;
  Module['bringFile'](UTF8ToString(into), limit);
  return 1;
});

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
  Instance->FocusChanged(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  Instance->FocusChanged(!e->hidden);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  Instance->LayOut();
  return EM_FALSE;
}

// The context menu would cover the picture on a right click.
EM_JS(void, BlockContextMenu, (), {
  Module['canvas'].addEventListener('contextmenu', function(e) { e.preventDefault(); });
});

void FrameCallback(void* platform) { static_cast<WebPlatform*>(platform)->Tick(); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zezad_page_covered(int covered) {
  if (Instance) Instance->SetCovered(covered != 0);
}

void WebPlatform::RunDialog(WindowEvents& events) {
  Instance = this;
  events_ = &events;
  AwaitGameFile = AwaitDataFile;
  GameFileComing = DataFileComing;
  GameFileUnlisted = DataFileUnlisted;
  input_.Attach(&events);
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, nullptr, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(window, nullptr, EM_TRUE, OnKey);
  emscripten_set_mousedown_callback(Canvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(window, nullptr, EM_TRUE, OnMouse);
  emscripten_set_focus_callback(window, nullptr, EM_TRUE, OnFocus);
  emscripten_set_blur_callback(window, nullptr, EM_TRUE, OnFocus);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
  emscripten_set_resize_callback(window, nullptr, EM_TRUE, OnResize);
  emscripten_set_touchstart_callback(Canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(Canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(Canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(Canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_webglcontextlost_callback(Canvas, nullptr, EM_TRUE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(Canvas, nullptr, EM_TRUE, OnContextRestored);
  BlockContextMenu();
  FocusCanvas();
  LayOut();

  events.OnInitDialog();
  events.OnShowWindow();
  // The frames run from the browser's own calls, which cannot wait: a file
  // still on its way is only told apart from there on (web/main.cpp holds
  // play back until every file is there).
  AwaitGameFile = nullptr;
  if (ended_) {
    Finish();
    return;
  }
  // Frames come with the browser's animation frames, paced by the display.
  emscripten_set_main_loop_arg(FrameCallback, this, 0, 0);
}

void WebPlatform::Tick() {
  if (finished_) return;
  PollGamepad();
  const bool run = !beforeFrame_ || beforeFrame_();
  if (!ended_ && timerRunning_ && run) events_->OnTimer();
  if (ended_) Finish();
}

bool WebPlatform::DataArrived() { return AllDataArrived() != 0; }

void WebPlatform::ShowLoadingLine(int percent) { SetLoadingLine(percent); }

void WebPlatform::Finish() {
  if (finished_) return;
  finished_ = true;
  emscripten_cancel_main_loop();
  input_.Attach(nullptr);
  if (events_) events_->OnDestroy();
  NotifyEnded(exitCode_);
}

void WebPlatform::LayOut() {
  const int pageWidth = std::max(1, PageWidth());
  const int pageHeight = std::max(1, PageHeight());
  // The largest 4:3 picture the page holds, centred by the page's style.
  int width = pageWidth;
  int height = pageWidth * 3 / 4;
  if (height > pageHeight) {
    height = pageHeight;
    width = pageHeight * 4 / 3;
  }
  cssWidth_ = uint32_t(std::max(1, width));
  cssHeight_ = uint32_t(std::max(1, height));
  emscripten_set_element_css_size(Canvas, cssWidth_, cssHeight_);
  WindowSize drawable = DrawableSize();
  emscripten_set_canvas_element_size(Canvas, int(drawable.width), int(drawable.height));
  if (events_) {
    WindowSize window = GetWindowSize();
    events_->OnSize(window.width, window.height);
  }
}

uint32_t WebPlatform::Ticks() { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now())); }

void WebPlatform::PointerPosition(int& x, int& y) {
  if (!modeChanged_) {
    x = pointerX_;
    y = pointerY_;
    return;
  }
  x = int(std::floor(double(pointerX_) * 800 / cssWidth_));
  y = int(std::floor(double(pointerY_) * 600 / cssHeight_));
}

// The page has already said, in its own words, why the game cannot start.
void WebPlatform::ShowMessageBox(const char* caption, const char* text) {
  if (!noWebGl_) ShowPageMessage(LocalisedMessage(caption).c_str(), LocalisedMessage(text).c_str());
}

// The browser shows what was drawn when the page's script returns to it.
void WebPlatform::Present() {}

// Only the picture drawn just before the page is handed back is ever shown,
// so the loading's repaints between two showings are not drawn at all: on a
// machine without a graphics card every one of them is a whole frame drawn
// in software.
void WebPlatform::RequestRepaint() {
  if (!events_ || ended_) return;
  if (nestedPaint_) {
    events_->OnPaint();
    return;
  }
  if (emscripten_get_now() - lastYieldMs_ < RepaintShowMs) return;
  nestedPaint_ = true;
  events_->OnPaint();
  nestedPaint_ = false;
  YieldToBrowser();
  lastYieldMs_ = emscripten_get_now();
}

// A page cannot change the display's mode; the nearest thing is a picture of
// 800x600 pixels stretched over the canvas, as the changed mode would show.
bool WebPlatform::SetDisplayMode800x600() {
  modeChanged_ = true;
  LayOut();
  return true;
}

WindowSize WebPlatform::GetWindowSize() {
  if (modeChanged_) return {800, 600};
  return {cssWidth_, cssHeight_};
}

WindowSize WebPlatform::PlaceWindowOverScreen() { return GetWindowSize(); }

// The canvas holds no more pixels than a frame is drawn with; the browser
// scales it up to the page's picture, so a large page costs no more to draw.
WindowSize WebPlatform::DrawableSize() {
  if (modeChanged_) return {800, 600};
  const double ratio = emscripten_get_device_pixel_ratio();
  return DrawnSize(int(std::lround(cssWidth_ * ratio)), int(std::lround(cssHeight_ * ratio)));
}

bool WebPlatform::CreateGLContext() {
  if (context_ > 0) return true;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.majorVersion = 1;
  context_ = emscripten_webgl_create_context(Canvas, &attributes);
  if (context_ <= 0) {
    context_ = 0;
    noWebGl_ = true;
    ShowNoWebGl();
    return false;
  }
  if (emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
    DeleteGLContext();
    return false;
  }
  return true;
}

void WebPlatform::DeleteGLContext() {
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
  context_ = 0;
}

void WebPlatform::EndDialog(int exitCode) {
  ended_ = true;
  exitCode_ = exitCode;
}

void WebPlatform::ToggleFullscreen() { ToggleFullscreenPage(); }

bool WebPlatform::WatchReplay(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path.c_str(), bytes)) return false;
  const std::string code = ReplayCode(std::string(bytes.begin(), bytes.end()));
  return OpenRunTab(code.c_str()) != 0;
}

void WebPlatform::KeyDown(int virtualKey, bool alt) {
  if (!ended_) input_.KeyDown(virtualKey, alt);
}

void WebPlatform::KeyUp(int virtualKey, bool alt) {
  if (!ended_) input_.KeyUp(virtualKey, alt);
}

void WebPlatform::MouseButton(int button, bool down, int x, int y) {
  if (!events_ || ended_) return;
  pointerX_ = x;
  pointerY_ = y;
  if (button == 0 && down) events_->OnLButtonDown();
  if (button == 0 && !down) events_->OnLButtonUp();
  if (button == 2 && down) events_->OnRButtonDown();
}

void WebPlatform::MouseMove(int x, int y) {
  if (!events_ || ended_) return;
  pointerX_ = x;
  pointerY_ = y;
  events_->OnMouseMove();
}

void WebPlatform::TouchDown(long finger, int x, int y) {
  if (!events_ || ended_) return;
  if (touching_) {
    if (finger != finger_) {
      input_.KeyDown(vk::SecondFinger, false);
      input_.KeyUp(vk::SecondFinger, false);
    }
    return;
  }
  touching_ = true;
  finger_ = finger;
  pointerX_ = x;
  pointerY_ = y;
  events_->OnMouseMove();
  events_->OnTap();
}

void WebPlatform::TouchMove(long finger, int x, int y) {
  if (!events_ || ended_ || !touching_ || finger != finger_) return;
  pointerX_ = x;
  pointerY_ = y;
  events_->OnMouseMove();
}

void WebPlatform::TouchUp(long finger, int x, int y) {
  if (!events_ || ended_ || !touching_ || finger != finger_) return;
  touching_ = false;
  pointerX_ = x;
  pointerY_ = y;
  events_->OnLButtonUp();
}

// While the context is lost every drawing call does nothing and the game
// runs on unseen.
void WebPlatform::ContextLost() { contextLost_ = true; }

void WebPlatform::ContextRestored() {
  if (!contextLost_) return;
  contextLost_ = false;
  if (contextRestored_ && !ended_) contextRestored_();
  LayOut();
}

void WebPlatform::FocusChanged(bool focused) {
  pageFocused_ = focused;
  UpdateActive();
}

void WebPlatform::SetCovered(bool covered) {
  covered_ = covered;
  UpdateActive();
}

void WebPlatform::UpdateActive() {
  const bool focused = pageFocused_ && !covered_;
  if (!events_ || ended_ || focused == focused_) return;
  focused_ = focused;
  if (!focused) {
    input_.FocusLost();
    padButtons_.fill(false);
  }
  events_->OnActivate(focused ? WindowActive : WindowInactive);
}

void WebPlatform::PollGamepad() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  EmscriptenGamepadEvent pad;
  const bool connected = emscripten_get_num_gamepads() > 0 &&
                         emscripten_get_gamepad_status(0, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected;
  if (!connected) {
    if (padConnected_) input_.ControllerGone();
    padConnected_ = false;
    padButtons_.fill(false);
    return;
  }
  padConnected_ = true;
  padKind_ = pad::KindFromBrowserId(pad.id);
  if (ended_) return;
  for (int button = 0; button < int(padButtons_.size()) && button < pad.numButtons; ++button) {
    const int padButton = PadButtonFromGamepad(button);
    const bool down = pad.digitalButton[button];
    if (padButton < 0 || down == padButtons_[button]) continue;
    padButtons_[button] = down;
    if (down)
      input_.PadDown(padButton);
    else
      input_.PadUp(padButton);
  }
  // The browser gives the axes from -1 to 1; the stick's rule counts in a
  // controller's whole range.
  for (int axis = 0; axis < 2 && axis < pad.numAxes; ++axis) {
    input_.Stick(axis, int(std::lround(pad.axis[axis] * 32767)));
  }
}

bool WebPlatform::GivePlayerFile(const char* name, std::string_view text) {
  return DownloadFile(name, text.data(), static_cast<int>(text.size())) != 0;
}

bool WebPlatform::GiveLevelLink(const std::string& part) { return CopyLevelLink(part.c_str()) != 0; }

BroughtFile WebPlatform::BringPlayerFile(const char*, size_t limit, std::string&) {
  return PickFile(BroughtFilePath, static_cast<int>(limit)) != 0 ? BroughtFile::Later : BroughtFile::Missing;
}
