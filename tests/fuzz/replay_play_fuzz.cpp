// A replay is outside input: any bytes are played as one through the whole
// game unseen, as --verify plays them, on the levels in the working folder's
// Data/Levels. Whatever the replay holds, the game refuses it or plays it to
// an end without a fault.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/replay_run.h"
#include "core/command_line.h"

namespace {

// The verdicts of a million runs would drown the fuzzer's own report; the
// sanitizers write to the descriptor, not through these streams.
class QuietStreams {
 public:
  QuietStreams() : out_(stdout), err_(stderr), null_(std::fopen("/dev/null", "w")) {
    if (null_ != nullptr) stdout = stderr = null_;
  }
  ~QuietStreams() {
    stdout = out_;
    stderr = err_;
    if (null_ != nullptr) std::fclose(null_);
  }
  QuietStreams(const QuietStreams&) = delete;
  QuietStreams& operator=(const QuietStreams&) = delete;

 private:
  FILE* out_;
  FILE* err_;
  FILE* null_;
};

const std::string& ReplayPath() {
  static const std::string path = [] {
    std::string pattern = "/tmp/zezad-replay-fuzz-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    return pattern;
  }();
  static const bool removedAtExit = std::atexit([] { unlink(ReplayPath().c_str()); }) == 0;
  (void)removedAtExit;
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(ReplayPath().c_str(), "wb");
  if (file == nullptr) std::abort();
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) std::abort();
  LaunchOptions options;
  options.replayPath = ReplayPath();
  options.verify = true;
  const QuietStreams quiet;
  PlayReplay(options);
  return 0;
}
