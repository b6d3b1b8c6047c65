#include "world/level.h"

#include <cstdlib>
#include <new>

#include "core/messages.h"
#include "core/shutdown.h"
#include "platform/platform.h"

Level* CurrentLevel = nullptr;

namespace {

void FreeLoaded(Level& level) {
  for (Actor*& record : level.loaded) {
    delete record;
    record = nullptr;
  }
}

// Without memory for its records a level cannot be played: tell the user,
// run the shut-down (which saves the progress) and leave, instead of going on
// with a broken level.
[[noreturn]] void OutOfMemory() {
  ThePlatform().ShowMessageBox(MessageCaption, OutOfMemoryMessage);
  if (ShutdownSequence != nullptr) ShutdownSequence();
  std::exit(EXIT_FAILURE);
}

}  // namespace

Level::Level() {
  for (Ghost& ghost : ghosts) ghost.reset();
  for (Horror& horror : horrors) horror.reset();
  for (Phantom& phantom : phantoms) phantom.reset();
  for (Soul& soul : souls) soul.reset();
  for (Actor*& record : loaded) record = nullptr;
  ResetLevel(*this);
}

Level::~Level() { FreeLoaded(*this); }

Level* NewLevel() {
  Level* level = new (std::nothrow) Level;
  if (level == nullptr) OutOfMemory();
  return level;
}

void ResetLevel(Level& level) {
  level.loadedCount = 0;
  level.foesLeft = 0;
  level.dogCount = 0;
  level.soulCount = 0;
  level.ghostCount = 0;
  level.phantomCount = 0;
  level.horrorCount = 0;
  level.tombCount = 0;

  FreeLoaded(level);
  for (Actor*& record : level.loaded) {
    record = new (std::nothrow) Actor;
    if (record == nullptr) OutOfMemory();
  }

  // The wall frame lies on the outermost visible cells: columns 0 and 39,
  // rows 0 and 29.
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      const bool frame = cx == 0 || cx == 39 || cy == 0 || cy == 29;
      level.grid[cx][cy] = frame ? 1 : 0;
    }
  }
}
