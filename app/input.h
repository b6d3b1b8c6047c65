#pragma once
#include <cstdint>

// Keyboard and right-button input: the binding table, the per-frame poll of
// held keys and the key release rules of every screen.

extern int32_t KeyBindings[256];

void InstallKeyBindings();
void KeyPoll();
void OnKeyUp(int virtualKey);
void OnRightButtonDown();
