#include "world/level_update.h"

#include <cstddef>

#include "core/frame_clock.h"
#include "world/in_use.h"
#include "world/level.h"
#include "world/level_tables.h"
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
  Splash.frame += 2 * AnimStep;
  ForEachInUse(level.loaded, level.loadedCount, [](Actor* actor) {
    if (actor != nullptr && !actor->removed) actor->update();
  });
  ForEachTable(level, UpdateOrder{}, [](Table, auto& records, int32_t count) { UpdateTable(records, count); });
}
