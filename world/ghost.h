#pragma once
#include "world/actor.h"

// A ghost floats in place until the player comes within its sight, drifts
// after the player, frightens it when close enough and swells for a moment,
// then holds off before it hunts again. Water or the opening of its tomb makes
// it vanish. It floats over walls.
class Ghost : public Actor {
 public:
  Ghost();

  void command(int code) override;
  void update(Level& level, const FrameStep& step) override;
  void copyPlacement(const Actor& source) override;
  // The level resets every ghost it makes; the reset draws the time of the
  // first moan.
  virtual void reset();

  AnimSpan floatOut{0, 4, NoMark};
  AnimSpan floatBack{4, 0, NoMark};  // floatOut and floatBack alternate for ever
  AnimSpan vanish{5, 11, NoMark};    // at its end the ghost leaves play
  float sightRadius = 170.0f;        // hunts while the player is strictly closer
  float topSpeed = 3.3f;
  float moanTime = 0;        // frame units until the next moan
  float catchRange = 50.0f;  // half-size of the catch square
  float cooldown = 0;        // no hunting or catching after a catch
  bool chasing = false;
  float pulse = 0;         // swelling after a catch: 1 down to below 0
  float baseScale = 1.0f;  // the placed scale; the swelling multiplies it
};
