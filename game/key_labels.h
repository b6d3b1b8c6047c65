#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Keys as the options and the training's panels name them: a key that writes
// a character by what it writes on the layout in use (when the font has it),
// any other by its name in the player's language ("Влево", "Ввод", "Правый
// Ctrl"; SDL's names in English); a key of the controller by its button.
std::string KeyLabel(int virtualKey);
// The keyboard's keys bound to a binding number, in ascending key order.
std::vector<int> KeysBoundTo(int32_t binding);
// Their labels joined by ", "; empty when none is.
std::string KeysOfBinding(int32_t binding);
