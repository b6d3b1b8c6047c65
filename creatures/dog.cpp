/*
 * Sets up a dog and, on a throw or tomb command, gives it a target off the field; update only
 * steps the animation.
 */
#include "creatures/dog.h"

#include <cstdlib>

#include "sound/sound.h"

namespace {

constexpr int WhimperSound = 2;  // dog2

}  // namespace

Dog::Dog() {
  restTime = static_cast<float>(std::rand() % 300);
  speed = 3.0f;
  kindTag = DogTag;
  setAnimation(&run);
}

void Dog::copyPlacement(const Actor& source) {
  Actor::copyPlacement(source);
  pointAX = pointBX = leaveX = x;
  pointAY = pointBY = leaveY = y;
  targetX = pointAX;
  targetY = pointAY;
}

void Dog::command(int code) {
  if (code != CmdThrow && code != CmdTomb) return;
  leaving = true;
  setAnimation(&run);
  // Off the right edge of the field, at a random height.
  targetX = 1000.0f;
  // A repeated command draws a new height and plays the whimper again.
  targetY = static_cast<float>(std::rand() % 600);
  PlaySound(WhimperSound, x);
}

void Dog::update() { stepAnimation(); }
