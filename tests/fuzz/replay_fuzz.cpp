// Replay files are outside input: read any bytes as one, of either version.
// What reads stays within the file's limits, and writing it (as the newest
// version) and reading the result back gives the same replay, whose
// whole-run checksum is the file's last eight bytes. Any bytes come back
// whole from their text code, and any text read as a code stays within its
// limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/replay_code.h"
#include "platform/replay_file.h"
#include "platform/set_id.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string bytes, why;
  Check(ReplayBytesOfCode(ReplayCode(input), size, bytes, why) && bytes == input);
  if (ReplayBytesOfCode(input, 4096, bytes, why)) Check(bytes.size() <= 4096 && why.empty());
  Replay replay;
  std::string error;
  if (!DecodeReplay(input, replay, error)) {
    Check(!error.empty());
    return 0;
  }
  Check(error.empty());
  Check(replay.bindings.size() <= MaxReplayBindings && replay.items.size() <= MaxReplayItems);
  Check((replay.levelSet.empty() || IsSetId(replay.levelSet)) && replay.levelHashes.size() <= MaxReplayLevelHashes &&
        replay.checkpoints.size() <= MaxReplayCheckpoints);
  const std::string written = EncodeReplay(replay);
  uint64_t last = 0;
  for (size_t i = 0; i < 8; ++i) last |= uint64_t(uint8_t(written[written.size() - 8 + i])) << (8 * i);
  Check(last == replay.checksum);
  Replay back;
  Check(DecodeReplay(written, back, error));
  Check(EncodeReplay(back) == written);
  return 0;
}
