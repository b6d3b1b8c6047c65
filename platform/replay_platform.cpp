#include "platform/replay_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/pad.h"

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool FrameItem(ReplayKind kind) {
  return kind == ReplayKind::Show || kind == ReplayKind::Paint || kind == ReplayKind::Timer;
}

}  // namespace

ReplayPlatform::ReplayPlatform(const Replay& replay, ReplayHooks hooks, Platform* shown, WindowShell* shownShell)
    : replay_(replay), hooks_(std::move(hooks)), shown_(shown), shownShell_(shownShell) {
  size_ = {replay.width, replay.height};
}

int ReplayPlatform::RunDialog(WindowEvents& events) {
  events_ = &events;
  startMs_ = NowMs();
  while (!ended_ && !stopped_ && problem_.empty() && next_ < replay_.items.size()) {
    const ReplayItem& item = replay_.items[next_++];
    if (item.kind == ReplayKind::Tick) {
      Fail("the game did not read the clock where the recording did");
      break;
    }
    Play(item);
    if (FrameItem(item.kind) && hooks_.afterFrame) hooks_.afterFrame();
  }
  if (problem_.empty() && !stopped_ && next_ < replay_.items.size()) Fail("the game ended before the recording did");
  events.OnDestroy();
  events_ = nullptr;
  return exitCode_;
}

void ReplayPlatform::Play(const ReplayItem& item) {
  WindowEvents& view = *events_;
  switch (item.kind) {
    case ReplayKind::InitDialog: view.OnInitDialog(); break;
    case ReplayKind::Show: view.OnShowWindow(true); break;
    case ReplayKind::Activate:
      if (item.a == WindowInactive) keys_.Clear();
      view.OnActivate(item.a);
      break;
    case ReplayKind::Paint: view.OnPaint(); break;
    case ReplayKind::Timer:
      Pace();
      if (stopped_) return;
      view.OnTimer();
      break;
    case ReplayKind::Close: view.OnClose(); break;
    case ReplayKind::Size:
      if (item.a <= 0 || item.b <= 0 || item.a > 65535 || item.b > 65535) return Fail("a window size out of range");
      size_ = {uint32_t(item.a), uint32_t(item.b)};
      view.OnSize(size_.width, size_.height);
      break;
    case ReplayKind::KeyDown:
    case ReplayKind::KeyUp:
      if (item.a < 0 || item.a > 255) return Fail("a key out of range");
      if (item.kind == ReplayKind::KeyDown) {
        keys_.Press(KeyState::Keyboard, item.a);
        item.b ? view.OnSysKeyDown(item.a) : view.OnKeyDown(item.a);
      } else {
        keys_.Release(KeyState::Keyboard, item.a);
        item.b ? view.OnSysKeyUp(item.a) : view.OnKeyUp(item.a);
      }
      break;
    case ReplayKind::PadDown:
    case ReplayKind::PadUp:
      if (item.a < pad::A || item.a > pad::Right) return Fail("a controller button out of range");
      if (item.kind == ReplayKind::PadDown) {
        if (pad::KeyOf(item.a) >= 0) keys_.Press(KeyState::Controller, pad::KeyOf(item.a));
        view.OnPadButtonDown(item.a);
      } else {
        if (pad::KeyOf(item.a) >= 0) keys_.Release(KeyState::Controller, pad::KeyOf(item.a));
        view.OnPadButtonUp(item.a);
      }
      break;
    case ReplayKind::Pointer:
      pointerX_ = item.a;
      pointerY_ = item.b;
      break;
    case ReplayKind::LButtonDown: view.OnLButtonDown(); break;
    case ReplayKind::LButtonUp: view.OnLButtonUp(); break;
    case ReplayKind::RButtonDown: view.OnRButtonDown(); break;
    case ReplayKind::MouseMove: view.OnMouseMove(); break;
    case ReplayKind::StartLevel:
      if (hooks_.startLevel) hooks_.startLevel(item.a, item.b, item.c);
      break;
    case ReplayKind::Tick: break;
  }
}

void ReplayPlatform::Fail(const std::string& problem) {
  if (problem_.empty())
    problem_ = problem + " (entry " + std::to_string(next_) + " of " + std::to_string(replay_.items.size()) + ")";
}

// Shown on a window, a frame starts no sooner than it did in the recording.
// The wait is cut into short naps so that a watcher who stops a replay during
// a long pause of the recording is heard at once.
void ReplayPlatform::Pace() {
  constexpr double napMs = 20;
  while (!StopAsked() && shown_ && clockStarted_) {
    const double wait = startMs_ + double(clock_ - firstTick_) - NowMs();
    if (wait <= 0) return;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(wait, napMs)));
  }
}

bool ReplayPlatform::StopAsked() {
  if (!stopped_ && hooks_.stopWatching && hooks_.stopWatching()) stopped_ = true;
  return stopped_;
}

uint32_t ReplayPlatform::Ticks() {
  // Once stopped the recording is left where it was: the clock stands still.
  if (stopped_) return clock_;
  if (next_ >= replay_.items.size() || replay_.items[next_].kind != ReplayKind::Tick) {
    Fail("the game read the clock where the recording did not");
    return clock_;
  }
  clock_ += uint32_t(replay_.items[next_++].a);
  if (!clockStarted_) {
    clockStarted_ = true;
    firstTick_ = clock_;
    startMs_ = NowMs();
  }
  return clock_;
}

