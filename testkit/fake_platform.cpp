/*
 * Replaces the window, clock and input with plain fields that a test sets and reads. Window and
 * context operations change a field and append a name to events, so a test can compare their
 * order. Repaint requests can re-enter RunFrame, and the scoped helper swaps the fake in and the
 * former platform back.
 */
#include "testkit/fake_platform.h"

#include "game/frame.h"

namespace {
// Guards the 256-entry key arrays: -1 and 256 are both refused.
bool ValidKey(int virtualKey) { return virtualKey >= 0 && virtualKey < 256; }
}  // namespace

uint32_t FakePlatform::Ticks() {
  if (clockLog) {
    // Logs the time since the last logged read, not the time itself: reads at 0, 33 and 33 log 0,
    // 33 and 0.
    clockLog->push_back({ReplayKind::Tick, int32_t(now - lastLoggedTick_)});
    lastLoggedTick_ = now;
  }
  return now;
}

void FakePlatform::PressKey(int virtualKey) {
  if (!ValidKey(virtualKey)) return;
  keyDown[virtualKey] = true;
  keyLatched[virtualKey] = true;
}

void FakePlatform::ReleaseKey(int virtualKey) {
  if (ValidKey(virtualKey)) keyDown[virtualKey] = false;
}

void FakePlatform::LoseFocus() {
  // The latches go too, otherwise a key tapped before the focus was lost would still be reported
  // by the next poll.
  keyDown.fill(false);
  keyLatched.fill(false);
}

bool FakePlatform::AsyncKeyState(int virtualKey) {
  if (!ValidKey(virtualKey)) return false;
  bool result = keyDown[virtualKey] || keyLatched[virtualKey];
  // The poll uses up the latch. A key pressed and released between two polls reads true once and
  // then false, while a held key keeps reading true through keyDown.
  keyLatched[virtualKey] = false;
  return result;
}

void FakePlatform::PointerPosition(int& x, int& y) {
  x = pointerX;
  y = pointerY;
}

void FakePlatform::ShowMessageBox(const char* caption, const char* text) {
  messages.push_back({caption ? caption : "", text ? text : ""});
}

void FakePlatform::RequestRepaint() {
  ++repaints;
  // The nested frame finishes before this call returns, so code asking for a repaint must be ready
  // for re-entry. With repaintRunsFrame off, requests are only counted.
  if (repaintRunsFrame) RunFrame();
}

bool FakePlatform::SetDisplayMode800x600() {
  ++displayModeRequests;
  events.push_back("display mode");
  // Only the screen changes here; the window keeps its old size until PlaceWindowOverScreen copies
  // the new one.
  if (displayModeGranted) screen = {800, 600};
  return displayModeGranted;
}

WindowSize FakePlatform::PlaceWindowOverScreen() {
  events.push_back("place window");
  size = screen;
  return size;
}

bool FakePlatform::CreateGLContext() {
  events.push_back("create context");
  hasContext = contextGranted;
  return contextGranted;
}

void FakePlatform::DeleteGLContext() {
  events.push_back("delete context");
  hasContext = false;
}

void FakePlatform::SetWindowIcon(const char* bmpPath) { icon = bmpPath ? bmpPath : ""; }

void FakePlatform::StartFrameTimer() {
  events.push_back("start timer");
  timerRunning = true;
}

void FakePlatform::StopFrameTimer() {
  events.push_back("stop timer");
  timerRunning = false;
}

void FakePlatform::EndDialog(int code) {
  events.push_back("end dialog");
  dialogEnded = true;
  exitCode = code;
}

void FakePlatform::ToggleFullscreen() {
  events.push_back("toggle fullscreen");
  fullscreen = !fullscreen;
}

// The installed platform is captured before the body replaces it; afterwards ThePlatform() would
// no longer give the one to restore.
ScopedFakePlatform::ScopedFakePlatform() : previous_(&ThePlatform()) { SetPlatform(&fake_); }

ScopedFakePlatform::~ScopedFakePlatform() { SetPlatform(previous_); }
