/*
 * Runs the ghost and holds the steps other creatures share. Each update steps the animation, lets
 * a shrunken ghost grow and do nothing else, then swells, moans, steers and looks for the player.
 * A catch scares the player and starts both the swell and a cooldown. A throw or tomb command
 * switches to the vanish animation, at whose end the ghost is removed and counted off.
 */
#include "creatures/ghost.h"

#include <cmath>
#include <cstdlib>

#include "creatures/random.h"
#include "game/frame.h"
#include "level/level.h"
#include "sound/sound.h"

namespace {

// Sound numbers: the moans gtalk0..8 and the fright cries gfear0..7.
constexpr int FirstMoanSound = 11;
constexpr int MoanSoundCount = 9;
constexpr int FirstCatchSound = 3;
constexpr int CatchSoundCount = 8;

}  // namespace

bool GrowBack(Actor& creature) {
  if (!(creature.fullScale > creature.scale)) return false;
  creature.scale += 0.01f * FrameScale;
  return true;
}

void Swell(Actor& creature, float& pulse, float baseScale) {
  if (!(pulse >= 0)) return;
  pulse -= 0.05f * FrameScale;
  const float c = pulse;
  // Both branches give 1.5 at c = 0.75, so the size doesn't jump there; at 1 and at 0 the factor
  // is 1.
  creature.scale = baseScale * (c > 0.75f ? 3.0f - 2.0f * c : 1.0f + c / 1.5f);
}

void Moan(float& moanTime, float x) {
  moanTime -= FrameScale;
  if (moanTime <= 0) {
    moanTime = 500.0f;
    PlayMoanSound(x);
  }
}

void PlayMoanSound(float x) { PlaySound(FirstMoanSound + RandomUpTo(MoanSoundCount - 1), x); }

void PlayCatchSound(float x) { PlaySound(FirstCatchSound + RandomUpTo(CatchSoundCount - 1), x); }

float FirstMoanTime() { return static_cast<float>(std::rand() % 1000); }

bool InsideSquare(float px, float py, float cx, float cy, float h) {
  return cx - h < px && px < cx + h && cy - h < py && py < cy + h;
}

float Distance(float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  return std::sqrt(dx * dx + dy * dy);
}

// Needs a current level; there is no null test here.
void CountOffFoe() { CurrentLevel->foesLeft -= 1; }

Ghost::Ghost() {
  speed = 1.0f;
  setAnimation(&floatOut);
}

void Ghost::reset() {
  floatOut = {0, 4, NoMark};
  floatBack = {4, 0, NoMark};
  vanish = {5, 11, NoMark};
  sightRadius = 170.0f;
  topSpeed = 3.3f;
  moanTime = FirstMoanTime();
  catchRange = 50.0f;
  cooldown = 0;
  chasing = false;
  pulse = 0;
  speed = 1.0f;
  setAnimation(&floatOut);
}

void Ghost::copyPlacement(const Actor& source) {
  Actor::copyPlacement(source);
  // Swell works from this value, so it must follow the placed scale.
  baseScale = scale;
}

void Ghost::command(int code) {
  if (code != CmdThrow && code != CmdTomb) return;
  setAnimation(&vanish);
  leaving = true;
}

void Ghost::update() {
  stepAnimation();
  if (GrowBack(*this)) return;
  Swell(*this, pulse, baseScale);
  Moan(moanTime, x);

  if (animDone) {
    // anim points at one of this object's own spans, so comparing addresses tells which one has
    // ended.
    if (anim == &floatOut) {
      setAnimation(&floatBack);
    } else if (anim == &floatBack) {
      setAnimation(&floatOut);
    } else if (anim == &vanish) {
      removed = true;
      // The foe counts until its vanish animation ends, not just until it is hit.
      CountOffFoe();
    }
  }

  steer();

  Player& player = CurrentLevel->players[1];
  if (cooldown > 0) {
    cooldown -= FrameScale;
  } else if (anim != &vanish) {
    if (Distance(x, y, player.x, player.y) < sightRadius) {
      chasing = true;
      targetX = player.x;
      targetY = player.y;
    } else {
      // The ghost keeps heading for where it last saw the player.
      chasing = false;
    }
    if (InsideSquare(player.x, player.y, x, y, catchRange)) {
      player.command(CmdScare);
      pulse = 1.0f;
      // 50 frame units of 33 ms are about 1.65 seconds.
      cooldown = 50.0f;
      PlayCatchSound(x);
    }
  }

  // cooldown stops at 0 or a little below after the first catch, so a ghost
  // that never caught anyone keeps accelerating toward its last target.
  if (chasing || cooldown == 0) {
    // The test comes before the step, so speed can pass topSpeed by less than one step.
    if (speed < topSpeed) speed += 0.2f * FrameScale;
  } else if (speed > 0.1f) {
    speed -= 0.05f * FrameScale;
  }
}
