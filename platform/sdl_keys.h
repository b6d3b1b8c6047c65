#pragma once
#include <SDL.h>

// The Windows virtual-key code of an SDL key, -1 for keys the game has no
// code for. Letters follow the key's position when the layout is not Latin.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

// Controller buttons: d-pad = arrows, A = Space, Start = Escape; -1 otherwise.
int VirtualKeyFromControllerButton(int button);
