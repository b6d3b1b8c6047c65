// A level source that comes by a link or a dropped file is outside input:
// any bytes at all. The editor reads it without crashing, checks what it
// read, and a level it reads and the game can play is written out and read
// back as the same level.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/editor_level.h"
#include "tests/fuzz/shipped_legend.h"

namespace {

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "edit_source_fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EditLevel level;
  std::string error;
  if (!ReadEditSource(text, CommonLegend(), level, error)) {
    if (error.empty()) Fault("a refusal without a reason", "");
    return 0;
  }
  if (!CheckEditLevel(level, CommonLegend()).reason.empty()) return 0;
  EditLevel again;
  if (!ReadEditSource(EditSourceText(level, CommonLegend(), level.title), CommonLegend(), again, error))
    Fault("a level that plays is refused when written again", error);
  if (again.rows != level.rows || again.player != level.player || again.playerFacing != level.playerFacing ||
      again.creatures != level.creatures || again.pieces != level.pieces)
    Fault("a level read back differs", "");
  return 0;
}
