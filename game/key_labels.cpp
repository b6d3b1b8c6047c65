#include "game/key_labels.h"

#include "game/input.h"
#include "platform/key_names.h"
#include "platform/keys.h"
#include "platform/language.h"

std::string KeyLabel(int virtualKey) {
  if (virtualKey == vk::Space && Language == GameLanguage::Russian) return "Пробел";
  const char* name = KeyNameOf(virtualKey);
  return name ? name : "?";
}

std::string KeysOfBinding(int32_t binding) {
  std::string keys;
  for (int key = 0; key < 256; ++key) {
    // Only the keyboard's keys: the controller's have no names.
    if (KeyBindings[key] != binding || binding == 0 || !KeyNameOf(key)) continue;
    if (!keys.empty()) keys += ", ";
    keys += KeyLabel(key);
  }
  return keys;
}
