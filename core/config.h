#pragma once
#include "core/config_file.h"

// The settings as zezad.ini holds them, and as this run uses them (the file
// with the command line's options over it).
extern GameConfig StoredConfig;
extern GameConfig Config;

constexpr const char* ConfigPath = "zezad.ini";

// Reads zezad.ini from the working folder: a missing file gives the defaults,
// each bad line one message on standard error. Then lays the options over it
// and sets the language the game reads its data files in.
void LoadConfig(const LaunchOptions& options);
// Writes StoredConfig when it differs from what the file held, or when there
// was no file yet.
bool SaveConfigIfChanged();
