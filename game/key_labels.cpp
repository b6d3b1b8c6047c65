/*
 * Turns virtual keys into the text the player sees and lists the keys of a binding in that form.
 * KeyLabel tries its sources in turn: the controller's button, the character the layout writes,
 * then the fixed key name, translated unless the game is in English. KeysOfBinding labels what
 * KeysBoundTo finds in the global KeyBindings, so both show the bindings as they stand at the
 * call.
 */
#include "game/key_labels.h"

#include "game/input.h"
#include "game/pad_labels.h"
#include "gfx/text.h"
#include "platform/key_names.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/platform.h"

namespace {

struct OwnName {
  int code;
  const char* english;  // translated where shown
};

// Keys with names of their own in other languages; the rest keep the names
// printed on them.
// clang-format off
constexpr OwnName OwnNames[] = {
    {vk::Left, TrLater("Left")},               {vk::Right, TrLater("Right")},
    {vk::Up, TrLater("Up")},                   {vk::Down, TrLater("Down")},
    {vk::Return, TrLater("Return")},           {vk::Space, TrLater("Space")},
    {vk::Back, TrLater("Backspace")},          {vk::Shift, TrLater("Left Shift")},
    {vk::RightShift, TrLater("Right Shift")},  {vk::Control, TrLater("Left Ctrl")},
    {vk::RightControl, TrLater("Right Ctrl")}, {vk::Menu, TrLater("Left Alt")},
    {vk::RightMenu, TrLater("Right Alt")},     {91, TrLater("Left Win")},
    {92, TrLater("Right Win")},
};
// clang-format on

std::string TranslatedKeyName(int virtualKey, const char* name) {
  for (const OwnName& n : OwnNames)
    if (n.code == virtualKey) return Translated(n.english);
  std::string english = name;
  // "Keypad 4" is "Цифр. 4".
  if (english.compare(0, 7, "Keypad ") == 0) {
    // One translated pattern serves the whole keypad: "Keypad 4" keeps "4", the text after the
    // seven letters of the prefix, and puts it where the translation has {}. A translation without
    // {} is shown as it is, without the number.
    std::string line = Translated(TrLater("Keypad {}"));
    const size_t at = line.find("{}");
    if (at != std::string::npos) line.replace(at, 2, english.substr(7));
    return line;
  }
  return english;
}

}  // namespace

std::string KeyLabel(int virtualKey) {
  if (std::string button = PadKeyLabel(virtualKey); !button.empty()) return button;
  std::string caption = ThePlatform().KeyCaption(virtualKey);
  // A caption the font cannot draw is passed over, and the key goes by its name instead.
  if (!caption.empty() && FontDraws(caption)) return caption;
  const char* name = KeyNameOf(virtualKey);
  if (name == nullptr) return "?";
  return Language == GameLanguage::English ? name : TranslatedKeyName(virtualKey, name);
}

std::vector<int> KeysBoundTo(int32_t binding) {
  std::vector<int> keys;
  // 0 means no binding; without this test every named key whose entry is 0 would be listed.
  if (binding == 0) return keys;
  // Only the keyboard's keys: the controller's have no names.
  for (int key = 0; key < 256; ++key)
    if (KeyBindings[key] == binding && KeyNameOf(key)) keys.push_back(key);
  return keys;
}

std::string KeysOfBinding(int32_t binding) {
  std::string keys;
  for (int key : KeysBoundTo(binding)) {
    if (!keys.empty()) keys += ", ";
    keys += KeyLabel(key);
  }
  return keys;
}
