#include "world/phantom.h"

#include "world/creature_steps.h"
#include "world/level.h"

Phantom::Phantom() {
  speed = 5.0f;
  setAnimation(&hover);
}

void Phantom::reset() {
  guardX = x;
  guardY = y;
  guardRange = 100.0f;
  catchRange = 40.0f;
  cooldown = 0;
  moanTime = FirstMoanTime();
  chasing = false;
  hover = {0, 38, NoMark};
  vanish = {39, 45, NoMark};
  pulse = 0;
  speed = 5.0f;
  setAnimation(&hover);
}

void Phantom::copyPlacement(const Actor& source) {
  Actor::copyPlacement(source);
  guardX = x;
  guardY = y;
  targetX = x;
  targetY = y;
  baseScale = scale;
}

void Phantom::command(int code) { StartVanishing(*this, vanish, code); }

void Phantom::update(Level& level, const FrameStep& step) {
  // The hover span is its own partner: it restarts whenever it ends.
  if (!BeginSpiritUpdate(*this, level, step, hover, hover)) return;

  Player& player = level.playingPlayer();
  if (cooldown > 0) {
    chasing = false;
    cooldown -= step.frameScale;
    targetX = guardX;
    targetY = guardY;
  } else if (anim != &vanish) {
    // The guarded square stays on the post wherever the phantom has got to.
    if (InsideSquare(player.x, player.y, guardX, guardY, guardRange)) {
      chasing = true;
      targetX = player.x;
      targetY = player.y;
    } else {
      chasing = false;
      targetX = guardX;
      targetY = guardY;
    }
    if (InsideSquare(player.x, player.y, x, y, catchRange)) {
      CatchPlayer(*this, player, 50.0f);
      chasing = true;
    }
  }

  // One strip of pictures, drawn from slot 0 whatever the level gave it.
  facing = 0;

  ChaseSpeed(speed, step, chasing, 10.0f, 0.05f, 0.05f);
  // The brake stops at its floor: a long frame would take the speed below
  // zero and send the phantom away from its post, and rounding would leave it
  // crawling too slowly ever to arrive.
  if (!chasing && speed < 0.05f) speed = 0.05f;
}
