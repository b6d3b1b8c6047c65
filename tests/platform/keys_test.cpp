#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/key_names.h"
#include "platform/key_state.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "platform/sdl_keys.h"
#include "testkit/fake_platform.h"

namespace {

TEST(KeyState, PressLatchesUntilTheNextQuery) {
  KeyState keys;
  keys.Press(KeyState::Keyboard, vk::Space);
  keys.Release(KeyState::Keyboard, vk::Space);
  EXPECT_TRUE(keys.Query(vk::Space));   // tapped between two polls
  EXPECT_FALSE(keys.Query(vk::Space));  // the query cleared the latch
  keys.Press(KeyState::Keyboard, vk::Left);
  EXPECT_TRUE(keys.Query(vk::Left));
  EXPECT_TRUE(keys.Query(vk::Left));  // still held
  keys.Clear();                       // focus lost
  EXPECT_FALSE(keys.Query(vk::Left));
  EXPECT_FALSE(keys.Query(-1));
  EXPECT_FALSE(keys.Query(256));
}

TEST(KeyState, KeyboardAndControllerHoldTheSameKey) {
  KeyState keys;
  EXPECT_TRUE(keys.Press(KeyState::Keyboard, vk::Left));
  EXPECT_FALSE(keys.Press(KeyState::Controller, vk::Left));  // already down
  EXPECT_FALSE(keys.Release(KeyState::Keyboard, vk::Left));  // controller still holds it
  EXPECT_TRUE(keys.Down(vk::Left));
  EXPECT_TRUE(keys.Release(KeyState::Controller, vk::Left));
  EXPECT_FALSE(keys.Down(vk::Left));
  EXPECT_FALSE(keys.Release(KeyState::Controller, vk::Left));  // not held: no second key-up

  keys.Press(KeyState::Controller, vk::Up);
  keys.Press(KeyState::Controller, vk::Space);
  std::vector<int> released;
  keys.ReleaseAll(KeyState::Controller, [&](int key) { released.push_back(key); });
  EXPECT_EQ(released, (std::vector<int>{vk::Space, vk::Up}));
}

TEST(KeyState, FakePlatformFollowsTheSameRule) {
  FakePlatform fake;
  fake.PressKey(vk::Down);
  fake.ReleaseKey(vk::Down);
  EXPECT_TRUE(fake.AsyncKeyState(vk::Down));
  EXPECT_FALSE(fake.AsyncKeyState(vk::Down));
  fake.PressKey(vk::Up);
  fake.LoseFocus();
  EXPECT_FALSE(fake.AsyncKeyState(vk::Up));
}

TEST(SdlKeys, MapOntoVirtualKeyCodes) {
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scancode;
    int expected;
  } cases[] = {
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_5, SDL_SCANCODE_5, '5'},
      {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_KP_7, SDL_SCANCODE_KP_7, 103},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
      {0x444, SDL_SCANCODE_A, 'A'},  // a Cyrillic layout: the key's position decides
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
      {SDLK_KP_HEXADECIMAL, SDL_SCANCODE_KP_HEXADECIMAL, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode), c.expected) << c.key;
}

// Start is a button of its own, never Escape: Escape quits from the main menu.
TEST(SdlKeys, ControllerButtonsAndTheKeysTheyHold) {
  struct Case {
    int sdl;
    int button;
    int key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad::Left, vk::PadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, pad::Right, vk::PadRight},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, pad::Up, vk::PadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, pad::Down, vk::PadDown},
      {SDL_CONTROLLER_BUTTON_A, pad::A, vk::PadA},
      {SDL_CONTROLLER_BUTTON_B, pad::B, -1},
      {SDL_CONTROLLER_BUTTON_START, pad::Start, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadButtonFromController(c.sdl), c.button) << c.sdl;
    EXPECT_EQ(pad::KeyOf(c.button), c.key) << c.sdl;
  }
  EXPECT_EQ(PadButtonFromController(SDL_CONTROLLER_BUTTON_X), -1);
}

}  // namespace

namespace {

// zezad.ini takes every key by the name SDL gives it: each key SDL names that
// gives the game a virtual key reads back as that key, and the name the game
// writes for a key is one SDL reads as the same key.
TEST(KeyNames, EveryKeySdlNamesReadsAsItsKey) {
  int named = 0;
  for (int scancode = 1; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const char* scancodeName = SDL_GetScancodeName(SDL_Scancode(scancode));
    if (!*scancodeName) continue;
    const SDL_Keycode key = SDL_GetKeyFromName(scancodeName);
    const int virtualKey = VirtualKeyFromSdl(key, SDL_SCANCODE_UNKNOWN);
    if (virtualKey < 0) continue;
    ++named;
    const std::string name = SDL_GetKeyName(key);
    EXPECT_EQ(VirtualKeyFromKeyName(name), virtualKey) << name;
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(VirtualKeyFromKeyName(lower), virtualKey) << lower;
  }
  EXPECT_GT(named, 120);
  for (int virtualKey = 0; virtualKey < 256; ++virtualKey) {
    const char* name = KeyNameOf(virtualKey);
    if (!name) continue;
    EXPECT_EQ(VirtualKeyFromSdl(SDL_GetKeyFromName(name), SDL_SCANCODE_UNKNOWN), virtualKey) << name;
    EXPECT_EQ(VirtualKeyFromKeyName(name), virtualKey) << name;
  }
  EXPECT_EQ(VirtualKeyFromKeyName("NoSuchKey"), -1);
  EXPECT_EQ(VirtualKeyFromKeyName(""), -1);
  EXPECT_EQ(KeyNameOf(-1), nullptr);
  EXPECT_EQ(KeyNameOf(256), nullptr);
}

}  // namespace
