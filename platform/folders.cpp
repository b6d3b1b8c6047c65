/*
 * Lists, clears and makes folders with POSIX calls, after GamePath has turned the given name into
 * a system path. Listing and clearing both collect the entry names first and act on them once the
 * folder is closed again. Failures come back as return values, and clearing also says which path
 * stood in the way.
 */
#include "platform/folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/files.h"

namespace {

// unique_ptr calls this only for a non-null DIR, so a failed opendir closes nothing.
struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

std::string Inside(const std::string& folder, const std::string& name) {
  std::string path = folder;
  path += '/';
  path += name;
  return path;
}

// The names inside a folder, without "." and "..".
bool EntriesOf(const std::string& folder, std::vector<std::string>& names) {
  const Dir dir(opendir(folder.c_str()));
  if (!dir) return false;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  return true;
}

}  // namespace

std::vector<std::string> SubfolderNames(const char* path) {
  const std::string folder = GamePath(path);
  std::vector<std::string> names;
  std::vector<std::string> found;
  if (!EntriesOf(folder, names)) return found;
  for (const std::string& name : names) {
    struct stat info {};
    // stat follows links, so a link to a folder is listed too.
    if (name.front() != '.' && stat(Inside(folder, name).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
      found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool RemoveFolderOfFiles(const char* path, std::string& error) {
  const std::string folder = GamePath(path);
  std::vector<std::string> names;
  if (!EntriesOf(folder, names)) {
    // errno is still the one opendir left, the only way EntriesOf fails.
    error = folder + ": " + std::strerror(errno);
    return false;
  }
  // Everything is looked at before anything goes, so a folder that cannot be
  // removed whole keeps all its files.
  for (const std::string& name : names) {
    struct stat info {};
    const std::string path = Inside(folder, name);
    // lstat looks at the link itself, so a link to a plain file is refused as well.
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      error = path + ": not a plain file; the folder is left as it is";
      return false;
    }
  }
  for (const std::string& name : names) {
    const std::string path = Inside(folder, name);
    if (unlink(path.c_str()) != 0) {
      error = path + ": " + std::strerror(errno);
      return false;
    }
  }
  // rmdir takes only an empty folder, so a file added since the listing makes it fail.
  if (rmdir(folder.c_str()) != 0) {
    error = folder + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool RemoveGameFile(const char* path) {
  const std::string file = GamePath(path);
  return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool MakeFolder(const char* path) {
  const std::string folder = GamePath(path);
  struct stat info {};
  // EEXIST may come from a plain file of that name, so stat must confirm a folder.
  return mkdir(folder.c_str(), 0755) == 0 ||
         (errno == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}
