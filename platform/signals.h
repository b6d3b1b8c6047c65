#pragma once

// SIGHUP (a closed terminal, a logout) and SIGQUIT ask the game to close,
// as SIGTERM and SIGINT do through SDL: the event loop sees the request and
// ends the game in order, saving it. A signal already ignored when the game
// starts (nohup) stays ignored. A second such signal ends the process the
// usual way, for a game that no longer answers.
void InstallCloseSignals();
// Whether one of those signals has come since the install.
bool CloseSignalReceived();
