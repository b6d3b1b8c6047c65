/*
 * Merges two key sources into one state, with a single latch per key shared by both.
 */
#include "platform/key_state.h"

namespace {
bool Valid(int virtualKey) { return virtualKey >= 0 && virtualKey < 256; }
}  // namespace

bool KeyState::Press(Source source, int virtualKey) {
  if (!Valid(virtualKey)) return false;
  // Read before the key is marked as held; afterwards it would always be down.
  bool wasDown = Down(virtualKey);
  held_[source][virtualKey] = true;
  latched_[virtualKey] = true;
  return !wasDown;
}

bool KeyState::Release(Source source, int virtualKey) {
  if (!Valid(virtualKey) || !held_[source][virtualKey]) return false;
  held_[source][virtualKey] = false;
  // If the controller still holds the key, releasing it on the keyboard returns false.
  return !Down(virtualKey);
}

bool KeyState::Query(int virtualKey) {
  if (!Valid(virtualKey)) return false;
  bool result = Down(virtualKey) || latched_[virtualKey];
  latched_[virtualKey] = false;
  return result;
}

bool KeyState::Down(int virtualKey) const {
  return Valid(virtualKey) && (held_[Keyboard][virtualKey] || held_[Controller][virtualKey]);
}

void KeyState::Clear() {
  for (auto& source : held_) source.fill(false);
  latched_.fill(false);
}
