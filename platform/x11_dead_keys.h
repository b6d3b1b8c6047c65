#pragma once
#include <SDL.h>

// The dead keys of a layout (^ and ´ on a German keyboard, ^ on a French one)
// never reach the game as key events: SDL's X input method takes them to
// compose text with. Their presses and releases are read raw (XInput 2) on a
// connection of their own and handed on as the keys of their places, while
// the game's window has the keyboard. Nothing is read where there is no X
// display or no XInput 2.

// Starts reading, once the window is open.
void WatchDeadKeys();
// Each dead key pressed or released since the last call, by its place (an
// SDL scancode); only
// presses made while `focused`, and the releases of those.
void ReadDeadKeys(bool focused, void (*key)(void* context, int place, bool down), void* context);
// What the dead key in a place (an SDL scancode) writes, as SDL would give the
// key ('^' for the German key left of 1), 0 where the place holds no dead key
// on the layout in use.
int DeadKeyWrites(int place);
// Stops reading and closes the connection.
void StopWatchingDeadKeys();
