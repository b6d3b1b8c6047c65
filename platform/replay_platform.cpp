#include "platform/replay_platform.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/pad.h"

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What a recording writes down with an entry of each kind, by its byte
// (EventPlain for the replay's own kinds).
constexpr std::array<int, 256> KindFlags = [] {
  std::array<int, 256> table{};
#define ZEZAD_EVENT_FLAGS(kind, number, handler, parameters, arguments, flags) \
  table[uint8_t(ReplayKind::kind)] = (flags);
#define ZEZAD_KEY_FLAGS(kind, ...) table[uint8_t(ReplayKind::kind)] = EventAtPointer;
  ZEZAD_WINDOW_EVENTS(ZEZAD_EVENT_FLAGS, ZEZAD_KEY_FLAGS)
#undef ZEZAD_EVENT_FLAGS
#undef ZEZAD_KEY_FLAGS
  return table;
}();

int EventFlags(ReplayKind kind) { return KindFlags[uint8_t(kind)]; }

bool FrameItem(ReplayKind kind) { return (EventFlags(kind) & EventFrame) == EventFrame; }

// A window event's entry: its handler's arguments, in order, as its numbers.
template <typename... Arguments>
ReplayItem EntryOf(ReplayKind kind, const std::tuple<Arguments...>& arguments) {
  static_assert(sizeof...(Arguments) <= 3, "an entry keeps at most three numbers");
  const std::array<int32_t, 3> numbers =
      std::apply([](const auto&... value) { return std::array<int32_t, 3>{int32_t(value)...}; }, arguments);
  return {kind, numbers[0], numbers[1], numbers[2]};
}

// Calls the handler with the entry's numbers, in order, as its arguments.
template <typename... Parameters, size_t... I>
void CallWith(WindowEvents& view, void (WindowEvents::*handler)(Parameters...), const ReplayItem& item,
              std::index_sequence<I...>) {
  // Unused by a handler without parameters.
  [[maybe_unused]] const std::array<int32_t, 3> numbers = {item.a, item.b, item.c};
  (view.*handler)(Parameters(numbers[I])...);
}

template <typename... Parameters>
void CallWith(WindowEvents& view, void (WindowEvents::*handler)(Parameters...), const ReplayItem& item) {
  CallWith(view, handler, item, std::index_sequence_for<Parameters...>{});
}

// The cases of a switch over the kinds, one for each window event.
// clang-format 14 takes a macro's case for the start of the next line's.
// clang-format off
#define ZEZAD_HAND_ON_EVENT(kind, number, handler, ...) \
  case ReplayKind::kind: return CallWith(view, &WindowEvents::handler, item);
#define ZEZAD_HAND_ON_KEY(kind, number, handler, altHandler) \
  case ReplayKind::kind: return CallWith(view, item.b != 0 ? &WindowEvents::altHandler : &WindowEvents::handler, item);
// clang-format on

// Hands a window event's entry to its handler; the replay's own kinds go to
// no handler.
void HandOn(WindowEvents& view, const ReplayItem& item) {
  switch (item.kind) {
    ZEZAD_WINDOW_EVENTS(ZEZAD_HAND_ON_EVENT, ZEZAD_HAND_ON_KEY)
    case ReplayKind::Tick:
    case ReplayKind::Pointer:
    case ReplayKind::StartLevel: break;
  }
}

#undef ZEZAD_HAND_ON_EVENT
#undef ZEZAD_HAND_ON_KEY

}  // namespace

ReplayPlatform::ReplayPlatform(const Replay& replay, ReplayHooks hooks, Platform* shown, WindowShell* shownShell)
    : replay_(replay), hooks_(std::move(hooks)), shown_(shown), shownShell_(shownShell) {
  size_ = {replay.width, replay.height};
}

