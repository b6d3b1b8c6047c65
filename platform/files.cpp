#include "platform/files.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/language.h"

namespace {

std::string SystemPath(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

}  // namespace

void (*AwaitGameFile)(const char* path) = nullptr;
bool (*GameFileComing)(const char* path) = nullptr;
bool (*GameFileUnlisted)(const char* path) = nullptr;

std::string GamePath(const char* path) {
  std::string result = SystemPath(path ? path : "");
  if (Language != GameLanguage::Russian) {
    // Another language's data lie beside the Russian as an overlay of the
    // files that differ, its own first and then the English; everything else
    // is shared. Choosing a copy still on its way does not wait for it: the
    // file is waited for only when it is opened.
    for (const char* code : {LanguageCode(Language), "en"}) {
      std::string copy = SystemPath(DataPathIn(result, code));
      if (copy == result) return result;
      if (GameFileComing && GameFileComing(copy.c_str())) return copy;
      if (GameFileUnlisted && GameFileUnlisted(copy.c_str())) continue;
      struct stat info {};
      if (stat(copy.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return copy;
    }
  }
  return result;
}

FILE* OpenGameFile(const char* path, const char* mode) {
  std::string converted = GamePath(path);
  if (converted.empty()) return nullptr;
  if (AwaitGameFile) AwaitGameFile(converted.c_str());
  return std::fopen(converted.c_str(), mode);
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& contents) {
  contents.clear();
  FILE* file = OpenGameFile(path, "rb");
  if (!file) return false;
  // One read of the size the file has now; anything that grows meanwhile is
  // picked up by the reads after it.
  struct stat info {};
  if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    contents.resize(size_t(info.st_size));
    contents.resize(std::fread(contents.data(), 1, contents.size(), file));
  }
  uint8_t buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    contents.insert(contents.end(), buffer, buffer + got);
  }
  bool ok = !std::ferror(file);
  std::fclose(file);
  if (!ok) contents.clear();
  return ok;
}
