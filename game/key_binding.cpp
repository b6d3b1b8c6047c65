/*
 * Changes which key or controller button triggers an action, and words the notes about it.
 * BindKeyOnPage edits the stored table through BindKeyToSlot, then makes the result live and saves
 * it. KeysPage carries state between calls: the key last taken from another action, for
 * KeysPageNote, and whether leaving was already asked, for MayLeaveKeysPage.
 */
#include "game/key_binding.h"

#include <vector>

#include "core/config.h"
#include "game/input.h"
#include "game/key_labels.h"
#include "game/options_pages.h"
#include "game/run_state.h"
#include "game/still_picture.h"
#include "game/words.h"
#include "platform/key_names.h"
#include "platform/language.h"
#include "platform/pad.h"

constinit KeysPageState& KeysPage = GameRun.KeysPage;

namespace {

constexpr int ActionCount = 5;

std::vector<int> KeysOf(const std::array<int32_t, 256>& keys, int32_t binding) {
  std::vector<int> found;
  // Only the keyboard's keys: the controller's are not bound here.
  for (int key = 0; key < 256; ++key)
    if (binding != 0 && keys[size_t(key)] == binding && KeyNameOf(key)) found.push_back(key);
  return found;
}

const char* ActionName(int32_t binding) {
  switch (binding) {
    case BindLeft: return Tr("Left");
    case BindRight: return Tr("Right");
    case BindUp: return Tr("Up");
    case BindDown: return Tr("Down");
    default: return Tr("Throw");
  }
}

// The first action with no key, 0 when each has one.
int32_t ActionWithoutKey() {
  for (int action = 0; action < ActionCount; ++action)
    if (KeysOf(StoredConfig.keys, BindingOfAction(action)).empty()) return BindingOfAction(action);
  return 0;
}

}  // namespace

// A slot is not stored, it is a position among the action's keys in ascending code order. With 65
// and 68 bound, slot 0 gives 65, slot 1 gives 68 and slot 2 gives -1.
int KeyInSlot(const std::array<int32_t, 256>& keys, int32_t binding, int slot) {
  const std::vector<int> found = KeysOf(keys, binding);
  return slot >= 0 && size_t(slot) < found.size() ? found[size_t(slot)] : -1;
}

int ButtonKeyOf(const std::array<int32_t, 256>& keys, int32_t binding) {
  for (int button : pad::BindableButtons)
    if (binding != 0 && keys[size_t(pad::KeyOf(button))] == binding) return pad::KeyOf(button);
  return -1;
}

int32_t BindKeyToSlot(std::array<int32_t, 256>& keys, int32_t binding, int slot, int key) {
  if (key < 0 || key > 255 || keys[size_t(key)] == binding) return 0;
  const int32_t before = keys[size_t(key)];
  // The key to replace is looked up before the new one is written, because writing shifts the
  // slots. With 65 and 68 bound and 66 put in slot 1, a later lookup would find 66 itself and
  // clear it.
  const int replaced = pad::ButtonOfKey(key) >= 0 ? ButtonKeyOf(keys, binding) : KeyInSlot(keys, binding, slot);
  if (replaced >= 0) keys[size_t(replaced)] = BindNone;
  keys[size_t(key)] = binding;
  return before;
}

void BindKeyOnPage(int action, int key) {
  const int32_t binding = BindingOfAction(action);
  const int slot = KeysPage.slot == PadSlot ? 0 : KeysPage.slot;
  const int32_t taken = BindKeyToSlot(StoredConfig.keys, binding, slot, key);
  // InstallKeyBindings reads Config.keys, so this copy has to come first.
  Config.keys = StoredConfig.keys;
  InstallKeyBindings();
  SaveConfigIfChanged();
  KeysPage.noteKey = taken != 0 ? key : -1;
  KeysPage.takenFrom = taken;
  KeysPage.leaveAsked = false;
  // The pause menu's options stand still until something on them changes.
  RedrawPicture();
}

bool MayLeaveKeysPage() {
  // With an action left keyless, the first request is refused and the second passes. Binding a key
  // in between clears leaveAsked, so the warning can come again.
  if (KeysPage.leaveAsked || ActionWithoutKey() == 0) {
    KeysPage = KeysPageState{};
    return true;
  }
  KeysPage.leaveAsked = true;
  KeysPage.noteKey = -1;
  RedrawPicture();
  return false;
}

std::string KeysPageNote() {
  if (KeysPage.leaveAsked)
    return WithWords(Tr("{0} has no key: back once more to leave it so"), {ActionName(ActionWithoutKey())});
  if (KeysPage.noteKey < 0 || KeysPage.takenFrom == 0) return {};
  const std::string key = KeyLabel(KeysPage.noteKey);
  // Only keyboard keys count here, so an action left with just a controller button is also
  // reported as having no key.
  const bool emptied = KeysOf(StoredConfig.keys, KeysPage.takenFrom).empty();
  return WithWords(emptied ? Tr("{0} was taken from {1}, which has no key now") : Tr("{0} was taken from {1}"),
                   {key, ActionName(KeysPage.takenFrom)});
}