void ReplayPlatform::PointerPosition(int& x, int& y) {
  x = pointerX_;
  y = pointerY_;
}

void ReplayPlatform::ShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s %s\n", caption, text);
}

void ReplayPlatform::Present() {
  if (shown_) shown_->Present();
}

void ReplayPlatform::RequestRepaint() {
  if (events_) events_->OnPaint();
}

void ReplayPlatform::EndDialog(int exitCode) {
  ended_ = true;
  exitCode_ = exitCode;
}

bool ReplayPlatform::CreateGLContext() { return shownShell_ ? shownShell_->CreateGLContext() : true; }

void ReplayPlatform::DeleteGLContext() {
  if (shownShell_) shownShell_->DeleteGLContext();
}

void ReplayPlatform::SetWindowIcon(const char* bmpPath) {
  if (shownShell_) shownShell_->SetWindowIcon(bmpPath);
}

ReplayRecorder::ReplayRecorder(Platform& platform, WindowShell& shell, WindowEvents& window,
                               std::function<void()> afterFrame)
    : platform_(platform), shell_(shell), window_(window), afterFrame_(std::move(afterFrame)) {}

uint32_t ReplayRecorder::Ticks() {
  const uint32_t now = platform_.Ticks();
  // The first read is kept whole; the rest as the time since the read before.
  Note(ReplayKind::Tick, int32_t(now - lastTick_));
  lastTick_ = now;
  return now;
}

// A repaint the game asks for runs again by itself when the replay plays.
void ReplayRecorder::RequestRepaint() {
  const bool outer = !nestedPaint_;
  nestedPaint_ = true;
  platform_.RequestRepaint();
  if (outer) nestedPaint_ = false;
}

void ReplayRecorder::Note(ReplayKind kind, int32_t a, int32_t b) {
  if (full_) return;
  if (replay_.items.size() >= limit_) {
    full_ = true;
    replay_.items.resize(frameEnd_);
    return;
  }
  replay_.items.push_back({kind, a, b});
}

void ReplayRecorder::FrameDone() {
  if (afterFrame_) afterFrame_();
  if (!full_) frameEnd_ = replay_.items.size();
}

void ReplayRecorder::NotePointer() {
  int x = 0, y = 0;
  platform_.PointerPosition(x, y);
  if (x == pointerX_ && y == pointerY_) return;
  pointerX_ = x;
  pointerY_ = y;
  Note(ReplayKind::Pointer, x, y);
}

void ReplayRecorder::OnInitDialog() {
  Note(ReplayKind::InitDialog);
  window_.OnInitDialog();
}

void ReplayRecorder::OnShowWindow(bool shown) {
  if (!shown) return window_.OnShowWindow(shown);
  NotePointer();
  Note(ReplayKind::Show);
  window_.OnShowWindow(shown);
  FrameDone();
}

void ReplayRecorder::OnActivate(int state) {
  Note(ReplayKind::Activate, state);
  window_.OnActivate(state);
}

void ReplayRecorder::OnPaint() {
  if (nestedPaint_) return window_.OnPaint();
  NotePointer();
  Note(ReplayKind::Paint);
  window_.OnPaint();
  FrameDone();
}

void ReplayRecorder::OnTimer() {
  NotePointer();
  Note(ReplayKind::Timer);
  window_.OnTimer();
  FrameDone();
}

void ReplayRecorder::OnClose() {
  Note(ReplayKind::Close);
  window_.OnClose();
}

void ReplayRecorder::OnSize(uint32_t width, uint32_t height) {
  Note(ReplayKind::Size, int32_t(width), int32_t(height));
  window_.OnSize(width, height);
}

void ReplayRecorder::OnKeyDown(int virtualKey) {
  NotePointer();
  Note(ReplayKind::KeyDown, virtualKey, 0);
  window_.OnKeyDown(virtualKey);
}

void ReplayRecorder::OnKeyUp(int virtualKey) {
  NotePointer();
  Note(ReplayKind::KeyUp, virtualKey, 0);
  window_.OnKeyUp(virtualKey);
}

void ReplayRecorder::OnSysKeyDown(int virtualKey) {
  NotePointer();
  Note(ReplayKind::KeyDown, virtualKey, 1);
  window_.OnSysKeyDown(virtualKey);
}

void ReplayRecorder::OnSysKeyUp(int virtualKey) {
  NotePointer();
  Note(ReplayKind::KeyUp, virtualKey, 1);
  window_.OnSysKeyUp(virtualKey);
}

void ReplayRecorder::OnLButtonDown() {
  NotePointer();
  Note(ReplayKind::LButtonDown);
  window_.OnLButtonDown();
}

void ReplayRecorder::OnLButtonUp() {
  NotePointer();
  Note(ReplayKind::LButtonUp);
  window_.OnLButtonUp();
}

void ReplayRecorder::OnRButtonDown() {
  NotePointer();
  Note(ReplayKind::RButtonDown);
  window_.OnRButtonDown();
}

void ReplayRecorder::OnMouseMove() {
  NotePointer();
  Note(ReplayKind::MouseMove);
  window_.OnMouseMove();
}

void ReplayRecorder::OnPadButtonDown(int button) {
  Note(ReplayKind::PadDown, button);
  window_.OnPadButtonDown(button);
}

void ReplayRecorder::OnPadButtonUp(int button) {
  Note(ReplayKind::PadUp, button);
  window_.OnPadButtonUp(button);
}
