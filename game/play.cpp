#include "game/play.h"

#include "core/frame_clock.h"
#include "game/assists.h"
#include "game/frame.h"
#include "game/ghost_run.h"
#include "game/input.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "game/run_state.h"
#include "world/level.h"
#include "world/level_update.h"

namespace {

// Play stood still since the last update (another screen, the pause menu).
constinit bool& PlayHeld = GameRun.PlayHeld;

}  // namespace

bool RunPlayUpdate() {
  if (StartDelay > 0) {
    StartDelay -= 2 * FrameScale;
    // The level runs from the next frame: presses made in the menus or while
    // it stood still stay behind.
    if (StartDelay <= 0) DiscardBoundKeys();
  } else if (CurrentLevel != nullptr) {
    if (PlayHeld) DiscardBoundKeys();
    NoteAssistsInPlay();
    KeyPoll();
    UpdateLevel(*CurrentLevel, ClockStep());
    AdvanceLevelClock();
    NoteGhostStep();
  }
  PlayHeld = false;
  return RunLevelChecks();
}

void HoldPlay() { PlayHeld = true; }
