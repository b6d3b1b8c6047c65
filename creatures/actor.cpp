/*
 * Gives creatures placement copying and animation restarts; command and update do nothing until a
 * subclass overrides them.
 */
#include "creatures/actor.h"

void Actor::command(int) {}

void Actor::update() {}

void Actor::copyPlacement(const Actor& source) {
  for (int slot = 0; slot < 5; ++slot) textures[slot] = source.textures[slot];
  x = source.x;
  y = source.y;
  layer = source.layer;
  mirror = source.mirror;
  facing = source.facing;
  yOffset = source.yOffset;
  scale = source.scale;
  // The source's scale becomes the size GrowBack grows toward.
  fullScale = source.scale;
  shadow = source.shadow;
  ownId = source.ownId;
  linkId = source.linkId;
  // Replaces any old target, so no stale destination is left.
  targetX = x;
  targetY = y;
}

void Actor::restartAnimation() {
  if (anim == nullptr) return;
  frame = static_cast<float>(anim->first);
  animDone = false;
  markPulse = false;
  markReached = false;
}

void Actor::setAnimation(AnimSpan* span) {
  anim = span;
  restartAnimation();
}
