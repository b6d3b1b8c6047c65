#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/replay_file.h"
#include "platform/window_shell.h"

// A platform for tests: the clock, keys and pointer are whatever the test sets,
// message boxes and presents are recorded, and a repaint runs RunFrame nested.
class FakePlatform : public Platform, public WindowShell {
 public:
  struct Message {
    std::string caption;
    std::string text;
  };

  uint32_t now = 0;
  int pointerX = 0;
  int pointerY = 0;
  std::array<bool, 256> keyDown{};
  std::array<bool, 256> keyLatched{};
  std::vector<Message> messages;
  // The last level link given (GiveLevelLink).
  std::string levelLink;
  // What each key writes on the layout the test pretends (KeyCaption).
  std::array<std::string, 256> keyCaptions{};
  // The replays the game asked to show (WatchReplay), and whether it can.
  std::vector<std::string> watched;
  bool watches = true;
  int presents = 0;
  int repaints = 0;
  bool repaintRunsFrame = true;
  bool displayModeGranted = true;
  int displayModeRequests = 0;
  WindowSize size{800, 600};
  WindowSize screen{1920, 1080};
  bool contextGranted = true;
  bool hasContext = false;
  bool timerRunning = false;
  bool dialogEnded = false;
  int exitCode = 0;
  bool canExit = true;  // false: a page in the browser
  bool fullscreen = true;
  pad::Kind padKind = pad::Kind::Generic;  // the controller the test pretends
  std::string icon;
  // Window and context operations in the order they were asked for.
  std::vector<std::string> events;

  // The key goes down (and is latched); ReleaseKey lifts it but keeps the latch.
  void PressKey(int virtualKey);
  void ReleaseKey(int virtualKey);
  void LoseFocus();

  // When set, every read of the clock is written down here, as a replay holds it.
  std::vector<ReplayItem>* clockLog = nullptr;

  uint32_t Ticks() override;
  bool AsyncKeyState(int virtualKey) override;
  void PointerPosition(int& x, int& y) override;
  void ShowMessageBox(const char* caption, const char* text) override;
  bool GiveLevelLink(const std::string& part) override {
    levelLink = part;
    return true;
  }
  std::string KeyCaption(int virtualKey) override {
    return virtualKey >= 0 && virtualKey < 256 ? keyCaptions[size_t(virtualKey)] : std::string();
  }
  bool WatchReplay(const std::string& path) override {
    watched.push_back(path);
    return watches;
  }
  void Present() override { ++presents; }
  void RequestRepaint() override;
  bool SetDisplayMode800x600() override;
  WindowSize GetWindowSize() override { return size; }
  WindowSize PlaceWindowOverScreen() override;
  WindowSize DrawableSize() override { return size; }
  bool CreateGLContext() override;
  void DeleteGLContext() override;
  void SetWindowIcon(const char* bmpPath) override;
  void StartFrameTimer() override;
  void StopFrameTimer() override;
  void EndDialog(int code) override;
  bool CanExit() override { return canExit; }
  pad::Kind PadKind() override { return padKind; }
  void ToggleFullscreen() override;

 private:
  uint32_t lastLoggedTick_ = 0;
};

// Installs a fresh FakePlatform for the lifetime of the object and restores
// the previous platform afterwards.
class ScopedFakePlatform {
 public:
  ScopedFakePlatform();
  ~ScopedFakePlatform();
  ScopedFakePlatform(const ScopedFakePlatform&) = delete;
  ScopedFakePlatform& operator=(const ScopedFakePlatform&) = delete;
  FakePlatform* operator->() { return &fake_; }
  FakePlatform& operator*() { return fake_; }

 private:
  FakePlatform fake_;
  Platform* previous_;
};
