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
  // Codes outside 0 to 255 count as not pressed; -1 is also what an unmapped SDL key turns into.
  EXPECT_FALSE(keys.Query(-1));
  EXPECT_FALSE(keys.Query(256));
}

// Press returns true only when the key was up for both sources, and Release only when the last
// holder lets go. A caller can therefore send one key-down and one key-up however the two overlap.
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
  // The callback gets the keys in order of their codes, not of pressing: Space (32) comes before
  // Up (38), though Up was pressed first.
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
  // Losing focus drops the press together with its latch; otherwise the next query would still
  // report Up.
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
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, vk::RightControl},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, vk::RightShift},
      {SDLK_AUDIOMUTE, SDL_SCANCODE_UNKNOWN, 173},  // no place: by what it does
      // Every key by its place, whatever it writes on the layout in use:
      // Russian,
      {0x444, SDL_SCANCODE_A, 'A'},
      {0x445, SDL_SCANCODE_LEFTBRACKET, 219},
      {0x44A, SDL_SCANCODE_RIGHTBRACKET, 221},
      {0x436, SDL_SCANCODE_SEMICOLON, 186},
      {0x44D, SDL_SCANCODE_APOSTROPHE, 222},
      {0x431, SDL_SCANCODE_COMMA, 188},
      {0x44E, SDL_SCANCODE_PERIOD, 190},
      {0x451, SDL_SCANCODE_GRAVE, 192},
      {'.', SDL_SCANCODE_SLASH, 191},
      // German (the dead keys give SDL no key at all),
      {0xDF, SDL_SCANCODE_MINUS, 189},
      {0, SDL_SCANCODE_EQUALS, 187},
      {0xFC, SDL_SCANCODE_LEFTBRACKET, 219},
      {'+', SDL_SCANCODE_RIGHTBRACKET, 221},
      {0xF6, SDL_SCANCODE_SEMICOLON, 186},
      {0xE4, SDL_SCANCODE_APOSTROPHE, 222},
      {'#', SDL_SCANCODE_BACKSLASH, 220},
      {'#', SDL_SCANCODE_NONUSHASH, 220},
      {0, SDL_SCANCODE_GRAVE, 192},
      {'<', SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102},
      {SDLK_z, SDL_SCANCODE_Y, 'Y'},
      // and French.
      {0xB2, SDL_SCANCODE_GRAVE, 192},
      {0xF9, SDL_SCANCODE_APOSTROPHE, 222},
      {'*', SDL_SCANCODE_BACKSLASH, 220},
      {'^', SDL_SCANCODE_LEFTBRACKET, 219},
      {SDLK_a, SDL_SCANCODE_Q, 'Q'},
      {'&', SDL_SCANCODE_1, '1'},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
      {SDLK_KP_HEXADECIMAL, SDL_SCANCODE_KP_HEXADECIMAL, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode), c.expected) << c.key;
}

// A key is named by what it writes, in capitals; the keys that write
// nothing a player reads are named by the game.
TEST(SdlKeys, CaptionsAreWhatTheKeyWritesInCapitals) {
  const struct {
    SDL_Keycode key;
    const char* caption;
  } cases[] = {
      {'a', "A"},      {0x445, "Х"},      {0x451, "Ё"},      {0x44A, "Ъ"},      {0xDF, "ß"},
      {0xFC, "Ü"},     {0xB2, "²"},       {0xB4, "´"},       {'+', "+"},        {'[', "["},
      {0xF9, "Ù"},     {'^', "^"},        {SDLK_SPACE, ""},  {SDLK_RETURN, ""}, {SDLK_LEFT, ""},
      {SDLK_KP_4, ""}, {SDLK_DELETE, ""}, {SDLK_ESCAPE, ""}, {0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CaptionOfSdlKey(c.key), c.caption) << c.key;
}

// Every key the game knows by its place comes back as itself from that place.
TEST(SdlKeys, EveryPlacedKeyComesBackFromItsPlace) {
  int placed = 0;
  for (int virtualKey = 0; virtualKey < 256; ++virtualKey) {
    const SDL_Scancode place = ScancodeOfVirtualKey(virtualKey);
    if (place == SDL_SCANCODE_UNKNOWN) continue;
    ++placed;
    EXPECT_EQ(VirtualKeyFromSdl(SDLK_UNKNOWN, place), virtualKey) << virtualKey;
    EXPECT_NE(KeyNameOf(virtualKey), nullptr) << virtualKey;
  }
  EXPECT_GT(placed, 80);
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
      {SDL_CONTROLLER_BUTTON_X, pad::X, vk::PadX},
      {SDL_CONTROLLER_BUTTON_Y, pad::Y, vk::PadY},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, pad::LeftShoulder, vk::PadLeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, pad::RightShoulder, vk::PadRightShoulder},
      {SDL_CONTROLLER_BUTTON_BACK, pad::Back, vk::PadView},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadButtonFromController(c.sdl), c.button) << c.sdl;
    EXPECT_EQ(pad::KeyOf(c.button), c.key) << c.sdl;
    if (c.key >= 0) {
      EXPECT_EQ(pad::ButtonOfKey(c.key), c.button) << c.sdl;
    }
  }
  EXPECT_EQ(PadButtonFromController(SDL_CONTROLLER_BUTTON_GUIDE), -1);
  EXPECT_EQ(pad::ButtonOfKey(vk::Space), -1);
}

// The browser's build tells a controller's kind from its name alone.
TEST(PadKinds, TheBrowsersNameOfAControllerTellsItsKind) {
  const struct {
    const char* id;
    pad::Kind kind;
  } cases[] = {
      {"054c-0ce6-DualSense Wireless Controller", pad::Kind::PlayStation},
      {"Sony PLAYSTATION(R)3 Controller", pad::Kind::PlayStation},
      {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", pad::Kind::Xbox},
      {"045e-0b13-Wireless Controller", pad::Kind::Xbox},
      {"057e-2009-Pro Controller", pad::Kind::Nintendo},
      {"Joy-Con (L/R) (STANDARD GAMEPAD Vendor: 057e)", pad::Kind::Nintendo},
      {"28de-1205-Controller", pad::Kind::Generic},
      {"", pad::Kind::Generic},
      {nullptr, pad::Kind::Generic},
  };
  for (const auto& c : cases) EXPECT_EQ(pad::KindFromBrowserId(c.id), c.kind) << (c.id ? c.id : "null");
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
