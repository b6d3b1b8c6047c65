// zezad.ini is outside input: read any text as one. The settings are ones the
// game can use, and writing them and reading the result back gives the same
// file without a complaint.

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
  return 0;
}
