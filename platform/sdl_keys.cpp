/*
 * Translates between SDL's keys and controller buttons and the game's own codes. A pressed key is
 * looked up by its scancode first and by its keycode only when the place gives no code. The way
 * back leads from a code to a scancode, and a keycode can be turned into the text that captions
 * it. One table serves both directions, so a row added or moved there can change both what a key
 * gives and which key a code leads back to. Nothing here keeps state, so the calls may come in any
 * order.
 */
#include "platform/sdl_keys.h"

#include "platform/keys.h"
#include "platform/pad.h"

namespace {

// One row pairs a place with a code. Several places may share a code, but each place has one row.
struct PlacedKey {
  SDL_Scancode scancode;
  int code;
};

// The keys by where they lie, named as on a US keyboard: a binding stays on
// its key whatever layout is chosen. Letters, digits, function keys and the
// keypad's digits follow by their ranges.
// clang-format off
constexpr PlacedKey Placed[] = {
    {SDL_SCANCODE_RETURN, vk::Return},        {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape},        {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, vk::Tab},              {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_MINUS, 189},                {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_LEFTBRACKET, 219},          {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_BACKSLASH, 220},            {SDL_SCANCODE_NONUSHASH, 220},
    {SDL_SCANCODE_SEMICOLON, 186},            {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_GRAVE, 192},                {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_PERIOD, 190},               {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102}, {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_PRINTSCREEN, 44},           {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_PAUSE, vk::Pause},          {SDL_SCANCODE_INSERT, vk::Insert},
    {SDL_SCANCODE_HOME, vk::Home},            {SDL_SCANCODE_PAGEUP, vk::Prior},
    {SDL_SCANCODE_DELETE, vk::Delete},        {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_PAGEDOWN, vk::Next},        {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_LEFT, vk::Left},            {SDL_SCANCODE_DOWN, vk::Down},
    {SDL_SCANCODE_UP, vk::Up},                {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_KP_DIVIDE, 111},            {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_MINUS, 109},             {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_PERIOD, 110},            {SDL_SCANCODE_KP_0, vk::Numpad0},
    {SDL_SCANCODE_APPLICATION, 93},           {SDL_SCANCODE_LCTRL, vk::Control},
    {SDL_SCANCODE_LSHIFT, vk::Shift},         {SDL_SCANCODE_LALT, vk::Menu},
    {SDL_SCANCODE_LGUI, 91},                  {SDL_SCANCODE_RCTRL, vk::RightControl},
    {SDL_SCANCODE_RSHIFT, vk::RightShift},    {SDL_SCANCODE_RALT, vk::RightMenu},
    {SDL_SCANCODE_RGUI, 92},
};
// clang-format on

int VirtualKeyOfPlace(SDL_Scancode scancode) {
  // SDL numbers the letters without gaps, so the offset from A carries over: SDL_SCANCODE_C lies 2
  // past A and gives 'C'.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
  // SDL's scancodes put 0 after 9, not before 1, so 0 cannot join this range and has its own test.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return vk::F1 + (scancode - SDL_SCANCODE_F1);
  // F13 to F24 are a second run of scancodes, not adjoining F12, but their codes continue the
  // first: F13 gives vk::F1 + 12.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return vk::F1 + 12 + (scancode - SDL_SCANCODE_F13);
  // The keypad's 0 also follows its 9 in SDL's order; it is found in the table instead.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return vk::Numpad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
  for (const PlacedKey& k : Placed)
    if (k.scancode == scancode) return k.code;
  // Tells VirtualKeyFromSdl to try the keycode.
  return -1;
}

}  // namespace

std::string CaptionOfSdlKey(SDL_Keycode key) {
  // Keycodes up to the space are control characters or no key at all, and 0x7F is Delete. The mask
  // bit marks keys that SDL names by scancode because they write no character of their own, such
  // as arrows and the keypad. Past 0x10FFFF there is no Unicode character to encode.
  if (key <= ' ' || key == 0x7F || (key & SDLK_SCANCODE_MASK) != 0 || key > 0x10FFFF) return {};
  char32_t c = char32_t(key);
  // Small letters of these ranges lie 0x20 above their capitals: 0x445 becomes 0x425. The division
  // sign 0xF7 sits among them and must stay as it is, as do 0xDF and 0xFF, whose capitals are not
  // 0x20 below. The Cyrillic letters from 0x450 lie 0x50 above theirs: 0x451 becomes 0x401.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F))
    c -= 0x20;
  else if (c >= 0x450 && c <= 0x45F)
    c -= 0x50;
  std::string utf8;
  // The size of the character decides how many UTF-8 bytes it takes; the first byte tells the
  // length and each later one carries six bits.
  if (c < 0x80) {
    utf8 += char(c);
  } else if (c < 0x800) {
    // For 0x425 the upper bits are 0x10 and the lower six 0x25, which gives the bytes D0 A5.
    utf8 += char(0xC0 | (c >> 6));
    utf8 += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += char(0xE0 | (c >> 12));
    utf8 += char(0x80 | ((c >> 6) & 0x3F));
    utf8 += char(0x80 | (c & 0x3F));
  } else {
    // The limit checked at the start keeps c >> 18 at 4 or less, so the first byte is at most F4.
    utf8 += char(0xF0 | (c >> 18));
    utf8 += char(0x80 | ((c >> 12) & 0x3F));
    utf8 += char(0x80 | ((c >> 6) & 0x3F));
    utf8 += char(0x80 | (c & 0x3F));
  }
  return utf8;
}

