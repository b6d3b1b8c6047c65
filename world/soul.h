#pragma once
#include "world/actor.h"

// A soul floats back and forth between its placement and a waypoint, slowing
// near each end. It chases a player that comes near the point where it left
// its route, but only while the player stays near that point; then it drifts
// back there and takes up its route again.
class Soul : public Actor {
 public:
  Soul();

  void command(int code) override;
  void update(Level& level, const FrameStep& step) override;
  void copyPlacement(const Actor& source) override;
  // The level resets every soul it makes; the reset draws the time of the
  // first moan.
  void reset();

  float pointAX = 0;  // one route end; a waypoint linked to the soul moves it
  float pointAY = 0;
  float pointBX = 0;  // the other end: the soul's placement
  float pointBY = 0;
  float leaveX = 0;  // on the route the soul's position, off it where it left
  float leaveY = 0;
  float sightRange = 80.0f;  // half-size of the noticing square around the leaving point
  float catchRange = 20.0f;  // half-size of the catch square
  float cooldown = 0;
  float moanTime = 0;
  bool chasing = false;
  bool offRoute = false;
  bool toB = false;  // heading for point B; else point A
  AnimSpan floatOut{3, 6, NoMark};
  AnimSpan floatBack{6, 3, NoMark};
  AnimSpan vanish{7, 13, NoMark};
  float pulse = 0;
  float baseScale = 1.0f;
};
