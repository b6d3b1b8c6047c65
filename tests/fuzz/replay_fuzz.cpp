// Replay files are outside input: read any bytes as one. What reads stays
// within the file's limits, and writing it and reading the result back gives
// the same replay.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/replay_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Replay replay;
  std::string error;
  if (!DecodeReplay(std::string(reinterpret_cast<const char*>(data), size), replay, error)) {
    Check(!error.empty());
    return 0;
  }
  Check(error.empty());
  Check(replay.bindings.size() <= MaxReplayBindings && replay.items.size() <= MaxReplayItems);
  const std::string written = EncodeReplay(replay);
  Replay back;
  Check(DecodeReplay(written, back, error));
  Check(EncodeReplay(back) == written);
  return 0;
}
