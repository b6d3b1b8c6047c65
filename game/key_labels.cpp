#include "game/key_labels.h"

#include "game/input.h"
#include "game/pad_labels.h"
#include "gfx/text.h"
#include "platform/key_names.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/platform.h"

namespace {

struct RussianName {
  int code;
  const char* name;
};

// Keys with names of their own in Russian; the rest keep the names printed
// on them.
// clang-format off
constexpr RussianName RussianNames[] = {
    {vk::Left, "Влево"},          {vk::Right, "Вправо"},          {vk::Up, "Вверх"},
    {vk::Down, "Вниз"},           {vk::Return, "Ввод"},           {vk::Space, "Пробел"},
    {vk::Back, "Забой"},          {vk::Shift, "Левый Shift"},     {vk::RightShift, "Правый Shift"},
    {vk::Control, "Левый Ctrl"},  {vk::RightControl, "Правый Ctrl"}, {vk::Menu, "Левый Alt"},
    {vk::RightMenu, "Правый Alt"}, {91, "Левый Win"},             {92, "Правый Win"},
};
// clang-format on

std::string RussianKeyName(int virtualKey, const char* name) {
  for (const RussianName& n : RussianNames)
    if (n.code == virtualKey) return n.name;
  std::string english = name;
  // "Keypad 4" is "Цифр. 4".
  if (english.compare(0, 7, "Keypad ") == 0) return "Цифр. " + english.substr(7);
  return english;
}

}  // namespace

std::string KeyLabel(int virtualKey) {
  if (std::string button = PadKeyLabel(virtualKey); !button.empty()) return button;
  std::string caption = ThePlatform().KeyCaption(virtualKey);
  if (!caption.empty() && FontDraws(caption)) return caption;
  const char* name = KeyNameOf(virtualKey);
  if (name == nullptr) return "?";
  return Language == GameLanguage::Russian ? RussianKeyName(virtualKey, name) : name;
}

std::vector<int> KeysBoundTo(int32_t binding) {
  std::vector<int> keys;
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
