#pragma once
#include <SDL.h>

#include <string>

// The Windows virtual-key code of an SDL key, -1 for keys the game has no
// code for. A key goes by its place on the keyboard (its scancode), named as
// the key in that place on a US keyboard, so that every key of every layout
// can be bound and a binding stays on its key when the layout changes; a key
// whose place the game does not know goes by its SDL key.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);
// The place of the key that gives the code, unknown for codes given by no
// key of the keyboard's main places.
SDL_Scancode ScancodeOfVirtualKey(int virtualKey);
// The character an SDL key writes, in capitals and UTF-8 ("Х", "Ü", "ß",
// "+"); empty for a key that writes none (Space, Return, the arrows, the
// keypad).
std::string CaptionOfSdlKey(SDL_Keycode key);

// The game's controller button (pad::Button) of an SDL controller button, -1
// for buttons the game does not use.
int PadButtonFromController(int button);
