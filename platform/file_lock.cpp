#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The file the descriptor holds is still the one named by the path: a
// process that released the lock may have removed it in between.
bool StillNamed(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (fstat(fd, &held) != 0 || stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

LockStatus TakeLock(const std::string& path, HeldLock& lock) {
  ReleaseLock(lock);
  // A few rounds are enough: each lost round means another process just let
  // the lock go.
  for (int round = 0; round < 8; ++round) {
    bool writable = true;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
      writable = false;
      fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) return LockStatus::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      return error == EWOULDBLOCK ? LockStatus::Taken : LockStatus::Unavailable;
    }
    if (StillNamed(fd, path)) {
      lock = HeldLock{fd, path, writable};
      return LockStatus::Held;
    }
    close(fd);
  }
  return LockStatus::Unavailable;
}

void ReleaseLock(HeldLock& lock) {
  if (lock.fd < 0) return;
  if (lock.removable) unlink(lock.path.c_str());
  close(lock.fd);
  lock = HeldLock{};
}
