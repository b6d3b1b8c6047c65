#pragma once
#include <string>

// An advisory lock on a small lock file, held while this process lives: the
// kernel lets it go when the process ends, however it ends, so a game that
// died never keeps another from starting.

struct HeldLock {
  int fd = -1;
  std::string path;
  // The lock file was made or opened for writing, so it is removed on release.
  bool removable = false;
};

enum class LockStatus {
  Held,         // this process holds the lock now
  Taken,        // another process holds it
  Unavailable,  // no lock can be had here (a read-only folder without the file)
};

// Takes the lock at `path` (making the file), without waiting. A lock already
// held by `lock` is let go first.
LockStatus TakeLock(const std::string& path, HeldLock& lock);

// Lets the lock go and removes its file, while still holding it, so that a
// process that opened the old file finds it gone and opens the new one.
void ReleaseLock(HeldLock& lock);
