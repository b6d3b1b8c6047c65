#pragma once
#include <SDL.h>

// The Windows virtual-key code of an SDL key, -1 for keys the game has no
// code for. Letters follow the key's position when the layout is not Latin.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

// The game's controller button (pad::Button) of an SDL controller button, -1
// for buttons the game does not use.
int PadButtonFromController(int button);
