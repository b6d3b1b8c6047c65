#pragma once
#include "world/actor.h"

// A dog trots back and forth between its placement and a waypoint and sits
// down now and then. It runs after a player that comes near the point where it
// left its route, barks when the player gets away, bites when it reaches the
// player, and runs off the right edge when hit. Dogs are not foes.
class Dog : public Actor {
 public:
  Dog();

  void command(int code) override;
  void update(Level& level, const FrameStep& step) override;
  void copyPlacement(const Actor& source) override;

  float pointAX = 0;  // one route end; a waypoint linked to the dog moves it
  float pointAY = 0;
  float pointBX = 0;  // the other end: the dog's placement
  float pointBY = 0;
  float leaveX = 0;  // on the route the dog's position, off it where it left
  float leaveY = 0;
  float noticeRadius = 120.0f;  // chases while the player is closer to the leaving point
  float catchRange = 20.0f;     // half-size of the bite square
  float giveUpRange = 60.0f;    // stops chasing a player farther than this
  float cooldown = 0;           // no biting or chasing after a bite or a bark
  float restTime = 0;           // until the dog sits down
  float sitTime = 0;            // how long it stays seated
  bool chasing = false;
  bool offRoute = false;
  bool toB = false;                  // heading for point B; else point A
  AnimSpan sitDown{21, 29, NoMark};  // held on its last picture while seated
  AnimSpan standUp{29, 21, NoMark};
  AnimSpan run{7, 20, NoMark};  // restarted whenever it ends
  AnimSpan bark{0, 6, NoMark};
};
