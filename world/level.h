#pragma once
#include <cstdint>

#include "world/dog.h"
#include "world/ghost.h"
#include "world/horror.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/soul.h"
#include "world/tomb.h"

// Map geometry: cells of 20 pixels, 41 columns of 31 rows; the visible field
// is columns 0 to 39 and rows 0 to 29.
constexpr int CellSize = 20;
constexpr int GridColumns = 41;
constexpr int GridRows = 31;
constexpr int FieldColumns = 40;
constexpr int FieldRows = 30;

// Hard capacities of a level's tables.
constexpr int CreatureCapacity = 64;
constexpr int TombCapacity = 256;
constexpr int LoadedCapacity = 1024;

// One play field: the wall grid, the typed creature tables, and the records
// loaded from its level file (the scenery, plus the records handed over to the
// tables). A level is always on the heap, and is replaced, never reset in play.
// The tables are walked through ForEachTable (world/level_tables.h), which
// names each order the game walks them in.
struct Level {
  Level();
  ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  uint8_t grid[GridColumns][GridRows];  // [column][row]; 1 is a wall
  int32_t foesLeft = 0;
  Player players[2];  // players[1] plays; players[0] is never used
  // The one who plays.
  Player& playingPlayer() { return players[1]; }
  const Player& playingPlayer() const { return players[1]; }
  Dog dogs[CreatureCapacity];
  int32_t dogCount = 0;
  Soul souls[CreatureCapacity];
  int32_t soulCount = 0;
  Ghost ghosts[CreatureCapacity];
  int32_t ghostCount = 0;
  Phantom phantoms[CreatureCapacity];
  int32_t phantomCount = 0;
  Horror horrors[CreatureCapacity];
  int32_t horrorCount = 0;
  Tomb tombs[TombCapacity];
  int32_t tombCount = 0;
  uint32_t loadedCount = 0;
  Actor* loaded[LoadedCapacity];  // owned; every entry exists after a reset
};

// The level in play; null until the first level is made.
extern Level* CurrentLevel;

// A new level on the heap. Out of memory for the level shows the memory
// message and ends the program after the shut-down.
Level* NewLevel();

// Empties a level: counts to 0, fresh default loaded records, and the grid
// back to its frame of walls. A record that gets no memory is left null (the
// loader reads the level up to it) and the game goes on.
void ResetLevel(Level& level);

// Makes one default loaded record, null when memory is short. Tests put in
// one that runs short.
extern Actor* (*AllocateLoadedRecord)();

// The memory message, shown the first time memory runs short and not again:
// a shortage tends to fail a whole run of records at once.
void ReportMemoryShortage();
extern bool& MemoryMessageShown;  // a member of WorldRun (world/run_state.h)
