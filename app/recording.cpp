#include "app/recording.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/keeping.h"
#include "game/level_clock.h"
#include "game/level_sets.h"
#include "game/replay_header.h"
#include "game/state_checksum.h"
#include "platform/file_lock.h"
#include "platform/replay_platform.h"
#include "platform/small_file.h"
#include "save/best_times.h"
#include "save/progress.h"

namespace {

RecordingKeeper* Running = nullptr;
HeldLock TargetLock;

std::string WhyNotWritable(const std::string& path, int error) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return "it is not a regular file";
  return std::strerror(error != 0 ? error : EIO);
}

}  // namespace

bool OpenRecordingTarget(const std::string& path) {
  // Two games writing one recording would each replace the other's every few
  // seconds. A folder that takes no lock file still gets the recording.
  if (TakeLock(path + ".lock", TargetLock) == LockStatus::Taken) {
    std::fprintf(stderr, "zezad: another game is recording to %s; the game does not start\n", path.c_str());
    return false;
  }
  RemoveLeftoverTemporaries(path.c_str());
  errno = 0;
  if (RewriteFile(path.c_str(), EncodeReplay(NewReplay(800, 600)))) return true;
  const int error = errno;
  ReleaseLock(TargetLock);
  std::fprintf(stderr, "zezad: no recording can be written to %s (%s); the game does not start\n", path.c_str(),
               WhyNotWritable(path, error).c_str());
  return false;
}

void CloseRecordingTarget() { ReleaseLock(TargetLock); }

RecordingKeeper::RecordingKeeper(std::string path, ReplayRecorder& recorder, std::chrono::milliseconds period)
    : path_(std::move(path)), recorder_(recorder), period_(period), lastWrite_(std::chrono::steady_clock::now()) {
  Running = this;
  // An exit in the middle of the run (a level without memory) keeps it too.
  static const bool registered = std::atexit(WriteRunningRecording) == 0;
  (void)registered;
}

RecordingKeeper::~RecordingKeeper() {
  if (Running == this) Running = nullptr;
}

void RecordingKeeper::AfterFrame() {
  if (recorder_.Full()) {
    // The recorder cut this frame off: the recording ends with the one before.
    if (!saidFull_) {
      WriteSoFar();
      SayFull();
    }
    return;
  }
  if (FoldFrame(run_)) recorder_.Recording().checkpoints.push_back(run_.sum);
  NoteLevelFiles(levels_, recorder_.Recording());
  NoteRun(notes_, recorder_.Recording());
  wholeFrames_ = recorder_.Recording().items.size();
  KeepBestRun();
  if (std::chrono::steady_clock::now() - lastWrite_ >= period_) WriteSoFar();
}

bool RecordingKeeper::WriteSoFar() { return Write(wholeFrames_); }

bool RecordingKeeper::WriteAtEnd() {
  if (path_.empty()) return true;
  if (recorder_.Full() && !saidFull_) SayFull();
  if (Write(recorder_.Recording().items.size())) return true;
  std::fprintf(stderr, "zezad: the replay could not be written to %s\n", path_.c_str());
  return false;
}

bool RecordingKeeper::Write(size_t itemCount) {
  lastWrite_ = std::chrono::steady_clock::now();
  if (path_.empty()) return true;
  recorder_.Recording().checksum = run_.sum;
  errno = 0;
  if (RewriteFile(path_.c_str(), EncodeReplay(recorder_.Recording(), itemCount))) return true;
  // Said at the moment the file stops growing (a full disk), not at the end.
  const int error = errno;
  if (!saidStopped_) {
    saidStopped_ = true;
    std::fprintf(stderr, "zezad: the recording in %s has stopped growing (%s)\n", path_.c_str(),
                 WhyNotWritable(path_, error).c_str());
    NoteNotKept(KeptFile::Recording, error);
  }
  return false;
}

void RecordingKeeper::KeepBestRun() {
  const uint32_t clearsBefore = clearsSeen_;
  NoteClearedTimes(clearsSeen_, times_);
  if (clearsSeen_ == clearsBefore || !ClearedIsBest || !SaveFileInUse) return;
  const std::string name = BestRunFileName(PlayingSet().id, ClearedLevel);
  if (name.empty()) return;
  // The kept run notes its times whether or not this recording was started
  // with the clock on: the clock never alters play.
  Replay kept = recorder_.Recording();
  kept.timed = true;
  kept.times = times_;
  kept.checksum = run_.sum;
  RewriteFile(name.c_str(), EncodeReplay(kept, wholeFrames_));
}

void RecordingKeeper::SayFull() {
  saidFull_ = true;
  if (path_.empty()) return;
  std::fprintf(stderr,
               "zezad: the recording in %s is full (%zu entries): it ends here and plays back as recorded; "
               "the game goes on unrecorded\n",
               path_.c_str(), recorder_.Recording().items.size());
}

void WriteRunningRecording() {
  if (Running != nullptr) Running->WriteSoFar();
}
