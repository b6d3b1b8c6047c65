#pragma once
#include "creatures/actor.h"

// A ghost floats in place until the player comes within its sight, drifts
// after the player, frightens it when close enough and swells for a moment,
// then holds off before it hunts again. Water or the opening of its tomb makes
// it vanish. It floats over walls.
class Ghost : public Actor {
 public:
  Ghost();

  void command(int code) override;
  void update() override;
  void copyPlacement(const Actor& source) override;
  // The level resets every ghost it makes; the reset draws the time of the
  // first moan.
  virtual void reset();

  AnimSpan floatOut{0, 4, NoMark};
  AnimSpan floatBack{4, 0, NoMark};  // floatOut and floatBack alternate for ever
  AnimSpan vanish{5, 11, NoMark};    // at its end the ghost leaves play
  float sightRadius = 170.0f;        // hunts while the player is strictly closer
  float topSpeed = 3.3f;
  float moanTime = 0;                // frame units until the next moan
  float catchRange = 50.0f;          // half-size of the catch square
  float cooldown = 0;                // no hunting or catching after a catch
  bool chasing = false;
  float pulse = 0;                   // swelling after a catch: 1 down to below 0
  float baseScale = 1.0f;            // the placed scale; the swelling multiplies it
};

// Steps shared by the creatures that swell after a catch and moan: ghosts,
// horrors, phantoms and souls.

// A creature that has shrunk grows back by 0.01 per frame unit and does
// nothing else meanwhile; true while it grows.
bool GrowBack(Actor& creature);
// A swell runs pulse from 1 to just below 0 over 20 frame units; the size
// goes from baseScale up to 1.5 times it (pulse 1 to 0.75) and back.
void Swell(Actor& creature, float& pulse, float baseScale);
// Counts down to the next moan; moans every 500 frame units.
void Moan(float& moanTime, float x);
// One of the moans (also a soul's cry when it is hit).
void PlayMoanSound(float x);
// The cry of a creature that has just caught the player.
void PlayCatchSound(float x);
// The first moan comes after a random whole number of 0 to 999 frame units.
float FirstMoanTime();

// Geometry and bookkeeping shared by every creature, dogs included.

// True when (px, py) lies strictly inside the square of half-size h around
// (cx, cy).
bool InsideSquare(float px, float py, float cx, float cy, float h);
// Straight-line distance between two points.
float Distance(float ax, float ay, float bx, float by);
// A foe has left play for good: one fewer for the current level to finish.
void CountOffFoe();
