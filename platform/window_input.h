#pragma once
#include <array>

#include "platform/key_state.h"
#include "platform/window_shell.h"

// Keys and controller input on their way to the window's handlers, the same
// for every platform: the held keys of both sources, the Alt rule, and the
// left stick pressing d-pad directions.
class WindowInput {
 public:
  // Stick deflections, in the range of -32768..32767: an arrow is pressed
  // beyond the first and let go below the second, so that a stick resting near
  // the edge does not flicker.
  static constexpr int StickPress = 16000;
  static constexpr int StickRelease = 8000;

  // The handlers events go to; none drops them.
  void Attach(WindowEvents* events) { events_ = events; }

  bool Query(int virtualKey) { return keys_.Query(virtualKey); }
  // Held by the keyboard now, without touching the press latch.
  bool KeyboardHolds(int virtualKey) const { return keys_.Down(virtualKey); }

  // A keyboard key (a virtual-key code; others are ignored), pressed or let go
  // with Alt held or not.
  void KeyDown(int virtualKey, bool alt);
  void KeyUp(int virtualKey, bool alt);
  // A controller button (pad::Button; negative ones are ignored).
  void PadDown(int button);
  void PadUp(int button);
  // The left stick's deflection on axis 0 (across) or 1 (up and down).
  void Stick(int axis, int value);
  // Focus loss: everything up, nothing latched, the stick centred.
  void FocusLost();
  // The controller went away: its buttons let go silently, since an
  // unplugged controller chooses nothing.
  void ControllerGone();

 private:
  WindowEvents* events_ = nullptr;
  KeyState keys_;
  // Keys pressed while Alt was held: their release is a system key too, even
  // when Alt went up first, so Alt+Enter never reaches the game as Enter.
  std::array<bool, 256> systemPress_{};
  std::array<int, 2> stick_{};  // -1, 0, 1 per axis: the direction held
};
