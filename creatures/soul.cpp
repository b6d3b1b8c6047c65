/*
 * Runs a soul that walks between points A and B and leaves the route to chase the player. While on
 * the route it keeps recording its position as the leaving point; a chase or catch sets offRoute,
 * which freezes that point. When the chase ends the soul returns to the point and takes up the
 * route toward the same end as before.
 */
#include "creatures/soul.h"

#include "creatures/ghost.h"
#include "game/frame.h"
#include "level/level.h"

Soul::Soul() {
  speed = 5.0f;
  setAnimation(&floatOut);
}

void Soul::reset() {
  // The route shrinks to the present position, so real end points must be set after reset.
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
  pointAX = pointBX = leaveX = x;
  pointAY = pointBY = leaveY = y;
  shadow = false;
  targetX = pointAX;
  targetY = pointAY;
  baseScale = scale;
}

void Soul::command(int code) {
  if (code != CmdThrow && code != CmdTomb) return;
  setAnimation(&vanish);
  leaving = true;
  PlayMoanSound(x);
}

void Soul::update() {
  stepAnimation();
  if (GrowBack(*this)) return;
  Swell(*this, pulse, baseScale);
  Moan(moanTime, x);

  if (animDone) {
    if (anim == &floatOut) {
      setAnimation(&floatBack);
    } else if (anim == &floatBack) {
      setAnimation(&floatOut);
    } else if (anim == &vanish) {
      removed = true;
      CountOffFoe();
    }
  }

  steer();

  // Route ends: landing copies the target, so the test is exact. With A equal
  // to B both fire and the soul stays put.
  if (x == pointAX && y == pointAY) {
    toB = true;
    targetX = pointBX;
    targetY = pointBY;
    speed = 1.0f;
  }
  if (x == pointBX && y == pointBY) {
    toB = false;
    targetX = pointAX;
    targetY = pointAY;
    speed = 1.0f;
  }

  const float destX = toB ? pointBX : pointAX;
  const float destY = toB ? pointBY : pointAY;
  if (!offRoute) {
    leaveX = x;
    leaveY = y;
    // Slows down within 80 of the route's end, then speeds up again once farther away.
    if (InsideSquare(x, y, destX, destY, 80.0f)) {
      if (speed > 1.0f) speed -= 0.2f * FrameScale;
    } else if (speed < 5.0f) {
      speed += 0.2f * FrameScale;
    }
  } else if (!chasing) {
    // Only an exact return to the leaving point resumes the route.
    if (x == leaveX && y == leaveY) {
      offRoute = false;
      targetX = destX;
      targetY = destY;
    } else {
      targetX = leaveX;
      targetY = leaveY;
    }
  }

  Player& player = CurrentLevel->players[1];
  if (cooldown > 0) cooldown -= FrameScale;
  // Tested again after the countdown, so hunting resumes in the very frame the cooldown runs out.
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
    if (InsideSquare(player.x, player.y, x, y, catchRange)) {
      player.command(CmdScare);
      pulse = 1.0f;
      cooldown = 30.0f;
      chasing = false;
      offRoute = true;
      PlayCatchSound(x);
    }
  }

  if (offRoute) {
    if (chasing) {
      if (speed < 10.0f) speed += FrameScale;
    } else {
      // The way back starts at 3 or less and eases to about 2, which takes some 50 frame units.
      if (speed > 3.0f) speed = 3.0f;
      if (speed > 2.0f) speed -= 0.02f * FrameScale;
    }
  }
}
