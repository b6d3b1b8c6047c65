/*
 * Advances each participant of a frame once, one group after another, so whatever moves later sees
 * the positions and flags left by those before it.
 */
#include "world/level_update.h"

#include <cstddef>

#include "world/in_use.h"
#include "world/level.h"
#include "world/level_tables.h"
#include "world/splash.h"

namespace {

template <typename Record, size_t Capacity, typename Count>
void UpdateTable(Level& level, const FrameStep& step, Record (&table)[Capacity], Count count) {
  ForEachInUse(table, count, [&](Record& record) {
    // Tested just before each update, so a record removed earlier in this frame is skipped.
    if (!record.removed) record.update(level, step);
  });
}

}  // namespace

void UpdateLevel(Level& level, const FrameStep& step) {
  level.playingPlayer().update(level, step);
  Splash.steer(step);
  // The player updates first, so a throw that zeroes the frame is already advanced here.
  Splash.frame += 2 * step.animStep;
  ForEachInUse(level.loaded, level.loadedCount, [&](Actor* actor) {
    if (actor != nullptr && !actor->removed) actor->update(level, step);
  });
  ForEachTable(level, UpdateOrder{},
               [&](Table, auto& records, int32_t count) { UpdateTable(level, step, records, count); });
}
