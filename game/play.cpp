#include "game/play.h"

#include <cstddef>

#include "game/frame.h"
#include "game/input.h"
#include "game/level_flow.h"
#include "game/playfield_tables.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

// Play stood still since the last update (another screen, the pause menu).
bool PlayHeld = true;

template <typename Record, size_t Capacity, typename Count>
void UpdateTable(Record (&table)[Capacity], Count count) {
  ForEachInUse(table, count, [](Record& record) {
    if (!record.removed) record.update();
  });
}

void UpdateActors(Level& level) {
  KeyPoll();
  level.playingPlayer().update();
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
    // The level runs from the next frame: presses made in the menus or while
    // it stood still stay behind.
    if (StartDelay <= 0) DiscardBoundKeys();
  } else if (CurrentLevel != nullptr) {
    if (PlayHeld) DiscardBoundKeys();
    UpdateActors(*CurrentLevel);
  }
  PlayHeld = false;
  return RunLevelChecks();
}

void HoldPlay() { PlayHeld = true; }
