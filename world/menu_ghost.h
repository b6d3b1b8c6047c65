#pragma once
#include <cstdint>

#include "world/actor.h"

// The ghost that drifts across the menu screens along a fixed path of points,
// bobbing up and down, and starts again from the first point at the end.
class MenuGhost : public Actor {
 public:
  static constexpr int MaxPoints = 16;

  MenuGhost();

  // The menu's own update, without a level; the play update stays the plain
  // actor's, which does nothing.
  using Actor::update;
  void update(const FrameStep& step);

  float bob = 0;  // sin(phase); the menu draws the ghost 20 x bob lower
  float phase = 0;
  int32_t pointCount = 7;
  int32_t nextPoint = 0;
  float points[MaxPoints][2] = {};
};
