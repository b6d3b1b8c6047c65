#pragma once
#include <string>

// The controller's buttons as the options, the training's panels and the
// hints name them: as the maker of the controller in use prints them (A and
// B, Cross and Circle, ...), the d-pad in the player's language.
std::string PadButtonLabel(int button);
// The label of the button a key of the controller stands for (vk::PadA ...),
// empty for a key of the keyboard.
std::string PadKeyLabel(int virtualKey);
// The controller's bindable buttons bound to a binding number, their labels
// joined by ", "; empty when none is.
std::string ButtonsOfBinding(int binding);
// Whether the hints name the controller's buttons: its input came last.
bool HintsNameButtons();
