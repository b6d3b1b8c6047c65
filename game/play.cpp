#include "game/play.h"

#include <cstddef>

#include "game/frame.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/playfield_tables.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

template <typename Record, size_t Capacity, typename Count>
void UpdateTable(Record (&table)[Capacity], Count count) {
  ForEachInUse(table, count, [](Record& record) {
    if (!record.removed) record.update();
  });
}

void UpdateActors(Level& level) {
  KeyPoll();
  level.players[1].update();
  Splash.steer();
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

}  // namespace

bool RunPlayUpdate() {
  if (StartDelay > 0) {
    StartDelay -= 2 * FrameScale;
  } else if (CurrentLevel != nullptr) {
    UpdateActors(*CurrentLevel);
  }
  return RunLevelChecks();
}