// Undoes the letter and digit ranges and the table. Function keys and the keypad's 1 to 9 are not
// looked up here.
SDL_Scancode ScancodeOfVirtualKey(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return SDL_Scancode(SDL_SCANCODE_A + (virtualKey - 'A'));
  if (virtualKey >= '1' && virtualKey <= '9') return SDL_Scancode(SDL_SCANCODE_1 + (virtualKey - '1'));
  if (virtualKey == '0') return SDL_SCANCODE_0;
  // The first row with the code wins, so the order of the table matters: vk::Return leads to the
  // main Return key rather than the keypad's Enter, and 220 to the backslash.
  for (const PlacedKey& k : Placed)
    if (k.code == virtualKey) return k.scancode;
  return SDL_SCANCODE_UNKNOWN;
}

// The keycode is not read when the place is known, so a caller that has only a scancode may pass
// SDLK_UNKNOWN, as SdlPlatform::DeadKey does.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
  const int placed = VirtualKeyOfPlace(scancode);
  if (placed >= 0) return placed;
  // A key with no place the game knows (a media key) goes by what it does.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  // Digit keycodes are the characters themselves, so here 0 does come before 1 and one range is
  // enough.
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + (key - SDLK_F1);
  if (key >= SDLK_F13 && key <= SDLK_F24) return vk::F1 + 12 + (key - SDLK_F13);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return vk::Numpad0 + 1 + (key - SDLK_KP_1);
  // Single keys that no range covers. Keys that the table also holds get the same code here, so a
  // key gives one code whichever way it is found: a semicolon is 186 by place and by keycode.
  switch (key) {
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_LSHIFT: return vk::Shift;
    case SDLK_RSHIFT: return vk::RightShift;
    case SDLK_LCTRL: return vk::Control;
    case SDLK_RCTRL: return vk::RightControl;
    case SDLK_LALT: return vk::Menu;
    case SDLK_RALT: return vk::RightMenu;
    case SDLK_LESS: return vk::Oem102;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_CLEAR: return 12;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_SELECT: return 41;
    case SDLK_EXECUTE: return 43;
    case SDLK_PRINTSCREEN: return 44;
    case SDLK_HELP: return 47;
    case SDLK_LGUI: return 91;
    case SDLK_RGUI: return 92;
    case SDLK_APPLICATION:
    case SDLK_MENU: return 93;
    case SDLK_SLEEP: return 95;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    case SDLK_AC_BACK: return 166;
    case SDLK_AC_FORWARD: return 167;
    case SDLK_AC_REFRESH: return 168;
    case SDLK_AC_STOP: return 169;
    case SDLK_AC_SEARCH: return 170;
    case SDLK_AC_BOOKMARKS: return 171;
    case SDLK_AC_HOME: return 172;
    case SDLK_AUDIOMUTE:
    case SDLK_MUTE: return 173;
    case SDLK_VOLUMEDOWN: return 174;
    case SDLK_VOLUMEUP: return 175;
    case SDLK_AUDIONEXT: return 176;
    case SDLK_AUDIOPREV: return 177;
    case SDLK_AUDIOSTOP: return 178;
    case SDLK_AUDIOPLAY: return 179;
    case SDLK_MAIL: return 180;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_PAGEUP: return vk::Prior;
    case SDLK_PAGEDOWN: return vk::Next;
    case SDLK_END: return vk::End;
    case SDLK_HOME: return vk::Home;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_INSERT: return vk::Insert;
    case SDLK_DELETE: return vk::Delete;
    case SDLK_KP_0: return vk::Numpad0;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    // Neither place nor keycode is known.
    default: return -1;
  }
}

// Takes a plain int because SDL's event carries the button as a bare number.
int PadButtonFromController(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad::Down;
    // The face buttons go by position, since SdlPlatform::Init turns off SDL's use of the printed
    // labels.
    case SDL_CONTROLLER_BUTTON_A: return pad::A;
    case SDL_CONTROLLER_BUTTON_B: return pad::B;
    case SDL_CONTROLLER_BUTTON_START: return pad::Start;
    case SDL_CONTROLLER_BUTTON_X: return pad::X;
    case SDL_CONTROLLER_BUTTON_Y: return pad::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return pad::Back;
    // Dispatch hands this -1 on to PadDown and PadUp without testing it.
    default: return -1;
  }
}
