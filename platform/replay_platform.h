#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/key_state.h"
#include "platform/platform.h"
#include "platform/replay_file.h"
#include "platform/window_shell.h"

// Hooks a replay calls; they stay empty where nothing is wanted.
struct ReplayHooks {
  // After every frame the window ran (shown, painted, timer).
  std::function<void()> afterFrame;
  // A level started the way the menus start one.
  std::function<void(int32_t level, int32_t charges, int32_t courage)> startLevel;
  // Before every frame of the timer and, on a window, every little while it
  // waits for one: true when the watcher wants the replay to stop there.
  std::function<bool()> stopWatching;
  // Before every frame of the timer: true while the frames are to go by as
  // fast as they can, shown to no one.
  std::function<bool()> hurry;
  // Waits that long for the next frame's moment, shown; empty: the thread
  // sleeps (a page hands itself back to the browser instead).
  std::function<void(double ms)> wait;
};

// Plays a replay to the window's handlers in place of a real event loop: the
// clock, the keys, the pointer and every message are the recorded ones. With
// a window (shown) the frames are drawn there at the recorded pace; without
// one they run as fast as they can and nothing is shown.
class ReplayPlatform : public Platform, public WindowShell {
 public:
  ReplayPlatform(const Replay& replay, ReplayHooks hooks, Platform* shown = nullptr, WindowShell* shownShell = nullptr);

  // Plays the whole replay and returns the exit code the game ended with.
  int RunDialog(WindowEvents& events);
  // Empty while the game asked for exactly what was recorded; otherwise what
  // went another way.
  const std::string& Problem() const { return problem_; }
  // Whether the watcher stopped the replay before its end (nothing went
  // another way: the rest was just not played).
  bool Stopped() const { return stopped_; }

  uint32_t Ticks() override;
  bool AsyncKeyState(int virtualKey) override { return keys_.Query(virtualKey); }
  void PointerPosition(int& x, int& y) override;
  void ShowMessageBox(const char* caption, const char* text) override;
  void Present() override;
  void RequestRepaint() override;
  void EndDialog(int exitCode) override;
  bool SetDisplayMode800x600() override { return true; }
  WindowSize GetWindowSize() override { return size_; }
  WindowSize PlaceWindowOverScreen() override { return size_; }
  WindowSize DrawableSize() override { return size_; }
  bool CreateGLContext() override;
  void DeleteGLContext() override;
  void SetWindowIcon(const char* bmpPath) override;
  void StartFrameTimer() override {}
  void StopFrameTimer() override {}
  void ToggleFullscreen() override {}

 private:
  void Play(const ReplayItem& item);
  void Fail(const std::string& problem);
  void Pace();
  bool StopAsked();

  const Replay& replay_;
  ReplayHooks hooks_;
  Platform* shown_;
  WindowShell* shownShell_;
  WindowEvents* events_ = nullptr;
  size_t next_ = 0;
  uint32_t clock_ = 0;
  uint32_t firstTick_ = 0;
  bool clockStarted_ = false;
  double startMs_ = 0;
  KeyState keys_;
  int pointerX_ = 0;
  int pointerY_ = 0;
  WindowSize size_;
  bool ended_ = false;
  bool stopped_ = false;
  bool hurrying_ = false;
  int exitCode_ = 0;
  std::string problem_;
};

// Sits between a real platform and the window: passes everything on and
// writes down what the game was given, for a replay of the run.
class ReplayRecorder : public Platform, public WindowShell, public WindowEvents {
 public:
  ReplayRecorder(Platform& platform, WindowShell& shell, WindowEvents& window, std::function<void()> afterFrame);

  // What was recorded so far; the header is the caller's to fill.
  Replay& Recording() { return replay_; }
  // A recording that reaches `limit` entries ends at the last whole frame
  // before it, so that it still plays as recorded, and takes no more.
  void SetLimit(size_t limit) { limit_ = limit; }
  bool Full() const { return full_; }

  uint32_t Ticks() override;
  bool AsyncKeyState(int virtualKey) override { return platform_.AsyncKeyState(virtualKey); }
  void PointerPosition(int& x, int& y) override { platform_.PointerPosition(x, y); }
  void ShowMessageBox(const char* caption, const char* text) override { platform_.ShowMessageBox(caption, text); }
  void Present() override { platform_.Present(); }
  void RequestRepaint() override;
  void EndDialog(int exitCode) override { platform_.EndDialog(exitCode); }
  std::string KeyCaption(int virtualKey) override { return platform_.KeyCaption(virtualKey); }
  pad::Kind PadKind() override { return platform_.PadKind(); }
  bool WatchReplay(const std::string& path) override { return platform_.WatchReplay(path); }
  bool GiveLevelLink(const std::string& part) override { return platform_.GiveLevelLink(part); }
  bool SetDisplayMode800x600() override { return shell_.SetDisplayMode800x600(); }
  WindowSize GetWindowSize() override { return shell_.GetWindowSize(); }
  WindowSize PlaceWindowOverScreen() override { return shell_.PlaceWindowOverScreen(); }
  WindowSize DrawableSize() override { return shell_.DrawableSize(); }
  bool CreateGLContext() override { return shell_.CreateGLContext(); }
  void DeleteGLContext() override { shell_.DeleteGLContext(); }
  void SetWindowIcon(const char* bmpPath) override { shell_.SetWindowIcon(bmpPath); }
  void StartFrameTimer() override { shell_.StartFrameTimer(); }
  void StopFrameTimer() override { shell_.StopFrameTimer(); }
  void ToggleFullscreen() override { shell_.ToggleFullscreen(); }
  std::string DroppedFile() override { return shell_.DroppedFile(); }

  // Every event of platform/window_event_list.h: written down, then handed on.
  ZEZAD_WINDOW_EVENT_OVERRIDES
  void OnDestroy() override { window_.OnDestroy(); }

 private:
  // Writes a window event's entry down, with what its kind's flags ask for,
  // around handing the event on to the window.
  template <typename HandOn>
  void Pass(const ReplayItem& item, const HandOn& handOn);
  void Note(const ReplayItem& item);
  // A frame has run: the recording is whole up to here.
  void FrameDone();
  // The pointer as the window will see it, written down when it moved.
  void NotePointer();

  Platform& platform_;
  WindowShell& shell_;
  WindowEvents& window_;
  std::function<void()> afterFrame_;
  Replay replay_;
  uint32_t lastTick_ = 0;
  int pointerX_ = 0;
  int pointerY_ = 0;
  bool nestedPaint_ = false;
  size_t limit_ = MaxReplayItems;
  size_t frameEnd_ = 0;
  bool full_ = false;
};
