#pragma once
#include "world/actor.h"

// The grave of one creature. It plays its animation until the player steps
// close; then it releases its creature, makes the player cross, and sinks away.

// Half-size of the square round a tomb in which the player touches it.
constexpr float TombTouchRange = 50.0f;

class Tomb : public Actor {
 public:
  Tomb();

  void update(Level& level, const FrameStep& step) override;

  AnimSpan tombLoop{0, 30, NoMark};
  bool opened = false;
};
