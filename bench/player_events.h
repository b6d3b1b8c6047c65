#pragma once
// Events of a player for benchmarks that run the real program: sent from a
// second thread with the same events a mouse and a keyboard send.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "core/settings.h"

inline void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The game's only window, once it is open (SDL numbers windows from 1).
inline SDL_Window* GameWindow() {
  for (;;) {
    if (SDL_Window* window = SDL_GetWindowFromID(1)) return window;
    Wait(50);
  }
}

// A left click at a point of the 800 x 600 play field, placed on the window
// as the game places its picture (by the aspect rule, with its bars); the
// placement is read while the game runs, and changes only on a resize.
inline void Click(float x, float y) {
  SDL_Window* window = GameWindow();
  SDL_WarpMouseInWindow(window, int(PictureLeft + x * ScaleX), int(PictureTop + y * ScaleY));
  Wait(100);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
    Wait(100);
  }
}

inline void Key(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&event);
}
