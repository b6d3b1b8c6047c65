#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Reading and rewriting a small file that a player keeps between runs, named
// as the game names files (see files.h).

enum class FileReadStatus {
  Read,        // the file was read, at most as far as asked
  Missing,     // there is no such file
  Unreadable,  // the file is there but cannot be opened or read
};

struct FileReadResult {
  FileReadStatus status = FileReadStatus::Missing;
  int error = 0;  // errno of the failure, for a message
};

// Reads at most `limit` bytes from the start of the file into `contents`.
// Never waits for more than is there: a pipe or a device gives what it has,
// and an endless one gives `limit` bytes.
FileReadResult ReadFileStart(const char* path, size_t limit, std::string& contents);

// Rewrites the file whole, as opening it for writing would, but never leaves
// it half-written where that can be helped:
// - a file this user may not open for writing, or that is not a regular file,
//   is left as it is;
// - a symbolic link is followed and its target is rewritten;
// - the new contents go to a temporary file of a unique name in the target's
//   folder, flushed to disk and renamed over the target, keeping the target's
//   owner and rights; it is named after the target, "<name>.tmpXXXXXX";
// - when that folder does not let this user make a file there, an existing
//   file is written in place, whole, and flushed.
// False when nothing was written; the old file is then as it was.
bool RewriteFile(const char* path, std::string_view contents);
// RewriteFile for a text whose format reads trailing spaces as nothing
// (zezad.ini, the saves): written in place, a shorter text is first padded
// with spaces to the old length, so that a kill before the file is cut
// leaves the new text and blanks, never the old text's end.
bool RewriteTextFile(const char* path, std::string_view contents);
// Called between an in-place write and the cut that ends it: a test kills
// the process there. Null by default.
extern void (*BeforeInPlaceCut)();

// Removes temporaries RewriteFile left beside the file when it was killed
// during a write: plain files of this user's own named as it names them.
void RemoveLeftoverTemporaries(const char* path);
