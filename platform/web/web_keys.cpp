/*
 * Turns the two strings of a browser key event into one virtual-key code, or -1. A typed Latin
 * letter wins; otherwise the physical key's name is tried as a letter, a digit, a numpad digit and
 * a function key, and last against the table. OnKey drops a negative result, and passes the others
 * to KeyScrollsPage to decide whether the browser's default is held back.
 */
#include "platform/web/web_keys.h"

#include <cstring>

#include "platform/keys.h"

namespace {

struct Named {
  const char* code;
  int virtualKey;
};

// clang-format off
constexpr Named NamedKeys[] = {
    {"Backspace", vk::Back},      {"Tab", vk::Tab},
    {"Enter", vk::Return},        {"NumpadEnter", vk::Return},
    {"ShiftLeft", vk::Shift},     {"ShiftRight", vk::RightShift},
    {"ControlLeft", vk::Control}, {"ControlRight", vk::RightControl},
    {"AltLeft", vk::Menu},        {"AltRight", vk::RightMenu},
    {"Pause", vk::Pause},         {"Escape", vk::Escape},
    {"Space", vk::Space},         {"PageUp", vk::Prior},
    {"PageDown", vk::Next},       {"End", vk::End},
    {"Home", vk::Home},           {"ArrowLeft", vk::Left},
    {"ArrowUp", vk::Up},          {"ArrowRight", vk::Right},
    {"ArrowDown", vk::Down},      {"Insert", vk::Insert},
    {"Delete", vk::Delete},       {"NumpadMultiply", 106},
    {"NumpadAdd", 107},           {"NumpadSubtract", 109},
    {"NumpadDecimal", 110},       {"NumpadDivide", 111},
    {"Semicolon", 186},           {"Equal", 187},
    {"Comma", 188},               {"Minus", 189},
    {"Period", 190},              {"Slash", 191},
    {"Backquote", 192},           {"BracketLeft", 219},
    {"Backslash", 220},           {"BracketRight", 221},
    {"Quote", 222},               {"IntlBackslash", vk::Oem102},
};
// clang-format on

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The number after prefix when it is all digits and within [low, high].
int NumberAfter(const char* text, const char* prefix, int low, int high) {
  if (!StartsWith(text, prefix)) return -1;
  const char* digits = text + std::strlen(prefix);
  // A bare prefix would otherwise count as 0, which the digit ranges accept.
  if (*digits == '\0') return -1;
  int value = 0;
  for (const char* c = digits; *c; ++c) {
    // Testing value before it grows stops a long run of digits from overflowing: with high 12,
    // "F1234" ends at the 4, when value is 123.
    if (*c < '0' || *c > '9' || value > high) return -1;
    value = value * 10 + (*c - '0');
  }
  return value >= low && value <= high ? value : -1;
}

}  // namespace

int VirtualKeyFromDom(const char* code, const char* key) {
  if (!code) code = "";
  if (!key) key = "";
  // Only a single byte passes, so names like "Enter" and letters outside ASCII, several bytes in
  // UTF-8, go on to code.
  if (key[0] != '\0' && key[1] == '\0') {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if (c >= 'A' && c <= 'Z') return c;
  }
  if (StartsWith(code, "Key") && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0') return code[3];
  if (int digit = NumberAfter(code, "Digit", 0, 9); digit >= 0) return '0' + digit;
  if (int pad = NumberAfter(code, "Numpad", 0, 9); pad >= 0) return vk::Numpad0 + pad;
  // Relies on consecutive function-key codes: "F5" gives vk::F1 + 4.
  if (int f = NumberAfter(code, "F", 1, 12); f >= 0) return vk::F1 + f - 1;
  for (const Named& named : NamedKeys) {
    if (std::strcmp(code, named.code) == 0) return named.virtualKey;
  }
  return -1;
}

bool KeyScrollsPage(int virtualKey) {
  switch (virtualKey) {
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down:
    case vk::Space:
    case vk::Return:
    case vk::Back: return true;
    default: return false;
  }
}
