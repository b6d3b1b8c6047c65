#pragma once

struct SDL_Window;
union SDL_Event;

// Another program can destroy the game's X window (a window manager's "kill",
// xkill, xdotool windowclose). Xlib's default answer to the errors that follow
// ends the process on the spot, before anything is saved; while a window is
// watched those errors and the window's DestroyNotify only mark it lost, so
// that the event loop can end the game in order. Nothing is watched where the
// window is not on X11.

// Puts the error handler under the one SDL's X11 video installs, so that SDL
// hands errors on to it while running and puts it back when it quits: the
// last errors about a lost window come while SDL closes its connections.
// Call before SDL starts its video.
void InstallX11ErrorHandler();
// Watches the X window under an SDL window.
void WatchX11Window(SDL_Window* window);
// Marks the watched window lost when the event is its DestroyNotify.
void NoteX11Event(const SDL_Event& event);
// Whether the watched window has been destroyed from outside.
bool X11WindowLost();
// Destroys the SDL window, watched or not.
void DestroyWatchedWindow(SDL_Window* window);
