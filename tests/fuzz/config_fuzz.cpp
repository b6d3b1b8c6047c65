// zezad.ini is outside input: read any text as one. The settings are ones the
// game can use, and writing them and reading the result back gives the same
// file without a complaint. A change written into the text reads back as the
// changed settings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/binding_check.h"
#include "core/config_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> problems;
  const GameConfig config = ParseConfig(std::string(reinterpret_cast<const char*>(data), size), problems);
  // A few bad lines are told, then how many more.
  Check(problems.size() <= MaxReportedLines + 1);
  Check(config.aspect == AspectRule::Stretch || config.aspect == AspectRule::Keep ||
        config.aspect == AspectRule::Integer);
  for (size_t key = 0; key < config.keys.size(); ++key) {
    Check(config.keys[key] == 0 || SettingsFileTakesBinding(int(key), config.keys[key]));
  }
  const std::string written = FormatConfig(config);
  problems.clear();
  const GameConfig back = ParseConfig(written, problems);
  Check(problems.empty());
  Check(FormatConfig(back) == written);

  // The changes the options make, written into the player's text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  GameConfig changed = config;
  changed.captions = !changed.captions;
  changed.fullscreen = !changed.fullscreen;
  changed.keys[size_t('J')] = changed.keys[size_t('J')] == 6 ? 1 : 6;
  changed.keys[size_t(' ')] = 0;
  const std::string edited = EditConfigText(text, config, changed);
  problems.clear();
  const GameConfig reread = ParseConfig(edited, problems);
  Check(reread.captions == changed.captions && reread.fullscreen == changed.fullscreen);
  Check(reread.keys == changed.keys);
  return 0;
}
