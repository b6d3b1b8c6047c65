#pragma once
#include <cstdint>

// The files the game keeps for the player that it could not write. The first
// failure of each in a run is noted, with its reason, for the screen: a
// player who starts the game from the desktop never sees standard error.

enum class KeptFile : uint8_t { Settings, Progress, Recording };

// Kept in CoreRun (core/run_state.h) as NotKept.
struct NotKeptNote {
  uint8_t told = 0;    // a bit per KeptFile already noted in this run
  int8_t file = -1;    // the file the note on the screen is about, -1 for none
  int32_t error = 0;   // its errno; EFBIG for a file larger than the game reads
  float shownFor = 0;  // frame units the note has been on the screen
  bool operator==(const NotKeptNote&) const = default;
};
extern NotKeptNote& NotKept;

// A write of the file failed with `error` (errno): noted unless it was already
// in this run.
void NoteNotKept(KeptFile file, int error);
