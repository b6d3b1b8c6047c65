#pragma once
#include <array>

// Held keys by virtual-key code, from the keyboard and a game controller
// together: a key is down while either source holds it, and a press latches
// it until the next query.
class KeyState {
 public:
  enum Source { Keyboard = 0, Controller = 1 };

  // True when the key was up from both sources and is now down.
  bool Press(Source source, int virtualKey);
  // True when the key is now up from both sources after being down.
  bool Release(Source source, int virtualKey);
  // Down now, or pressed since the previous query; clears the latch.
  bool Query(int virtualKey);
  bool Down(int virtualKey) const;
  // Focus loss: everything up, nothing latched.
  void Clear();
  // A source went away (a controller unplugged): its keys go up. Returns the
  // keys that are up now from both sources, by code, through release.
  template <typename Released>
  void ReleaseAll(Source source, Released release) {
    for (int key = 0; key < 256; ++key) {
      if (Release(source, key)) release(key);
    }
  }

 private:
  std::array<std::array<bool, 256>, 2> held_{};
  std::array<bool, 256> latched_{};
};
