#pragma once

#include "platform/keys.h"

// Game controller buttons as the game sees them. The left stick presses the
// d-pad directions.
namespace pad {
enum Button { A = 0, B, Start, Up, Down, Left, Right };

// The key a button holds in the key state, so that play reads the d-pad as the
// arrows and A as Space; -1 for buttons that hold no key.
constexpr int KeyOf(int button) {
  switch (button) {
    case A: return vk::Space;
    case Up: return vk::Up;
    case Down: return vk::Down;
    case Left: return vk::Left;
    case Right: return vk::Right;
    default: return -1;
  }
}
}  // namespace pad
