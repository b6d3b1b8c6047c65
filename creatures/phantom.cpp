#include "creatures/phantom.h"

#include "creatures/ghost.h"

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

void Phantom::command(int code) {
  if (code != CmdThrow && code != CmdTomb) return;
  setAnimation(&vanish);
  leaving = true;
}

void Phantom::update() { stepAnimation(); }
