#include "creatures/soul.h"

#include "creatures/ghost.h"
#include "creatures/random.h"
#include "sound/sound.h"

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
  // The soul cries out as it goes: one of the moans.
  PlaySound(11 + RandomUpTo(8), x);
}

void Soul::update() { stepAnimation(); }
