#include "world/dog.h"

#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/creature_steps.h"
#include "world/level.h"
#include "world/random.h"

namespace {

// One of the two barks, dog0 and dog1.
void PlayBark(float x) { PlaySound(SoundDogBark + RandomUpTo(SoundDogBarks - 1), x); }

}  // namespace

Dog::Dog() {
  restTime = static_cast<float>(PlayRandomBelow(300));
  speed = 3.0f;
  kindTag = DogTag;
  setAnimation(&run);
}

void Dog::copyPlacement(const Actor& source) {
  Actor::copyPlacement(source);
  PlaceOnRoute(*this);
}

void Dog::command(int code) {
  if (!SendsAway(code)) return;
  leaving = true;
  setAnimation(&run);
  // Off the right edge of the field, at a random height.
  targetX = 1000.0f;
  targetY = static_cast<float>(PlayRandomBelow(600));
  PlaySound(SoundDogWhimper, x);
}

void Dog::update(Level& level, const FrameStep& step) {
  stepAnimation(step);

  if (leaving) {
    steer(step);
    if (speed < 12.0f) speed += 0.5f * step.frameScale;
    if (animDone) setAnimation(&run);
    if (x > 800.0f) removed = true;
    return;
  }

  if (animDone) {
    if (anim == &run || anim == &standUp) {
      setAnimation(&run);
    } else if (anim == &bark) {
      setAnimation(&run);
      chasing = false;
      restTime = 400.0f;
    }
  }

  Player& player = level.playingPlayer();
  if (cooldown > 0) {
    cooldown -= step.frameScale;
  } else if (InsideSquare(player.x, player.y, x, y, catchRange)) {
    player.command(CmdScare);
    cooldown = 30.0f;
    setAnimation(&bark);
    chasing = false;
    offRoute = true;
    PlayBark(x);
  }

  // The dog sits down wherever it is when its rest is due, even in a chase.
  restTime -= step.frameScale;
  if (restTime <= 0) {
    restTime = 400.0f;
    setAnimation(&sitDown);
    sitTime = 100.0f;
  }
  sitTime -= step.frameScale;
  if (sitTime <= 0 && anim == &sitDown) {
    sitTime = 10000.0f;
    setAnimation(&standUp);
  }

  if (cooldown <= 0) {
    if (chasing && Distance(x, y, player.x, player.y) > giveUpRange) {
      if (anim != &bark) {
        setAnimation(&bark);
        cooldown = 20.0f;
        PlayBark(x);
      }
      offRoute = true;
      targetX = x;
      targetY = y;
      chasing = false;
    }
    if (Distance(leaveX, leaveY, player.x, player.y) < noticeRadius) {
      offRoute = true;
      chasing = true;
      targetX = player.x;
      targetY = player.y;
      // A seated dog gets up on its next update.
      sitTime = 0;
    }
  }

  // No moving while it sits, gets up or barks.
  if (anim == &sitDown || anim == &standUp || anim == &bark) return;

  steer(step);

  // Unlike a soul, a dog keeps its speed at the route ends.
  TurnAtRouteEnd(*this);
  FollowRoute(*this, step, 0.1f, 3.0f);
  if (offRoute) ChaseSpeed(speed, step, chasing, 5.0f, 1.0f, 0.02f);
}