// Ends when the game calls EndDialog, the watcher stops the replay, a problem is noted or the
// items run out. The recorder writes no item for OnDestroy, so it is called here on each of these
// ways out.
int ReplayPlatform::RunDialog(WindowEvents& events) {
  events_ = &events;
  startMs_ = NowMs();
  while (!ended_ && !stopped_ && problem_.empty() && next_ < replay_.items.size()) {
    const ReplayItem& item = replay_.items[next_++];
    // Handlers take their Tick items themselves, so one that turns up here was never asked for.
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

// What the replay keeps for itself (the clock, the pointer, the held keys, the
// window's size, the pace) and the checks of what a file may hold, before the
// entry goes to its handler.
void ReplayPlatform::Play(const ReplayItem& item) {
  switch (item.kind) {
    case ReplayKind::Pointer:
      pointerX_ = item.a;
      pointerY_ = item.b;
      break;
    case ReplayKind::StartLevel:
      if (hooks_.startLevel) hooks_.startLevel(item.a, item.b, item.c);
      break;
    case ReplayKind::Activate:
      if (item.a == WindowInactive) keys_.Clear();
      break;
    case ReplayKind::Timer:
      Pace();
      if (stopped_) return;
      break;
    case ReplayKind::Size:
      if (item.a <= 0 || item.b <= 0 || item.a > 65535 || item.b > 65535) return Fail("a window size out of range");
      size_ = {uint32_t(item.a), uint32_t(item.b)};
      break;
    case ReplayKind::KeyDown:
    case ReplayKind::KeyUp:
      if (item.a < 0 || item.a > 255) return Fail("a key out of range");
      if (item.kind == ReplayKind::KeyDown)
        keys_.Press(KeyState::Keyboard, item.a);
      else
        keys_.Release(KeyState::Keyboard, item.a);
      break;
    case ReplayKind::PadDown:
    case ReplayKind::PadUp:
      if (item.a < 0 || item.a >= pad::ButtonCount) return Fail("a controller button out of range");
      if (pad::KeyOf(item.a) < 0) break;
      if (item.kind == ReplayKind::PadDown)
        keys_.Press(KeyState::Controller, pad::KeyOf(item.a));
      else
        keys_.Release(KeyState::Controller, pad::KeyOf(item.a));
      break;
    default: break;
  }
  HandOn(*events_, item);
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
  if (hooks_.hurry && hooks_.hurry()) {
    hurrying_ = true;
    StopAsked();
    return;
  }
  // The recorded pace starts again from the first frame after a hurry.
  if (hurrying_) startMs_ = NowMs() - double(clock_ - firstTick_);
  hurrying_ = false;
  while (!StopAsked() && shown_ && clockStarted_) {
    const double wait = startMs_ + double(clock_ - firstTick_) - NowMs();
    if (wait <= 0) return;
    if (hooks_.wait)
      hooks_.wait(std::min(wait, napMs));
    else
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
  // Ties the first recorded time to the real time of this moment; Pace measures later frames from
  // that pair.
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
  if (shown_ && !hurrying_) shown_->Present();
}

void ReplayPlatform::RequestRepaint() {
  // The recorder leaves nested paints out, but the Tick items they caused are in the list, so the
  // paint has to run here for them to be taken in turn. Outside RunDialog there is no window to
  // paint.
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
  Note({ReplayKind::Tick, int32_t(now - lastTick_)});
  lastTick_ = now;
  return now;
}

// A repaint the game asks for runs again by itself when the replay plays.
void ReplayRecorder::RequestRepaint() {
  // While the flag is set, OnPaint passes the call on without noting it. Only the outermost
  // request clears the flag, so a request made inside a nested paint does not end it early.
  const bool outer = !nestedPaint_;
  nestedPaint_ = true;
  platform_.RequestRepaint();
  if (outer) nestedPaint_ = false;
}

void ReplayRecorder::Note(const ReplayItem& item) {
  if (full_) return;
  if (replay_.items.size() >= limit_) {
    full_ = true;
    replay_.items.resize(frameEnd_);
    return;
  }
  replay_.items.push_back(item);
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
  Note({ReplayKind::Pointer, x, y});
}

template <typename HandOn>
void ReplayRecorder::Pass(const ReplayItem& item, const HandOn& handOn) {
  const int flags = EventFlags(item.kind);
  // Not a paint of its own: the game's repaint (RequestRepaint above).
  if (item.kind == ReplayKind::Paint && nestedPaint_) return handOn();
  if ((flags & EventAtPointer) != 0) NotePointer();
  Note(item);
  handOn();
  if ((flags & EventFrame) == EventFrame) FrameDone();
}

#define ZEZAD_RECORD_EVENT(kind, number, handler, parameters, arguments, flags)                     \
  void ReplayRecorder::handler parameters {                                                         \
    Pass(EntryOf(ReplayKind::kind, std::make_tuple arguments), [&] { window_.handler arguments; }); \
  }
#define ZEZAD_RECORD_KEY(kind, number, handler, altHandler)                           \
  void ReplayRecorder::handler(int virtualKey) {                                      \
    Pass({ReplayKind::kind, virtualKey, 0}, [&] { window_.handler(virtualKey); });    \
  }                                                                                   \
  void ReplayRecorder::altHandler(int virtualKey) {                                   \
    Pass({ReplayKind::kind, virtualKey, 1}, [&] { window_.altHandler(virtualKey); }); \
  }
ZEZAD_WINDOW_EVENTS(ZEZAD_RECORD_EVENT, ZEZAD_RECORD_KEY)
#undef ZEZAD_RECORD_EVENT
#undef ZEZAD_RECORD_KEY
