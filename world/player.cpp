#include "world/player.h"

#include <cmath>

#include "core/frame_clock.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/hud_pulses.h"
#include "world/level.h"
#include "world/random.h"
#include "world/splash.h"

namespace {

constexpr float WalkSpeed = 5.0f;
constexpr float CoastSpeed = 2.0f;
constexpr float KeyStep = 10.0f;
constexpr float LookAhead = 50.0f;
constexpr float ThrowRadius = 200.0f;
constexpr float FrightTime = 5.0f;

}  // namespace

Player::Player() {
  speed = WalkSpeed;
  facing = FacingRight;
  anim = &idle;
  frame = 20;
}

void Player::command(int code) {
  if (frightTime > 0 || crossing) return;
  switch (code) {
    case CmdLeft:
    case CmdRight:
    case CmdDown:
    case CmdUp: walk(code); break;
    case CmdThrow: throwWater(); break;
    case CmdTomb: touchTomb(); break;
    case CmdScare: frighten(); break;
    default: break;
  }
}

void Player::walk(int code) {
  int cx = CellIndex(x);
  int cy = CellIndex(y);
  switch (code) {
    case CmdLeft: --cx; break;
    case CmdRight: ++cx; break;
    case CmdDown: ++cy; break;
    default: --cy; break;
  }
  // Commands come from the input, which acts on the level in play.
  if (CurrentLevel == nullptr || CellIsWall(*CurrentLevel, cx, cy)) return;
  moving = true;
  clickWalk = false;
  // Held keys repeat the command every frame, so the target keeps running
  // one step ahead of the player.
  switch (code) {
    case CmdLeft: targetX = x - KeyStep; break;
    case CmdRight: targetX = x + KeyStep; break;
    case CmdDown: targetY = y + KeyStep; break;
    default: targetY = y - KeyStep; break;
  }
}

void Player::throwWater() {
  if (charges == 0 || throwing) return;
  // A target already set is kept. Otherwise the search is centred ahead of the player: at x 300
  // facing right, it looks around x 350 with a radius of 200.
  if (target == nullptr) {
    float aimX = x;
    float aimY = y;
    switch (facing) {
      case FacingLeft: aimX -= LookAhead; break;
      case FacingRight: aimX += LookAhead; break;
      case FacingDown: aimY += LookAhead; break;
      case FacingUp: aimY -= LookAhead; break;
      default: break;
    }
    target = FindNearestCreature(aimX, aimY, ThrowRadius);
  }
  if (target == nullptr) {
    throwing = false;
  } else {
    throwing = true;
    if (target->kindTag == DogTag) {
      // RandomUpTo can return its bound, so one less than the group's size keeps the pick inside
      // the group.
      PlaySound(SoundAimDog + RandomUpTo(SoundAimDogs - 1), x);
    } else {
      PlaySound(SoundAimWater + RandomUpTo(SoundAimWaters - 1), x);
    }
  }
  // The water is raised even with nobody in front; the player then holds it.
  if (anim == &idle) {
    setAnimation(&raiseStart);
  } else if (anim == &lower || anim == &lowerEnd) {
    continueAnimation();
  }
}

void Player::touchTomb() {
  if (throwing || target != nullptr) return;
  // Aiming at its own position ends the walk.
  targetX = x;
  targetY = y;
  crossing = true;
  // Only from idle can the cross begin at once. With the water held, it is lowered first, and
  // crossing stays set so that update starts the cross on reaching idle.
  if (anim == &idle) {
    setAnimation(&cross);
    PlaySound(SoundCross + RandomUpTo(SoundCrosses - 1), x);
  } else if (anim == &hold) {
    setAnimation(&lower);
  } else if (anim == &raiseStart || anim == &raise) {
    continueAnimation();
  }
}

void Player::frighten() {
  if (throwing) return;
  frightTime = FrightTime;
  PlaySound(SoundFear + RandomUpTo(SoundFears - 1), x);
  if (courage > 0 && !PracticeCourage) courage -= 1;
  CourageFlash = 1.0f;
}

void Player::continueAnimation() {
  if (anim == nullptr) return;
  frame = std::trunc(frame);
  // Called by commands, which come from the input between the updates: the
  // step is the one of the frame the clock last measured.
  advanceFrame(*anim, frame, AnimStep);
  animDone = false;
  markPulse = false;
  markReached = false;
}

void Player::update(Level& level, const FrameStep& step) {
  stepAnimation(step);

  if (clickWalk) {
    moving = x < targetX - 9 || x > targetX + 9 || y < targetY - 9 || y > targetY + 9;
  }
  if (moving) {
    if (speed < WalkSpeed) speed += 0.1f * step.frameScale;
  } else {
    if (speed > CoastSpeed) speed -= 0.1f * step.frameScale;
  }

  const float oldX = x;
  const float oldY = y;
  moving = false;
  steer(step);

  // Walls: keep whichever axis of the move is free.
  if (CellBlocked(level, x, y)) {
    if (!CellBlocked(level, x, oldY)) {
      y = oldY;
    } else if (!CellBlocked(level, oldX, y)) {
      x = oldX;
    } else {
      x = oldX;
      y = oldY;
    }
  }

  if (frightTime > 0) {
    frightTime -= step.frameScale;
  } else {
    frightTime = 0;
  }

  if (crossing && anim == &idle) {
    setAnimation(&cross);
    PlaySound(SoundCross + RandomUpTo(SoundCrosses - 1), x);
  }

  if (throwing) {
    // A creature released by its tomb during the raise is gone: the water is
    // held, not spent on it.
    if (anim == &hold && target != nullptr && target->leaving) {
      target = nullptr;
      throwing = false;
    }
    if (anim == &hold && target != nullptr) {
      setAnimation(&throwSpan);
      charges -= 1;
      ChargeFlash = 1.0f;
    }
    if (markPulse && target != nullptr) {
      Splash.x = x;
      Splash.y = y;
      Splash.targetX = target->x;
      Splash.targetY = target->y;
      Splash.frame = 0;
      target->command(CmdThrow);
      target = nullptr;
    }
  }

  if (animDone) {
    if (anim == &lower) {
      setAnimation(&lowerEnd);
    } else if (anim == &lowerEnd) {
      setAnimation(&idle);
    } else if (anim == &cross) {
      setAnimation(&idle);
      crossing = false;
    } else if (anim == &raiseStart) {
      setAnimation(&raise);
    } else if (anim == &raise) {
      setAnimation(&hold);
    } else if (anim == &throwSpan) {
      setAnimation(&hold);
      throwing = false;
      target = nullptr;
    }
  }

  // With no charges left the water is put away; a tomb touched while the water
  // was being raised puts it away too, so that the cross follows.
  if ((charges == 0 || crossing) && anim == &hold) setAnimation(&lower);
}
