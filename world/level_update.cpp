/*
 * Moves the player first, so phantoms, souls and tombs test their distance against the place it
 * reached in this same update. Loaded records are held as pointers that may be null and get their
 * own loop; the other tables hold records by value and share UpdateTable.
 */
#include "world/level_update.h"

#include <cstddef>

#include "core/frame_clock.h"
#include "world/in_use.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

template <typename Record, size_t Capacity, typename Count>
void UpdateTable(Record (&table)[Capacity], Count count) {
  ForEachInUse(table, count, [](Record& record) {
    if (!record.removed) record.update();
  });
}

}  // namespace

void UpdateLevel(Level& level) {
  level.playingPlayer().update();
  Splash.steer();
  // This count is not wrapped here; a throw sets it back to 0.
  Splash.frame += 2 * AnimStep;
  ForEachInUse(level.loaded, level.loadedCount, [](Actor* actor) {
    if (actor != nullptr && !actor->removed) actor->update();
  });
  UpdateTable(level.ghosts, level.ghostCount);
  UpdateTable(level.tombs, level.tombCount);
  UpdateTable(level.horrors, level.horrorCount);
  UpdateTable(level.phantoms, level.phantomCount);
  UpdateTable(level.souls, level.soulCount);
  UpdateTable(level.dogs, level.dogCount);
}
