/*
 * Holds the key binding table, which starts with every key unbound.
 */
#include "app/input.h"

int32_t KeyBindings[256];

void InstallKeyBindings() {}
void KeyPoll() {}
void OnKeyUp(int) {}
void OnRightButtonDown() {}
