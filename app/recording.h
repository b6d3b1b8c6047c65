#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game/replay_header.h"
#include "game/state_checksum.h"

class ReplayRecorder;

// A --record run keeps its recording in its file as it goes: the file is made
// before the game starts, rewritten with every whole frame so far every few
// seconds, and written on every way the game ends that saves the progress.
// A kill loses only the last few seconds, and every file written plays back
// as recorded.

// A run without --record is written down in memory all the same (a keeper
// with no path), so that a level cleared in a best time, with the time
// option on, keeps the run so far as a replay of its own (BestRunFileName,
// beside the save), which plays from start-up to that level's end.

// Takes the recording's lock ("<path>.lock" beside it), then writes an empty
// recording to `path`, after removing what a killed write left beside it.
// False, with the reason on standard error, when another game is recording
// there or no recording can be written there (a missing folder, a folder, a
// pipe, a device, a full disk): the game then does not start.
bool OpenRecordingTarget(const std::string& path);
// Lets the recording's lock go once the run has written its last.
void CloseRecordingTarget();

class RecordingKeeper {
 public:
  static constexpr std::chrono::milliseconds KeepPeriod{2000};

  // While it lives, this is the run's recording, found by WriteRunningRecording;
  // with an empty path it keeps the best runs alone.
  RecordingKeeper(std::string path, ReplayRecorder& recorder, std::chrono::milliseconds period = KeepPeriod);
  ~RecordingKeeper();
  RecordingKeeper(const RecordingKeeper&) = delete;
  RecordingKeeper& operator=(const RecordingKeeper&) = delete;

  // After every frame the recorder saw: folds the game's state into the
  // checksum, keeps the sum at every checkpoint's frame, and writes the file
  // when it is due, or when the recording has just reached its limit (saying
  // so).
  void AfterFrame();
  // Every whole frame so far, with their checksum and checkpoints.
  bool WriteSoFar();
  // The whole recording when the run has ended; false, with the reason on
  // standard error, when it could not be written.
  bool WriteAtEnd();

 private:
  bool Write(size_t itemCount);
  void SayFull();
  // The run so far as the replay of the level just cleared in a best time.
  void KeepBestRun();

  std::string path_;
  ReplayRecorder& recorder_;
  std::chrono::milliseconds period_;
  std::chrono::steady_clock::time_point lastWrite_;
  RunChecksum run_;
  LevelFileNotes levels_;
  RunNotes notes_;
  uint32_t clearsSeen_ = 0;
  std::vector<ReplayLevelTime> times_;  // of every level cleared so far
  size_t wholeFrames_ = 0;              // entries up to the end of the last frame
  bool saidFull_ = false;
  bool saidStopped_ = false;  // a write failed, and the player was told
};

// Writes the running recording's whole frames now, if there is one: for a
// display gone away and an exit in the middle of the run.
void WriteRunningRecording();
