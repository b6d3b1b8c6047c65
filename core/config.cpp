#include "core/config.h"

#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/replace_file.h"

GameConfig StoredConfig = DefaultConfig();
GameConfig Config = DefaultConfig();

namespace {
// The file's text as read, so an unchanged file is not written again.
std::string LoadedText;
bool HadFile = false;
}  // namespace

void LoadConfig(const LaunchOptions& options) {
  std::vector<uint8_t> bytes;
  HadFile = ReadWholeFile(ConfigPath, bytes);
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> problems;
  StoredConfig = HadFile ? ParseConfig(text, problems) : DefaultConfig();
  ReportConfigProblems(problems);
  LoadedText = HadFile ? FormatConfig(StoredConfig) : std::string();
  Config = WithLaunchOptions(StoredConfig, options);
  // Before the first picture is read, so every data file comes in this language.
  Language = Config.language;
}

bool SaveConfigIfChanged() {
  const std::string text = FormatConfig(StoredConfig);
  if (HadFile && text == LoadedText) return true;
  if (!ReplaceFileContents(ConfigPath, text)) return false;
  HadFile = true;
  LoadedText = text;
  return true;
}
