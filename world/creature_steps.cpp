/*
 * Holds the small movement, timing and sound steps that the creatures' updates are built from.
 * Nothing is kept here between calls: each step changes the actor, timer or level it is handed,
 * scaled by the frame's length. A hit passes through StartVanishing, and FollowAnimation takes the
 * spirit out later, when that animation ends.
 */
#include "world/creature_steps.h"

#include <cmath>

#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/level.h"
#include "world/random.h"

bool InsideSquare(float px, float py, float cx, float cy, float h) {
  return cx - h < px && px < cx + h && cy - h < py && py < cy + h;
}

float Distance(float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  return std::sqrt(dx * dx + dy * dy);
}

bool SendsAway(int code) { return code == CmdThrow || code == CmdTomb; }

bool GrowBack(Actor& creature, const FrameStep& step) {
  if (!(creature.fullScale > creature.scale)) return false;
  creature.scale += 0.01f * step.frameScale;
  return true;
}

void Swell(Actor& creature, const FrameStep& step, float& pulse, float baseScale) {
  if (!(pulse >= 0)) return;
  pulse -= 0.05f * step.frameScale;
  const float c = pulse;
  // The two slopes meet at 0.75, where 3 - 1.5 and 1 + 0.5 both give 1.5, so the size doesn't
  // jump.
  creature.scale = baseScale * (c > 0.75f ? 3.0f - 2.0f * c : 1.0f + c / 1.5f);
}

void Moan(const FrameStep& step, float& moanTime, float x) {
  moanTime -= step.frameScale;
  if (moanTime <= 0) {
    moanTime = 500.0f;
    PlayMoanSound(x);
  }
}

// The moans are gtalk0..8, the fright cries gfear0..7.
void PlayMoanSound(float x) { PlaySound(SoundGhostTalk + RandomUpTo(SoundGhostTalks - 1), x); }

void PlayCatchSound(float x) { PlaySound(SoundGhostFright + RandomUpTo(SoundGhostFrights - 1), x); }

float FirstMoanTime() { return static_cast<float>(PlayRandomBelow(1000)); }

void CountOffFoe(Level& level) { level.foesLeft -= 1; }

bool StartVanishing(Actor& spirit, AnimSpan& vanish, int code) {
  if (!SendsAway(code)) return false;
  spirit.setAnimation(&vanish);
  spirit.leaving = true;
  return true;
}

// Spans are told apart by address, so the spirit's own members must be passed; a copy with the
// same pictures would match nothing.
void FollowAnimation(Actor& spirit, Level& level, AnimSpan& floatOut, AnimSpan& floatBack, const AnimSpan& vanish) {
  if (spirit.anim == &floatOut) {
    spirit.setAnimation(&floatBack);
  } else if (spirit.anim == &floatBack) {
    spirit.setAnimation(&floatOut);
  } else if (spirit.anim == &vanish) {
    spirit.removed = true;
    CountOffFoe(level);
  }
}

void ChaseSpeed(float& speed, const FrameStep& step, bool chasing, float top, float floor, float brake) {
  if (chasing) {
    // The test comes before the step, so speed can end above top: 4.9 with top 5 and a full frame
    // unit gives 5.9.
    if (speed < top) speed += step.frameScale;
  } else {
    if (speed > 3.0f) speed = 3.0f;
    if (speed > floor) speed -= brake * step.frameScale;
  }
}
