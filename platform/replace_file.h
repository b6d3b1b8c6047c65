#pragma once
#include <string>

// Writes the file to a temporary with a name of its own beside it, then
// renames that over the old file, so a crash or a second writer never leaves
// a half-written file. False when anything failed; the old file is then
// untouched and no temporary is left behind.
bool ReplaceFileContents(const char* path, const std::string& contents);
