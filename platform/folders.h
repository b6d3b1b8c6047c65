#pragma once
#include <string>
#include <vector>

// Folders the game looks into and clears, named as the game names files (see
// files.h): a player's level packs are folders of plain files.

// The names of the folders directly inside `path`, in byte order; none when
// it cannot be read. Names starting with '.' are left out.
std::vector<std::string> SubfolderNames(const char* path);

// Removes the plain files directly inside `path`, then the folder itself. A
// folder holding another folder, a link or a device is left as it is. False,
// with the reason in error, when the folder is still there.
bool RemoveFolderOfFiles(const char* path, std::string& error);

// Removes one file; true when it is gone (or never was there).
bool RemoveGameFile(const char* path);

// Makes the folder (its parent must be there); true when it is there now.
bool MakeFolder(const char* path);
