#pragma once
#include <cstdint>
#include <string>

// Keys as the options and the training's panels name them: SDL's names, with
// Space in the player's language.
std::string KeyLabel(int virtualKey);
// Every key bound to a binding number, in ascending key order, joined by
// ", "; empty when none is.
std::string KeysOfBinding(int32_t binding);
