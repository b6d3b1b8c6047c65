#pragma once

#include "platform/keys.h"

// Game controller buttons as the game sees them. The left stick presses the
// d-pad directions. The numbers are kept in replays: a new button takes a
// new number.
namespace pad {
enum Button { A = 0, B, Start, Up, Down, Left, Right, X, Y, LeftShoulder, RightShoulder, Back };
constexpr int ButtonCount = Back + 1;

// The key a button holds in the key state: one of its own, which play reads
// by the bindings as it reads the keyboard's keys; -1 for the buttons that
// hold no key (B goes back and Start pauses, wherever the player is).
constexpr int KeyOf(int button) {
  switch (button) {
    case A: return vk::PadA;
    case X: return vk::PadX;
    case Y: return vk::PadY;
    case LeftShoulder: return vk::PadLeftShoulder;
    case RightShoulder: return vk::PadRightShoulder;
    case Back: return vk::PadView;
    case Up: return vk::PadUp;
    case Down: return vk::PadDown;
    case Left: return vk::PadLeft;
    case Right: return vk::PadRight;
    default: return -1;
  }
}

// The button whose key it is, -1 for a key of the keyboard.
constexpr int ButtonOfKey(int virtualKey) {
  for (int button = 0; button < ButtonCount; ++button)
    if (KeyOf(button) == virtualKey) return button;
  return -1;
}

// The buttons the keys page binds to actions; the d-pad and the stick always
// walk, B goes back and Start pauses.
constexpr int BindableButtons[] = {A, X, Y, LeftShoulder, RightShoulder, Back};
constexpr bool Bindable(int button) {
  for (int b : BindableButtons)
    if (b == button) return true;
  return false;
}

// The controller in use, as its maker labels its buttons.
enum class Kind { Generic, Xbox, PlayStation, Nintendo };

// The kind of a controller by the name a browser gives it: its maker's USB
// number and its product's name ("054c-0ce6-DualSense Wireless Controller",
// "Xbox 360 Controller (XInput STANDARD GAMEPAD)"); generic for any other.
Kind KindFromBrowserId(const char* id);
}  // namespace pad
