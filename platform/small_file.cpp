#include "platform/small_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files.h"

namespace {

// Writes everything, going on after short writes and interruptions.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(size_t(written));
  }
  return true;
}

// Our temporaries are named after their target: the target's name, ".tmp"
// and the six characters mkstemp puts in place of XXXXXX.
constexpr char TemporaryMark[] = ".tmp";
constexpr size_t TemporaryUnique = 6;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename reaches the disk with its folder.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The rights a file made by fopen would get.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

enum class Replace { Done, Failed, WriteInPlace };

// Writes a temporary file of a unique name beside the target and renames it
// over the target. `old` is the target's status, null when there is none yet.
Replace ReplaceThroughTemporary(const std::string& target, const struct stat* old, std::string_view contents) {
  std::string temporary = target + TemporaryMark + std::string(TemporaryUnique, 'X');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    // A folder this user may not make files in: only the file itself can be written.
    return errno == EACCES || errno == EPERM ? Replace::WriteInPlace : Replace::Failed;
  }
  bool ok = WriteAll(fd, contents);
  bool sameOwner = true;
  if (old != nullptr) {
    struct stat made {};
    sameOwner = fstat(fd, &made) == 0 && ((made.st_uid == old->st_uid && made.st_gid == old->st_gid) ||
                                          fchown(fd, old->st_uid, old->st_gid) == 0);
  }
  ok = ok && sameOwner && fchmod(fd, old != nullptr ? old->st_mode & 07777 : NewFileMode()) == 0;
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    // Renaming would hand another user's file to this one: write it in place.
    return sameOwner ? Replace::Failed : Replace::WriteInPlace;
  }
  SyncFolder(FolderOf(target));
  return Replace::Done;
}

// The file's old length, for the padding of a shorter text; 0 for none.
bool WriteInPlace(int fd, std::string_view contents, size_t padTo = 0) {
  std::string padded;
  if (contents.size() < padTo) {
    padded.assign(contents);
    padded.resize(padTo, ' ');
  }
  const std::string_view written = padded.empty() ? contents : std::string_view(padded);
  if (lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, written) || fdatasync(fd) != 0) return false;
  if (BeforeInPlaceCut) BeforeInPlaceCut();
  return ftruncate(fd, off_t(contents.size())) == 0 && fsync(fd) == 0;
}

struct FdCloser {
  void operator()(const int* fd) const { close(*fd); }
};

}  // namespace

FileReadResult ReadFileStart(const char* path, size_t limit, std::string& contents) {
  contents.clear();
  const std::string name = GamePath(path);
  if (name.empty()) return {FileReadStatus::Missing, ENOENT};
  // Non-blocking, so that a pipe or a terminal gives what it has and no more.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return {error == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable, error};
  }
  std::unique_ptr<const int, FdCloser> closer(&fd);
  // Room for what a regular file holds now (and a byte to see its end), not
  // for the whole limit; anything else grows as it gives more.
  struct stat info {};
  size_t room = 4096;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) room = size_t(info.st_size) + 1;
  contents.resize(std::min(room, limit));
  size_t got = 0;
  while (got < limit) {
    if (got == contents.size()) contents.resize(std::min(limit, std::max<size_t>(4096, 2 * got)));
    const ssize_t n = read(fd, contents.data() + got, contents.size() - got);
    if (n > 0) {
      got += size_t(n);
    } else if (n == 0 || errno == EAGAIN) {
      break;
    } else if (errno != EINTR) {
      const int error = errno;
      contents.clear();
      return {FileReadStatus::Unreadable, error};
    }
  }
  contents.resize(got);
  return {FileReadStatus::Read, 0};
}

void (*BeforeInPlaceCut)() = nullptr;

namespace {

bool Rewrite(const char* path, std::string_view contents, bool padded) {
  const std::string name = GamePath(path);
  if (name.empty()) return false;
  // Opening for writing asks the system whether this user may write the file
  // (rights, owner, a read-only disk) and changes nothing in it yet.
  const int fd = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) return false;
    struct stat link {};
    if (lstat(name.c_str(), &link) == 0) {
      // A link to a file not made yet: make it where the link points.
      const int made = open(name.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
      if (made < 0) return false;
      const bool written = WriteInPlace(made, contents);
      return close(made) == 0 && written;
    }
    return ReplaceThroughTemporary(name, nullptr, contents) == Replace::Done;
  }
  std::unique_ptr<const int, FdCloser> closer(&fd);
  struct stat old {};
  if (fstat(fd, &old) != 0 || !S_ISREG(old.st_mode)) return false;
  std::unique_ptr<char, decltype(&std::free)> target(realpath(name.c_str(), nullptr), &std::free);
  if (target == nullptr) return false;
  switch (ReplaceThroughTemporary(target.get(), &old, contents)) {
    case Replace::Done: return true;
    case Replace::WriteInPlace: return WriteInPlace(fd, contents, padded ? size_t(old.st_size) : 0);
    case Replace::Failed: break;
  }
  return false;
}

}  // namespace

bool RewriteFile(const char* path, std::string_view contents) { return Rewrite(path, contents, false); }

bool RewriteTextFile(const char* path, std::string_view contents) { return Rewrite(path, contents, true); }

void RemoveLeftoverTemporaries(const char* path) {
  const std::string name = GamePath(path);
  if (name.empty()) return;
  const std::string folder = FolderOf(name);
  const size_t slash = name.rfind('/');
  const std::string prefix = (slash == std::string::npos ? name : name.substr(slash + 1)) + TemporaryMark;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view found = entry->d_name;
    if (found.size() != prefix.size() + TemporaryUnique || found.substr(0, prefix.size()) != prefix) continue;
    const bool unique = std::all_of(found.begin() + long(prefix.size()), found.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    const std::string leftover = folder + "/" + std::string(found);
    struct stat info {};
    // Only a plain file of this user's own: never a link, nor another's file.
    if (unique && lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid()) {
      unlink(leftover.c_str());
    }
  }
  closedir(dir);
}
