#pragma once
#include <cstdint>

// Keyboard and right-button input: the binding table, the per-frame poll of
// held keys and the key release rules of every screen.

// Binding number per virtual-key code; 0 means the key is not bound.
extern int32_t KeyBindings[256];

// From the settings: by default Space throws, the arrows and W, A, S, D step.
void InstallKeyBindings();
// Held keys become commands for the playing player, in ascending key order.
void KeyPoll();
void OnKeyUp(int virtualKey);
// Picks the creature under the pointer as the throw target.
void OnRightButtonDown();

// The player command of a binding number, 0 for none.
int CommandOfBinding(int32_t binding);
