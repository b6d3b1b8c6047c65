#pragma once
#include "world/actor.h"

struct Level;

// Steps the creature classes share. The spirits (ghosts, horrors, phantoms and
// souls) swell after a catch, moan now and then and vanish when hit; souls and
// dogs walk a route between two ends. Every creature, dogs included, measures
// the player with the same squares and distances.

// True when (px, py) lies strictly inside the square of half-size h around
// (cx, cy).
bool InsideSquare(float px, float py, float cx, float cy, float h);
// Straight-line distance between two points.
float Distance(float ax, float ay, float bx, float by);

// Water and a tomb's release send a creature away; every other code is
// ignored.
bool SendsAway(int code);

// A creature that has shrunk grows back by 0.01 per frame unit and does
// nothing else meanwhile; true while it grows.
bool GrowBack(Actor& creature, const FrameStep& step);
// A swell runs pulse from 1 to just below 0 over 20 frame units; the size
// goes from baseScale up to 1.5 times it (pulse 1 to 0.75) and back.
void Swell(Actor& creature, const FrameStep& step, float& pulse, float baseScale);
// Counts down to the next moan; moans every 500 frame units.
void Moan(const FrameStep& step, float& moanTime, float x);
// One of the moans (also a soul's cry when it is hit).
void PlayMoanSound(float x);
// The cry of a creature that has just caught the player.
void PlayCatchSound(float x);
// The first moan comes after a random whole number of 0 to 999 frame units.
float FirstMoanTime();
// A foe has left play for good: one fewer for its level to finish.
void CountOffFoe(Level& level);

// A spirit hit by water or released by its tomb starts vanishing (a second
// hit starts it over); false, and nothing changes, for any other code.
bool StartVanishing(Actor& spirit, AnimSpan& vanish, int code);
// When a spirit's animation ends: the floating pair alternates (a span paired
// with itself just restarts), and the end of vanish takes the spirit out of
// play and counts it off.
void FollowAnimation(Actor& spirit, Level& level, AnimSpan& floatOut, AnimSpan& floatBack, const AnimSpan& vanish);

// The steps every spirit's update opens with, up to its step toward the
// target: false when it is still growing back and the update ends there.
template <class Spirit>
bool BeginSpiritUpdate(Spirit& spirit, Level& level, const FrameStep& step, AnimSpan& floatOut, AnimSpan& floatBack) {
  spirit.stepAnimation(step);
  if (GrowBack(spirit, step)) return false;
  Swell(spirit, step, spirit.pulse, spirit.baseScale);
  Moan(step, spirit.moanTime, spirit.x);
  if (spirit.animDone) FollowAnimation(spirit, level, floatOut, floatBack, spirit.vanish);
  spirit.steer(step);
  return true;
}

// A spirit that catches the player frightens it, swells, cries out and holds
// off for holdOff frame units.
template <class Spirit>
void CatchPlayer(Spirit& spirit, Actor& player, float holdOff) {
  player.command(CmdScare);
  spirit.pulse = 1.0f;
  spirit.cooldown = holdOff;
  PlayCatchSound(spirit.x);
}

// Speed of a phantom, or of a soul or dog off its route: while chasing it
// gains a pixel per frame unit each frame unit up to top; otherwise the speed
// is cut to 3 and then runs down by brake per frame unit while above floor.
void ChaseSpeed(float& speed, const FrameStep& step, bool chasing, float top, float floor, float brake);

// A walker placed on the level starts with both route ends and its leaving
// point on its placement, heading for point A (which a waypoint linked to it
// may move afterwards).
template <class Walker>
void PlaceOnRoute(Walker& walker) {
  walker.pointAX = walker.pointBX = walker.leaveX = walker.x;
  walker.pointAY = walker.pointBY = walker.leaveY = walker.y;
  walker.targetX = walker.pointAX;
  walker.targetY = walker.pointAY;
}

// A walker standing exactly on a route end (landing on a target copies it)
// turns toward the other end; with both ends on one spot both fire and it
// stays put. True when it stood on an end.
template <class Walker>
bool TurnAtRouteEnd(Walker& walker) {
  bool atEnd = false;
  if (walker.x == walker.pointAX && walker.y == walker.pointAY) {
    walker.toB = true;
    walker.targetX = walker.pointBX;
    walker.targetY = walker.pointBY;
    atEnd = true;
  }
  if (walker.x == walker.pointBX && walker.y == walker.pointBY) {
    walker.toB = false;
    walker.targetX = walker.pointAX;
    walker.targetY = walker.pointAY;
    atEnd = true;
  }
  return atEnd;
}

// On the route the leaving point follows the walker, which eases its speed by
// easing per frame unit: down to 1 within 80 of the end it heads for, up to
// cruise elsewhere. Off the route and no longer chasing, it heads back to the
// leaving point and, once exactly there, on toward that end again.
template <class Walker>
void FollowRoute(Walker& walker, const FrameStep& step, float easing, float cruise) {
  const float endX = walker.toB ? walker.pointBX : walker.pointAX;
  const float endY = walker.toB ? walker.pointBY : walker.pointAY;
  if (!walker.offRoute) {
    walker.leaveX = walker.x;
    walker.leaveY = walker.y;
    if (InsideSquare(walker.x, walker.y, endX, endY, 80.0f)) {
      if (walker.speed > 1.0f) walker.speed -= easing * step.frameScale;
    } else if (walker.speed < cruise) {
      walker.speed += easing * step.frameScale;
    }
  } else if (!walker.chasing) {
    if (walker.x == walker.leaveX && walker.y == walker.leaveY) {
      walker.offRoute = false;
      walker.targetX = endX;
      walker.targetY = endY;
    } else {
      walker.targetX = walker.leaveX;
      walker.targetY = walker.leaveY;
    }
  }
}
