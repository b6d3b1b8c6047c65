#pragma once

#include "platform/keys.h"

// Game controller buttons as the game sees them. The left stick presses the
// d-pad directions.
namespace pad {
enum Button { A = 0, B, Start, Up, Down, Left, Right };

// The key a button holds in the key state: one of its own, which play reads
// as the d-pad walking and A throwing whatever the keyboard's keys are bound
// to; -1 for buttons that hold no key.
constexpr int KeyOf(int button) {
  switch (button) {
    case A: return vk::PadA;
    case Up: return vk::PadUp;
    case Down: return vk::PadDown;
    case Left: return vk::PadLeft;
    case Right: return vk::PadRight;
    default: return -1;
  }
}
}  // namespace pad
