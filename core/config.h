#pragma once
#include <cstddef>

#include "core/config_file.h"

// The settings as zezad.ini holds them, and as this run uses them (the file
// with the command line's options over it).
extern GameConfig StoredConfig;
extern GameConfig Config;

constexpr const char* ConfigPath = "zezad.ini";
// The most of zezad.ini that is read; a settings file is far smaller.
constexpr size_t ConfigReadLimit = 16 * 1024;
// False while a replay plays: zezad.ini is neither read nor written, so a
// replay leaves the player's settings alone.
extern bool ConfigFileInUse;

// Reads zezad.ini from the working folder (its first ConfigReadLimit bytes,
// never waiting on a pipe or a device): a missing file gives the defaults,
// each bad line one message on standard error. One that cannot be read, or
// not whole, is reported and not written over in this run. Then lays the
// options over it and sets the language the game reads its data files in.
// Touches no file: a run that writes nothing (a replay, a second game in the
// folder) reads with it.
void ReadConfig(const LaunchOptions& options);
// ReadConfig, after removing what a killed write of zezad.ini left beside it:
// for the run that holds the folder.
void LoadConfig(const LaunchOptions& options);
// Writes StoredConfig when it differs from what the file held, or when there
// was no file yet, with RewriteFile's rules (links followed, rights kept,
// what is no regular file left alone).
bool SaveConfigIfChanged();
