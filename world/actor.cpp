/*
 * Carries the movement and animation that actors share, and answers where walls and the nearest
 * creature are. steer walks an actor toward its target and turns it, and stepAnimation runs the
 * current span and raises its mark pulse; both take their step size from the FrameStep. The base
 * command and update do nothing, so behaviour comes from overrides.
 */
#include "world/actor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/frame_clock.h"
#include "world/level.h"
#include "world/level_tables.h"

void Actor::command(int) {}

void Actor::update(Level&, const FrameStep&) {}

void Actor::copyPlacement(const Actor& source) {
  for (int slot = 0; slot < 5; ++slot) pictures[slot] = source.pictures[slot];
  x = source.x;
  y = source.y;
  layer = source.layer;
  mirror = source.mirror;
  facing = source.facing;
  yOffset = source.yOffset;
  scale = source.scale;
  fullScale = source.scale;
  shadow = source.shadow;
  ownId = source.ownId;
  linkId = source.linkId;
  // With the target on its own position the actor stays put under steer until it gets a new one.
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

void Actor::steer(const FrameStep& frameStep) {
  const float step = speed * frameStep.frameScale;
  const float dx = targetX - x;
  const float dy = targetY - y;
  const float distX = std::fabs(dx);
  const float distY = std::fabs(dy);
  float stepX = 0;
  float stepY = 0;
  if (distX < step && distY < step) {
    x = targetX;
    y = targetY;
    stepX = step;
    stepY = step;
  } else if (distX + distY > 0) {
    // The step is shared between the axes in proportion, so the two parts add up to step: with
    // step 2, dx 30 and dy 10 the move is 1.5 and 0.5.
    stepX = distX * step / (distX + distY);
    stepY = distY * step / (distX + distY);
    x += dx > 0 ? stepX : -stepX;
    y += dy > 0 ? stepY : -stepY;
  }

  // The facing is re-evaluated only after more than three steps of travel, so
  // a creature jittering around a point keeps the way it faces.
  const bool travelled =
      x - 3 * stepX > turnX || turnX > x + 3 * stepX || y - 3 * stepY > turnY || turnY > y + 3 * stepY;
  if (!travelled) return;
  turnX = x;
  turnY = y;
  // dx and dy date from before the move, so a step that lands on the target still turns the actor
  // the way it went. Equal distances leave facing as it was.
  if (dx < 0) facingH = FacingLeft;
  if (dx > 0) facingH = FacingRight;
  if (dy > 0) facingV = FacingDown;
  if (dy < 0) facingV = FacingUp;
  if (distY > distX) facing = facingV;
  if (distX > distY) facing = facingH;
}

bool Actor::advanceFrame(const AnimSpan& span, float& frame, float animStep) {
  if (span.first == span.last) return false;
  if (span.first < span.last) {
    if (std::trunc(frame) <= span.last) frame += animStep;
    if (std::trunc(frame) > span.last) {
      frame = static_cast<float>(span.last);
      return true;
    }
    return false;
  }
  if (std::trunc(frame) >= span.last) frame -= animStep;
  if (std::trunc(frame) < span.last) {
    frame = static_cast<float>(span.last);
    return true;
  }
  return false;
}

void Actor::stepAnimation(const FrameStep& step) {
  if (anim == nullptr) return;
  // markReached stays set until the animation restarts, so the pulse comes once per run and this
  // line ends it one call later.
  if (markReached) markPulse = false;
  // The mark is tested before the advance: the pulse comes in the update after
  // the one that moved the frame onto the mark.
  if (std::trunc(frame) == anim->mark && !markReached) {
    markReached = true;
    markPulse = true;
  }
  if (!animDone) animDone = advanceFrame(*anim, frame, step.animStep);
}

namespace {

template <typename Creature, std::size_t N>
void NearestIn(Creature (&table)[N], int32_t count, float px, float py, float& best, Actor*& result) {
  const std::size_t used = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), N);
  for (std::size_t i = 0; i < used; ++i) {
    Actor& creature = table[i];
    if (creature.leaving) continue;
    const float d = std::hypot(creature.x - px, creature.y - py);
    if (d < best) {
      best = d;
      result = &creature;
    }
  }
}

}  // namespace

Actor* FindNearestCreature(Level& level, float px, float py, float radius) {
  float best = radius;
  Actor* result = nullptr;
  ForEachTable(level, CreatureTables{},
               [&](Table, auto& records, int32_t count) { NearestIn(records, count, px, py, best, result); });
  return result;
}

Actor* FindNearestCreature(float px, float py, float radius) {
  if (CurrentLevel == nullptr) return nullptr;
  return FindNearestCreature(*CurrentLevel, px, py, radius);
}

int CellIndex(float p) {
  // Checked before the conversion, which is undefined out of int's range (and
  // for a NaN); such values, and their neighbours, are far outside the grid.
  if (!(p > -1.0e6f && p < 1.0e6f)) return -1000;
  // Both conversions cut toward zero: 59.9 gives cell 2, and -19.5 gives cell 0, not -1.
  return static_cast<int>(p) / CellSize;
}

bool CellIsWall(const Level& level, int cx, int cy) {
  // The range test guards the array read below; CellIndex's -1000 for far-off values ends here as
  // a wall.
  if (cx < 0 || cx >= GridColumns || cy < 0 || cy >= GridRows) return true;
  return level.grid[cx][cy] != 0;
}

bool CellBlocked(const Level& level, float px, float py) { return CellIsWall(level, CellIndex(px), CellIndex(py)); }
