#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Files are named as the game writes them, relative to the working folder
// with backslashes (Data\Menu\Loading.bmp); these helpers turn them into
// paths of this system.

// Called with a converted path before the file is looked at, where the data
// may still be arriving: the browser build starts while they download and
// waits there for a file on its way. Null (nothing to wait for) by default.
extern void (*AwaitGameFile)(const char* path);
// True for a file that is not there yet but is on its way (then it will be
// there when it is opened). Null (nothing on its way) by default.
extern bool (*GameFileComing)(const char* path);
// True for a file surely not among the data: the browser's package lists
// every data file, so a file it does not list needs no look into the file
// system. Null (nothing known) by default.
extern bool (*GameFileUnlisted)(const char* path);

// With English chosen, a file under Data that has an English copy under
// Data/en names that copy.
std::string GamePath(const char* path);

// fopen of the converted path; null when the file cannot be opened.
FILE* OpenGameFile(const char* path, const char* mode);

// The whole file; false when it cannot be opened or read.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& contents);
