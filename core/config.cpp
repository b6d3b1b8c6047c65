#include "core/config.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/small_file.h"

GameConfig StoredConfig = DefaultConfig();
GameConfig Config = DefaultConfig();
bool ConfigFileInUse = true;

namespace {
// The file's text as read, so an unchanged file is not written again.
std::string LoadedText;
bool HadFile = false;
// A file that could not be read whole is not written over in this run.
bool KeepUnreadFile = false;

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
}  // namespace

void ReadConfig(const LaunchOptions& options) {
  std::string text;
  const FileReadResult result = ReadFileStart(ConfigPath, ConfigReadLimit + 1, text);
  HadFile = result.status == FileReadStatus::Read;
  KeepUnreadFile = result.status == FileReadStatus::Unreadable || text.size() > ConfigReadLimit;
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
  LoadedText = HadFile ? FormatConfig(StoredConfig) : std::string();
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
  const std::string text = FormatConfig(StoredConfig);
  if (HadFile && text == LoadedText) return true;
  if (KeepUnreadFile || !RewriteFile(ConfigPath, text)) return false;
  HadFile = true;
  LoadedText = text;
  return true;
}
