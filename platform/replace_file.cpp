/*
 * Replaces a file in one step: the contents go to a temporary, are flushed to disk, and only then
 * take the target's name through rename. The temporary sits in the target's own directory because
 * rename cannot cross file systems.
 */
#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/files.h"

bool ReplaceFileContents(const char* path, const std::string& contents) {
  const std::string target = GamePath(path);
  if (target.empty()) return false;
  std::string pattern = target + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; a settings file is an ordinary one.
  fchmod(fd, 0644 & ~[] { mode_t m = umask(0); umask(m); return m; }());
  bool ok = true;
  size_t written = 0;
  while (ok && written < contents.size()) {
    const ssize_t got = write(fd, contents.data() + written, contents.size() - written);
    ok = got > 0;
    if (ok) written += size_t(got);
  }
  // The call stands before "&& ok" so that it runs even after a failed write; the same goes for
  // close, or the descriptor would leak.
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(name.data(), target.c_str()) == 0;
  if (!ok) std::remove(name.data());
  return ok;
}
