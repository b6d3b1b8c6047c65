// zezad.ini is outside input, often edited by hand: any text reads as a
// configuration with at most a few reported lines, and the text the game
// writes for it reads back as the same configuration without a problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/config_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  const GameConfig config = ParseConfig(text, problems);
  Check(problems.size() <= MaxReportedLines + 1);
  for (int32_t binding : config.keys) Check(binding >= 0 && binding <= 6 && binding != 5);
  const std::string written = FormatConfig(config);
  std::vector<std::string> again;
  const GameConfig back = ParseConfig(written, again);
  Check(again.empty());
  Check(FormatConfig(back) == written);
  return 0;
}
