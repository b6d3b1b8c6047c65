#pragma once

// The shut-down sequence (it saves the progress) belongs to the main window,
// which installs it here at start-up; lower layers that must end the program
// run it through this hook. Null while no window runs.
extern void (*ShutdownSequence)();
