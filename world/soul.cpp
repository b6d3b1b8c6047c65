/*
 * Steers a soul frame by frame: the shared spirit step may end the update early, then come the
 * route, the sight and catch tests, and the chase speed. The flags chasing and offRoute carry the
 * outcome into later frames. A reset collapses the route and the leaving point onto the current
 * position.
 */
#include "world/soul.h"

#include "world/creature_steps.h"
#include "world/level.h"

Soul::Soul() {
  speed = 5.0f;
  setAnimation(&floatOut);
}

void Soul::reset() {
  pointAX = pointBX = leaveX = x;
  pointAY = pointBY = leaveY = y;
  sightRange = 80.0f;
  catchRange = 20.0f;
  cooldown = 0;
  moanTime = FirstMoanTime();
  chasing = false;
  offRoute = false;
  toB = false;
  floatOut = {3, 6, NoMark};
  floatBack = {6, 3, NoMark};
  vanish = {7, 13, NoMark};
  pulse = 0;
  speed = 5.0f;
  setAnimation(&floatOut);
}

void Soul::copyPlacement(const Actor& source) {
  Actor::copyPlacement(source);
  PlaceOnRoute(*this);
  shadow = false;
  baseScale = scale;
}

void Soul::command(int code) {
  // It cries out as it starts to vanish.
  if (StartVanishing(*this, vanish, code)) PlayMoanSound(x);
}

void Soul::update(Level& level, const FrameStep& step) {
  if (!BeginSpiritUpdate(*this, level, step, floatOut, floatBack)) return;

  // A soul leaves each end of its route slowly.
  if (TurnAtRouteEnd(*this)) speed = 1.0f;
  FollowRoute(*this, step, 0.2f, 5.0f);

  Player& player = level.playingPlayer();
  if (cooldown > 0) cooldown -= step.frameScale;
  // Tested again after the subtraction: with 0.5 left and a frameScale of 1, the soul can chase in
  // this same frame.
  if (cooldown > 0) {
    chasing = false;
  } else if (anim != &vanish) {
    // The chase stays bound to the neighbourhood of the leaving point.
    if (InsideSquare(player.x, player.y, leaveX, leaveY, sightRange)) {
      chasing = true;
      offRoute = true;
      targetX = player.x;
      targetY = player.y;
    } else {
      chasing = false;
    }
    // Measured from the soul itself, so a catch can happen even outside the sight square.
    if (InsideSquare(player.x, player.y, x, y, catchRange)) {
      CatchPlayer(*this, player, 30.0f);
      chasing = false;
      offRoute = true;
    }
  }

  if (offRoute) ChaseSpeed(speed, step, chasing, 10.0f, 2.0f, 0.02f);
}
