/*
 * Updates the key state first and then calls the handler, so a handler that queries a key sees the
 * new state. Stick directions become PadDown and PadUp calls and take the same path as real
 * buttons.
 */
#include "platform/window_input.h"

#include "platform/pad.h"

void WindowInput::KeyDown(int virtualKey, bool alt) {
  if (virtualKey < 0 || virtualKey > 255) return;
  systemPress_[virtualKey] = alt;
  keys_.Press(KeyState::Keyboard, virtualKey);
  if (!events_) return;
  if (alt)
    events_->OnSysKeyDown(virtualKey);
  else
    events_->OnKeyDown(virtualKey);
}

void WindowInput::KeyUp(int virtualKey, bool alt) {
  if (virtualKey < 0 || virtualKey > 255) return;
  alt = alt || systemPress_[virtualKey];
  // Cleared before Release can end the call, so the mark never outlives this release.
  systemPress_[virtualKey] = false;
  if (!keys_.Release(KeyState::Keyboard, virtualKey) || !events_) return;
  if (alt)
    events_->OnSysKeyUp(virtualKey);
  else
    events_->OnKeyUp(virtualKey);
}

void WindowInput::PadDown(int button) {
  if (button < 0) return;
  if (pad::KeyOf(button) >= 0) keys_.Press(KeyState::Controller, pad::KeyOf(button));
  if (events_) events_->OnPadButtonDown(button);
}

void WindowInput::PadUp(int button) {
  if (button < 0) return;
  if (pad::KeyOf(button) >= 0) keys_.Release(KeyState::Controller, pad::KeyOf(button));
  if (events_) events_->OnPadButtonUp(button);
}

void WindowInput::Stick(int axis, int value) {
  if (axis < 0 || axis > 1) return;
  const int negative = axis == 0 ? pad::Left : pad::Up;
  const int positive = axis == 0 ? pad::Right : pad::Down;
  int& held = stick_[axis];
  int wanted = held;
  // Between the thresholds the held direction stays: 17000 presses Right, 10000 keeps it, 7000
  // lets it go.
  if (value <= -StickPress)
    wanted = -1;
  else if (value >= StickPress)
    wanted = 1;
  else if (value > -StickRelease && value < StickRelease)
    wanted = 0;
  if (wanted == held) return;
  // A swing from 17000 to -17000 lets Right go before Left is pressed.
  if (held != 0) PadUp(held < 0 ? negative : positive);
  held = wanted;
  if (wanted != 0) PadDown(wanted < 0 ? negative : positive);
}

// A stick still pushed past StickPress counts as a new press at the next Stick call.
void WindowInput::FocusLost() {
  keys_.Clear();
  systemPress_.fill(false);
  stick_.fill(0);
}

void WindowInput::ControllerGone() {
  // Set directly, since going through Stick would send OnPadButtonUp.
  stick_.fill(0);
  keys_.ReleaseAll(KeyState::Controller, [](int) {});
}
