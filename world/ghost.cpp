#include "world/ghost.h"

#include "world/creature_steps.h"
#include "world/level.h"

Ghost::Ghost() {
  speed = 1.0f;
  setAnimation(&floatOut);
}

void Ghost::reset() {
  floatOut = {0, 4, NoMark};
  floatBack = {4, 0, NoMark};
  vanish = {5, 11, NoMark};
  sightRadius = 170.0f;
  topSpeed = 3.3f;
  moanTime = FirstMoanTime();
  catchRange = 50.0f;
  cooldown = 0;
  chasing = false;
  pulse = 0;
  speed = 1.0f;
  setAnimation(&floatOut);
}

void Ghost::copyPlacement(const Actor& source) {
  Actor::copyPlacement(source);
  baseScale = scale;
}

void Ghost::command(int code) { StartVanishing(*this, vanish, code); }

void Ghost::update(Level& level, const FrameStep& step) {
  if (!BeginSpiritUpdate(*this, level, step, floatOut, floatBack)) return;

  Player& player = level.playingPlayer();
  if (cooldown > 0) {
    cooldown -= step.frameScale;
  } else if (anim != &vanish) {
    if (Distance(x, y, player.x, player.y) < sightRadius) {
      chasing = true;
      targetX = player.x;
      targetY = player.y;
    } else {
      // The ghost keeps heading for where it last saw the player.
      chasing = false;
    }
    if (InsideSquare(player.x, player.y, x, y, catchRange)) {
      CatchPlayer(*this, player, 50.0f);
    }
  }

  // cooldown stops at 0 or a little below after the first catch, so a ghost
  // that never caught anyone keeps accelerating toward its last target.
  if (chasing || cooldown == 0) {
    if (speed < topSpeed) speed += 0.2f * step.frameScale;
  } else if (speed > 0.1f) {
    speed -= 0.05f * step.frameScale;
  }
}
