#include "world/level.h"

#include <cstdlib>
#include <new>

#include "core/messages.h"
#include "core/shutdown.h"
#include "platform/platform.h"
#include "world/level_tables.h"

Level* CurrentLevel = nullptr;

namespace {

void FreeLoaded(Level& level) {
  for (Actor*& record : level.loaded) {
    delete record;
    record = nullptr;
  }
}

Actor* NewDefaultRecord() { return new (std::nothrow) Actor; }

}  // namespace

Actor* (*AllocateLoadedRecord)() = NewDefaultRecord;

void ReportMemoryShortage() {
  if (MemoryMessageShown) return;
  MemoryMessageShown = true;
  ThePlatform().ShowMessageBox(MessageCaption, OutOfMemoryMessage);
}

// The tables are made in the order of their fields, then reset in the reset
// order: both draw from the play stream.
Level::Level() {
  ForEachTable(*this, ResetOrder{}, [](Table, auto& records, int32_t&) {
    for (auto& record : records) record.reset();
  });
  for (Actor*& record : loaded) record = nullptr;
  ResetLevel(*this);
}

Level::~Level() { FreeLoaded(*this); }

Level* NewLevel() {
  Level* level = new (std::nothrow) Level;
  if (level != nullptr) return level;
  // Without the level itself there is nothing to play: the shut-down saves
  // the progress and the program ends.
  ReportMemoryShortage();
  if (ShutdownSequence != nullptr) ShutdownSequence();
  std::exit(EXIT_FAILURE);
}

void ResetLevel(Level& level) {
  level.loadedCount = 0;
  level.foesLeft = 0;
  ForEachTable(level, AllTables{}, [](Table, auto&, int32_t& count) { count = 0; });

  FreeLoaded(level);
  // A record that gets no memory stays empty; the level is read up to it.
  for (Actor*& record : level.loaded) {
    record = AllocateLoadedRecord();
    if (record == nullptr) ReportMemoryShortage();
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
