#pragma once
#include <cstdint>

#include "world/actor.h"

// A practice try of a level: a fright still stops her, but takes no courage.
// A member of WorldRun (world/run_state.h).
extern bool& PracticeCourage;

// The character the user steers. It walks on the map grid, throws water at the
// creature in front of it (or one picked with the pointer), makes the sign of
// the cross at a tomb, and loses courage when a creature frightens it.
class Player : public Actor {
 public:
  Player();

  void command(int code) override;
  void update(Level& level, const FrameStep& step) override;

  // The current span plays on from its whole frame number, with every
  // animation flag cleared.
  void continueAnimation();

  float frightTime = 0;
  Actor* target = nullptr;
  int32_t courage = 3;
  int32_t charges = 3;
  bool clickWalk = false;
  bool crossing = false;
  bool throwing = false;
  AnimSpan raiseStart{20, 18, NoMark};
  AnimSpan raise{0, 3, NoMark};
  AnimSpan hold{4, 4, NoMark};
  AnimSpan throwSpan{4, 15, 9};  // the water leaves the hand at frame 9
  AnimSpan lower{3, 0, NoMark};
  AnimSpan lowerEnd{18, 19, NoMark};
  AnimSpan idle{20, 20, NoMark};
  AnimSpan cross{21, 38, 36};

 private:
  void walk(int code);
  void throwWater();
  void touchTomb();
  void frighten();
};
