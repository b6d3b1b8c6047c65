#pragma once

// The X server going away (killed, crashed, the session over) breaks the
// game's connection. Xlib then calls its I/O error handler and ends the
// process as soon as the handler returns, so the handler installed here says
// so on standard error, gives the game one call in which to keep the player's
// progress, and ends the process itself with status 1. SDL, OpenGL and the
// display are unusable by then: the call must touch none of them.
using DisplayLostHook = void (*)();

// Installs the handler; call before SDL starts its video.
void InstallX11DisplayLossHandler();
// The call made before the process ends (none by default).
void SetDisplayLostHook(DisplayLostHook hook);
