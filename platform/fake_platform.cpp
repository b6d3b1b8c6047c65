/*
 * Replaces the real platform with plain fields: keys, pointer and display answers are set by the
 * caller, while requests are counted or stored to be looked at afterwards.
 */
#include "platform/fake_platform.h"

#include "game/frame.h"

namespace {
bool ValidKey(int virtualKey) { return virtualKey >= 0 && virtualKey < 256; }
}  // namespace

void FakePlatform::PressKey(int virtualKey) {
  if (!ValidKey(virtualKey)) return;
  keyDown[virtualKey] = true;
  keyLatched[virtualKey] = true;
}

void FakePlatform::ReleaseKey(int virtualKey) {
  if (ValidKey(virtualKey)) keyDown[virtualKey] = false;
}

void FakePlatform::LoseFocus() {
  keyDown.fill(false);
  keyLatched.fill(false);
}

// The latch reports a key pressed and released between two queries once; a held key keeps
// reporting true.
bool FakePlatform::AsyncKeyState(int virtualKey) {
  if (!ValidKey(virtualKey)) return false;
  bool result = keyDown[virtualKey] || keyLatched[virtualKey];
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
  // The frame runs inside the request, before it returns.
  if (repaintRunsFrame) RunFrame();
}

bool FakePlatform::SetDisplayMode800x600() {
  ++displayModeRequests;
  if (displayModeGranted) size = {800, 600};
  return displayModeGranted;
}

// Remembers the platform in use before replacing it, so nested scopes restore correctly in reverse
// order.
ScopedFakePlatform::ScopedFakePlatform() : previous_(&ThePlatform()) { SetPlatform(&fake_); }

ScopedFakePlatform::~ScopedFakePlatform() { SetPlatform(previous_); }
