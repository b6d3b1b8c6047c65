#pragma once
#include <array>
#include <cstdint>
#include <string>

// The keys page's binding: each action has two slots, the keys bound to it in
// ascending key order. A key put in a slot takes that slot's key's place and
// is taken from any other action, which the page then says; leaving the page
// while an action has no key asks first.

// Kept in GameRun (game/run_state.h) as KeysPage.
struct KeysPageState {
  int slot = 0;             // the slot of the highlighted row the next key goes to
  int noteKey = -1;         // the key the line under the rows is about, -1 for none
  int32_t takenFrom = 0;    // the binding that key was taken from
  bool leaveAsked = false;  // an action without a key was pointed out on leaving
  bool operator==(const KeysPageState&) const = default;
};
extern KeysPageState& KeysPage;

constexpr int SlotsPerAction = 2;
// The slot after the keys': the controller's button, on the page while the
// controller is in use.
constexpr int PadSlot = SlotsPerAction;

// Puts the key in the slot of the binding's keys in `keys` (binding numbers by
// key, as zezad.ini holds them): the key in that slot, if any, is unbound, and
// the key is taken from whatever it did before. A controller's button goes to
// the binding's one button in place of the one it had. Returns the binding it
// was taken from, 0 for none.
int32_t BindKeyToSlot(std::array<int32_t, 256>& keys, int32_t binding, int slot, int key);
// The key in a slot of the binding's keys, -1 for an empty slot.
int KeyInSlot(const std::array<int32_t, 256>& keys, int32_t binding, int slot);
// The key of the controller's button bound to the binding, -1 for none.
int ButtonKeyOf(const std::array<int32_t, 256>& keys, int32_t binding);

// Binds the key to the slot of the action (0 to 4) chosen on the page (a key
// of the keyboard chosen for the button's slot to the first), writes
// zezad.ini and notes what was taken.
void BindKeyOnPage(int action, int key);
// Leaving the keys page: false (stay) the first time while an action has no
// key, with the line saying so; true to go.
bool MayLeaveKeysPage();
// The line under the keys page's rows, empty for none.
std::string KeysPageNote();
