#pragma once

// SIGHUP (a closed terminal, a logout) and SIGQUIT ask the game to close,
// as SIGTERM and SIGINT do through SDL: the event loop sees the request and
// ends the game in order, saving it. A signal already ignored when the game
// starts (nohup) stays ignored. A second such signal ends the process the
// usual way, for a game that no longer answers.
void InstallCloseSignals();
// Whether one of those signals has come since the install.
bool CloseSignalReceived();

// A message box runs an event loop of its own until it is answered, deaf to
// SIGTERM and SIGINT (which SDL hears only in the game's loop). While one
// runs, those two are heard here too, and a close request (any of the four)
// is acted on by a watcher: it makes the given call (saving what the program
// can) and ends the process with status 0. The call must not touch SDL,
// OpenGL or the display, which the box holds.
using CloseWhileWaitingHook = void (*)();
void SetCloseWhileWaitingHook(CloseWhileWaitingHook hook);
// Runs `wait` (showing the box) under that watch.
void AnswerCloseSignalsDuring(void (*wait)(void* context), void* context);
