#pragma once
#include <cstdint>

#include "core/config_file.h"

// Keyboard and right-button input: the binding table, the per-frame poll of
// held keys and the key release rules of every screen.

// Binding number (KeyBinding) per virtual-key code; BindNone leaves it unbound.
extern int32_t KeyBindings[256];

// From the settings: by default Space throws, the arrows and W, A, S, D step;
// the controller's d-pad steps and its A throws, whatever the settings say.
void InstallKeyBindings();
// Held keys become commands for the playing player, in ascending key order.
void KeyPoll();
// Drops the presses the bound keys have latched, so that a key pressed while
// play stood still (a menu, the pause menu, a level's start delay) does not
// act when it runs again. Keys still held down keep acting.
void DiscardBoundKeys();
// In the menus the arrows and W, S move the highlight; Return or Space
// (released) chooses it.
void OnKeyDown(int virtualKey);
void OnKeyUp(int virtualKey);
// The release rules of a key or a controller button: throws is whether it
// is bound to the throw, so Space throws only while the bindings say so.
void OnActionRelease(int virtualKey, bool throws);
// Picks the creature under the pointer as the throw target.
void OnRightButtonDown();
// A tap on a touch screen: on a creature the player can throw at it throws,
// as the right button does; anywhere else it is a left click.
void OnTap();

// The player command of a binding number, 0 for none.
int CommandOfBinding(int32_t binding);
