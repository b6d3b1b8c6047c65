#pragma once
#include <cstdint>

// Whether zezad.ini could hold this binding: a key it has a name for, bound
// to one of the binding numbers it takes. What comes from elsewhere (a
// replay's header) is held to the same.
bool SettingsFileTakesBinding(int virtualKey, int32_t binding);
