/*
 * Runs a phantom that guards a post. It chases the player while the player is inside the square
 * around the post, and otherwise heads back there. A catch scares the player and starts a
 * cooldown, during which the post is the target.
 */
#include "creatures/phantom.h"

#include "creatures/ghost.h"
#include "game/frame.h"
#include "level/level.h"

Phantom::Phantom() {
  speed = 5.0f;
  setAnimation(&hover);
}

void Phantom::reset() {
  // The post is taken from the present position, so place the phantom before calling reset.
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

void Phantom::command(int code) {
  if (code != CmdThrow && code != CmdTomb) return;
  setAnimation(&vanish);
  leaving = true;
}

void Phantom::update() {
  stepAnimation();
  if (GrowBack(*this)) return;
  Swell(*this, pulse, baseScale);
  Moan(moanTime, x);

  if (animDone) {
    if (anim == &hover) {
      // Setting the same span again restarts it, which makes the hover loop.
      setAnimation(&hover);
    } else if (anim == &vanish) {
      removed = true;
      CountOffFoe();
    }
  }

  steer();

  Player& player = CurrentLevel->players[1];
  if (cooldown > 0) {
    chasing = false;
    cooldown -= FrameScale;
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
      player.command(CmdScare);
      pulse = 1.0f;
      cooldown = 50.0f;
      chasing = true;
      PlayCatchSound(x);
    }
  }

  // One strip of pictures, drawn from slot 0 whatever the level gave it.
  facing = 0;

  if (chasing) {
    if (speed < 10.0f) speed += FrameScale;
  } else {
    // Speed drops to 3 at once when a chase ends, then eases off: from 3 to 0.05 takes about 59
    // frame units.
    if (speed > 3.0f) speed = 3.0f;
    if (speed > 0.05f) speed -= 0.05f * FrameScale;
  }
}
