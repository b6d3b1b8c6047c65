#include "world/tomb.h"

#include <cmath>

#include "world/level.h"
#include "world/player.h"

namespace {

constexpr float SinkRate = 0.02f;
constexpr float SunkScale = 0.05f;

}  // namespace

Tomb::Tomb() { setAnimation(&tombLoop); }

void Tomb::update(Level& level, const FrameStep& step) {
  stepAnimation(step);
  if (animDone) setAnimation(&tombLoop);

  if (opened) {
    if (scale > SunkScale) {
      scale -= SinkRate * step.frameScale;
    } else {
      removed = true;
      leaving = true;
      level.foesLeft -= 1;
    }
    return;
  }

  Player& player = level.playingPlayer();
  if (std::fabs(player.x - x) < TombTouchRange && std::fabs(player.y - y) < TombTouchRange) {
    if (linked != nullptr) linked->command(CmdTomb);
    // The player may ignore the touch (frightened or already crossing); the
    // tomb opens all the same.
    player.command(CmdTomb);
    opened = true;
  }
}
