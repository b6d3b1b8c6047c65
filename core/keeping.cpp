/*
 * Keeps one note at a time: a newly failing file replaces it and restarts its time on screen.
 */
#include "core/keeping.h"

#include "core/run_state.h"

constinit NotKeptNote& NotKept = CoreRun.NotKept;

void NoteNotKept(KeptFile file, int error) {
  const uint8_t bit = uint8_t(1u << unsigned(file));
  if ((NotKept.told & bit) != 0) return;
  NotKept.told = uint8_t(NotKept.told | bit);
  NotKept.file = int8_t(file);
  NotKept.error = error;
  NotKept.shownFor = 0;
}
