#include "core/config.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/keeping.h"
#include "platform/small_file.h"

GameConfig StoredConfig = DefaultConfig();
GameConfig Config = DefaultConfig();
bool ConfigFileInUse = true;

namespace {
// The settings as the file held them when read or last written: a write puts
// in only what differs from them.
GameConfig LoadedConfig = DefaultConfig();
bool HadFile = false;
// A file that could not be read whole is not written over in this run; why,
// as an errno (EFBIG for one larger than the game reads).
bool KeepUnreadFile = false;
int UnreadError = 0;

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
}  // namespace

void ReadConfig(const LaunchOptions& options) {
  std::string text;
  const FileReadResult result = ReadFileStart(ConfigPath, ConfigReadLimit + 1, text);
  HadFile = result.status == FileReadStatus::Read;
  KeepUnreadFile = result.status == FileReadStatus::Unreadable || text.size() > ConfigReadLimit;
  UnreadError = result.status == FileReadStatus::Unreadable ? result.error : EFBIG;
  if (result.status == FileReadStatus::Unreadable) {
    std::fprintf(stderr,
                 "Zezad: %s cannot be read (%s); playing with the default settings, the file is left as it is\n",
                 ConfigPath, std::strerror(result.error));
  } else if (text.size() > ConfigReadLimit) {
    std::fprintf(stderr, "Zezad: %s is larger than %zu bytes; only its start is read, the file is left as it is\n",
                 ConfigPath, ConfigReadLimit);
    text.resize(ConfigReadLimit);
  }
  // Some editors begin a UTF-8 file with a byte-order mark.
  if (text.compare(0, sizeof ByteOrderMark - 1, ByteOrderMark) == 0) text.erase(0, sizeof ByteOrderMark - 1);
  std::vector<std::string> problems;
  StoredConfig = HadFile ? ParseConfig(text, problems) : DefaultConfig();
  ReportConfigProblems(problems);
  LoadedConfig = StoredConfig;
  Config = WithLaunchOptions(StoredConfig, options);
  // Before the first picture is read, so every data file comes in this language.
  Language = Config.language;
}

void LoadConfig(const LaunchOptions& options) {
  RemoveLeftoverTemporaries(ConfigPath);
  ReadConfig(options);
}

bool SaveConfigIfChanged() {
  if (!ConfigFileInUse) return true;
  if (HadFile && StoredConfig == LoadedConfig) return true;
  if (KeepUnreadFile) {
    NoteNotKept(KeptFile::Settings, UnreadError);
    return false;
  }
  // Read again just before the write, so that what the player changed by hand
  // while the game ran is kept too.
  std::string text;
  const FileReadResult result = ReadFileStart(ConfigPath, ConfigReadLimit + 1, text);
  if (result.status == FileReadStatus::Unreadable || text.size() > ConfigReadLimit) {
    NoteNotKept(KeptFile::Settings, result.status == FileReadStatus::Unreadable ? result.error : EFBIG);
    return false;
  }
  const std::string written = result.status == FileReadStatus::Missing
                                  ? FormatConfig(StoredConfig)
                                  : EditConfigText(text, LoadedConfig, StoredConfig);
  errno = 0;
  if (!RewriteTextFile(ConfigPath, written)) {
    NoteNotKept(KeptFile::Settings, errno);
    return false;
  }
  HadFile = true;
  LoadedConfig = StoredConfig;
  return true;
}
