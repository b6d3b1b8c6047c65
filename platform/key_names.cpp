/*
 * Translates between virtual-key codes and the key names that settings are written with. A table
 * of 256 names, built on first use, serves both directions: a code indexes it, and a name is
 * searched through it regardless of case. Reading accepts more than writing gives, since
 * alternative names and the old keypad spelling are tried after the table. Controller buttons stay
 * in a list of their own, outside the table.
 */
#include "platform/key_names.h"

#include <array>
#include <cctype>

#include "platform/keys.h"

namespace {

struct NamedKey {
  int code;
  const char* name;
};

// The name each virtual key is written with, as SDL names the key that gives
// it (platform/sdl_keys.cpp). Letters, digits and function keys are added
// below.
// clang-format off
constexpr NamedKey Names[] = {
    {vk::Back, "Backspace"},   {vk::Tab, "Tab"},           {12, "Clear"},
    {vk::Return, "Return"},    {vk::Shift, "Left Shift"},  {vk::Control, "Left Ctrl"},
    {vk::Menu, "Left Alt"},    {vk::Pause, "Pause"},       {20, "CapsLock"},
    {vk::Escape, "Escape"},    {vk::Space, "Space"},       {vk::Prior, "PageUp"},
    {vk::Next, "PageDown"},    {vk::End, "End"},           {vk::Home, "Home"},
    {vk::Left, "Left"},        {vk::Up, "Up"},             {vk::Right, "Right"},
    {vk::Down, "Down"},        {41, "Select"},             {43, "Execute"},
    {44, "PrintScreen"},       {vk::Insert, "Insert"},     {vk::Delete, "Delete"},
    {47, "Help"},              {91, "Left GUI"},           {92, "Right GUI"},
    {93, "Application"},       {95, "Sleep"},              {106, "Keypad *"},
    {107, "Keypad +"},         {109, "Keypad -"},          {110, "Keypad ."},
    {111, "Keypad /"},         {144, "Numlock"},           {145, "ScrollLock"},
    {166, "AC Back"},          {167, "AC Forward"},        {168, "AC Refresh"},
    {169, "AC Stop"},          {170, "AC Search"},         {171, "AC Bookmarks"},
    {172, "AC Home"},          {173, "AudioMute"},              {174, "VolumeDown"},
    {175, "VolumeUp"},         {176, "AudioNext"},         {177, "AudioPrev"},
    {178, "AudioStop"},        {179, "AudioPlay"},         {180, "Mail"},
    {186, ";"},                {187, "="},                 {188, ","},
    {189, "-"},                {190, "."},                 {191, "/"},
    {192, "`"},                {219, "["},                 {220, "\\"},
    {221, "]"},                {222, "'"},                 {vk::RightShift, "Right Shift"},
    {vk::RightControl, "Right Ctrl"}, {vk::RightMenu, "Right Alt"}, {vk::Oem102, "<"},
};

// Other names of the same keys: SDL's names of the keypad's Enter and of the
// ISO key's place, and the names older files were written with.
constexpr NamedKey OtherNames[] = {
    {vk::Return, "Keypad Enter"}, {93, "Menu"}, {173, "Mute"},              {vk::Shift, "Shift"},
    {vk::Control, "Control"},   {vk::Return, "Return2"}, {vk::Oem102, "NonUSBackslash"},
};

// The controller's buttons the keys page binds, as zezad.ini names them.
constexpr NamedKey ButtonNames[] = {
    {vk::PadA, "Pad A"},   {vk::PadX, "Pad X"},   {vk::PadY, "Pad Y"},
    {vk::PadLeftShoulder, "Pad LB"}, {vk::PadRightShoulder, "Pad RB"}, {vk::PadView, "Pad Back"},
};
// clang-format on

struct Table {
  // Indexed by code; an empty string marks a code without a keyboard name.
  std::array<std::string, 256> names;
  Table() {
    for (const NamedKey& k : Names) names[size_t(k.code)] = k.name;
    // Digits and letters have their character as their code, so 65 is named A.
    for (int c = '0'; c <= '9'; ++c) names[size_t(c)] = std::string(1, char(c));
    for (int c = 'A'; c <= 'Z'; ++c) names[size_t(c)] = std::string(1, char(c));
    // Numpad0 is 96, so code 100 is Keypad 4.
    for (int i = 0; i < 10; ++i)
      names[size_t(vk::Numpad0) + size_t(i)] = std::string("Keypad ").append(std::to_string(i));
    // F1 is 112, so i = 12 names code 124 F13, and the last, F24, is 135.
    for (int i = 0; i < 24; ++i) names[size_t(vk::F1) + size_t(i)] = std::string("F").append(std::to_string(i + 1));
  }
};

// The table lives until the program ends, which keeps the pointers KeyNameOf hands out valid.
const Table& TheTable() {
  static const Table table;
  return table;
}

// tolower is undefined for most negative values, which a plain char may hold, hence the casts.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// "Numpad4", as older files named the keypad's digits.
int OldKeypadName(const std::string& name) {
  // Six letters and one digit: Numpad4 gives 96 + 4 = 100, while Numpad10 is too long.
  if (name.size() != 7 || !SameName(name.substr(0, 6), "Numpad")) return -1;
  const char digit = name[6];
  return digit >= '0' && digit <= '9' ? vk::Numpad0 + (digit - '0') : -1;
}

}  // namespace

// The table's own names are tried before the alternatives. "Menu" is not in the table and so gives
// 93, the Application key, while vk::Menu is reached by "Left Alt".
int VirtualKeyFromKeyName(const std::string& name) {
  if (name.empty()) return -1;
  const auto& names = TheTable().names;
  for (size_t code = 0; code < names.size(); ++code)
    if (!names[code].empty() && SameName(names[code], name)) return int(code);
  for (const NamedKey& k : OtherNames)
    if (SameName(k.name, name)) return k.code;
  for (const NamedKey& k : ButtonNames)
    if (SameName(k.name, name)) return k.code;
  return OldKeypadName(name);
}

// For "Shift", VirtualKeyFromKeyName gives the left code 16 and this the right code 161, so a
// caller can bind both. "Left Shift" names one side only and gives -1.
int RightKeyAlsoNamed(const std::string& name) {
  if (SameName(name, "Shift")) return vk::RightShift;
  if (SameName(name, "Control")) return vk::RightControl;
  return -1;
}

// Controller codes give null here, as their table entries are empty.
const char* KeyNameOf(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return nullptr;
  const std::string& name = TheTable().names[size_t(virtualKey)];
  return name.empty() ? nullptr : name.c_str();
}

// Code 195 gives "Pad A" from the button list; PadUp, 203, is in neither place and gives null.
const char* SettingNameOf(int virtualKey) {
  for (const NamedKey& k : ButtonNames)
    if (k.code == virtualKey) return k.name;
  return KeyNameOf(virtualKey);
}
