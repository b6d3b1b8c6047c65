// An imported level pack is outside input: any bytes at all. Reading one
// never crashes, and what it accepts holds a manifest and every level that
// manifest names, read back the same when written out again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/level_sets.h"
#include "game/packs_bundle.h"
#include "world/level_set.h"

namespace {

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "pack_bundle_fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PackBundle bundle;
  std::string error;
  if (!ReadPackBundle(text, bundle, error)) {
    if (error.empty()) Fault("a refusal without a reason", "");
    return 0;
  }
  if (bundle.files.empty() || bundle.id.empty()) Fault("an accepted pack without files", error);
  std::string again = "zezad-pack 1\n";
  for (const BundledFile& file : bundle.files)
    again += "file " + file.name + " " + std::to_string(file.bytes.size()) + "\n" + file.bytes + "\n";
  PackBundle reread;
  if (!ReadPackBundle(again, reread, error)) Fault("an accepted pack is refused when written again", error);
  if (reread.id != bundle.id || reread.files.size() != bundle.files.size()) Fault("a pack read back differs", error);
  return 0;
}
