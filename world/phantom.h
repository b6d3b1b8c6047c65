#pragma once
#include "world/actor.h"

// A phantom guards the 200 by 200 square around its post: it rushes at a
// player inside the square, frightens it when within 40 pixels, then withdraws
// to its post for a while. It has one picture strip and no facings.
class Phantom : public Actor {
 public:
  Phantom();

  void command(int code) override;
  void update(Level& level, const FrameStep& step) override;
  void copyPlacement(const Actor& source) override;
  // The level resets every phantom it makes; the reset draws the time of the
  // first moan.
  void reset();

  float guardX = 0;  // the post: centre of the guarded square
  float guardY = 0;
  float guardRange = 100.0f;  // half-size of the guarded square
  float catchRange = 40.0f;   // half-size of the catch square
  float cooldown = 0;         // back to the post, ignoring the player
  float moanTime = 0;
  bool chasing = false;
  AnimSpan hover{0, 38, NoMark};    // restarted whenever it ends
  AnimSpan vanish{39, 45, NoMark};  // at its end the phantom leaves play
  float pulse = 0;
  float baseScale = 1.0f;
};
