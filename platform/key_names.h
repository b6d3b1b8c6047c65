#pragma once
#include <string>

// The names of keys as zezad.ini and the options screen give them: SDL's
// names ("Space", "Left", "E", "Keypad 4", "Left Shift", "F13"), in any case,
// and the shorter names older files used ("Shift", "Control", "Numpad4").

// The virtual-key code of a key name, -1 when no key the game tells apart
// has that name.
int VirtualKeyFromKeyName(const std::string& name);
// The key on the right that an older file's name for both sides ("Shift",
// "Control") also names, -1 for any other name.
int RightKeyAlsoNamed(const std::string& name);
// SDL's name of a virtual key, null for a code no key gives.
const char* KeyNameOf(int virtualKey);
// The name zezad.ini writes a binding with: a key's, or one of the
// controller's buttons the keys page binds ("Pad A", "Pad LB"), which
// VirtualKeyFromKeyName also reads; null for any other code.
const char* SettingNameOf(int virtualKey);
