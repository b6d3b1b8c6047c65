/*
 * Checks how ghosts and horrors sight, chase, catch, swell, moan and vanish, by running single
 * updates and reading the creature's fields. A test places a creature, often lets it settle to
 * full size, stands the player at a chosen distance and updates again. The level, the player, the
 * frame step and the sound record are shared state from the fixture, so the order of placing,
 * settling and clearing sounds matters. Settling parks the player far away, so the player has to
 * be put in place after it, not before.
 */
#include <algorithm>
#include <cmath>

#include "foes_fixture.h"
#include "game/frame.h"
#include "game/playfield.h"
#include "gfx/texture_arrays.h"
#include "world/ghost.h"
#include "world/horror.h"

namespace {

using GhostTest = FoesTest;

TEST_F(GhostTest, ResetGivesGhostAndHorrorTheirSettings) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Horror& horror = CurrentLevel->horrors[0];
  EXPECT_FLOAT_EQ(ghost.sightRadius, 170.0f);
  EXPECT_FLOAT_EQ(ghost.topSpeed, 3.3f);
  EXPECT_FLOAT_EQ(horror.sightRadius, 1000.0f);
  EXPECT_FLOAT_EQ(horror.topSpeed, 1.5f);
  // The cast gives both list entries one type, without which the loop's list would not compile.
  for (Ghost* g : {&ghost, static_cast<Ghost*>(&horror)}) {
    EXPECT_EQ(g->anim, &g->floatOut);
    EXPECT_FLOAT_EQ(g->speed, 1.0f);
    EXPECT_FLOAT_EQ(g->catchRange, 50.0f);
    EXPECT_GE(g->moanTime, 0.0f);
    EXPECT_LT(g->moanTime, 1000.0f);
    // Equal to its own floor, so the random start lies on a whole number from 0 to 999.
    EXPECT_EQ(g->moanTime, std::floor(g->moanTime));
  }
  // Resetting through the base class still gives a horror its own settings.
  Ghost& asGhost = horror;
  // Spoils the value first, so that the 1000 below can only come from the reset.
  asGhost.sightRadius = 5;
  asGhost.reset();
  EXPECT_FLOAT_EQ(horror.sightRadius, 1000.0f);
}

// Sight is a circle, and its edge is outside. The offset (102, 136) is exactly 170 away and goes
// unseen, while (101, 136) is about 169.4 away and is hunted.
TEST_F(GhostTest, HuntsOnlyAPlayerStrictlyInsideItsSight) {
  struct Case {
    float dx, dy;
    bool hunts;
  } cases[] = {
      {169.9f, 0, true},      {170.0f, 0, false},
      {0, -169.9f, true},     {102.0f, 136.0f, false},  // 170 along the diagonal
      {101.0f, 136.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Ghost ghost;
    ghost.reset();
    Place(ghost, 400, 300);
    MeetPlayer(ghost, c.dx, c.dy);
    EXPECT_EQ(ghost.chasing, c.hunts);
    if (c.hunts) {
      EXPECT_EQ(ghost.targetX, player().x);
      EXPECT_EQ(ghost.targetY, player().y);
    } else {
      // Without a sighting the target stays where the placement put it.
      EXPECT_EQ(ghost.targetX, 400.0f);
      EXPECT_EQ(ghost.targetY, 300.0f);
    }
  }
}

TEST_F(GhostTest, HorrorHuntsAcrossTheWholeField) {
  Horror& horror = CurrentLevel->horrors[0];
  Place(horror, 10, 10);
  // The offset of (780, 580) is about 972 pixels, just inside the horror's sight of 1000.
  PutPlayer(790, 590);
  Update(horror);
  EXPECT_TRUE(horror.chasing);
  // At a speed of about 1.5 the horror covers only some 150 of those 972 pixels, so no catch
  // disturbs the speed being measured.
  for (int i = 0; i < 100; ++i) Update(horror);
  EXPECT_NEAR(horror.speed, 1.5f, 0.2f);
  EXPECT_LE(horror.speed, 1.5f + 0.2f);
}

TEST_F(GhostTest, CatchesInsideASquareNotACircle) {
  struct Case {
    float dx, dy;
    bool caught;
  } cases[] = {
      {49, 49, true},  // 69 pixels away, still inside the square
      {-49.9f, 0, true}, {0, 49.9f, true}, {50, 0, false}, {0, -50, false}, {50, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Ghost ghost;
    ghost.reset();
    Place(ghost, 400, 300);
    MeetPlayer(ghost, c.dx, c.dy);
    EXPECT_EQ(player().courage, c.caught ? 2 : 3);
    // A catch starts the pulse at 1. Otherwise the first update has merely run it from 0 down by
    // one step of 0.05, and below zero means no swelling.
    EXPECT_EQ(ghost.pulse, c.caught ? 1.0f : -0.05f);
    EXPECT_EQ(ghost.cooldown, c.caught ? 50.0f : 0.0f);
    EXPECT_EQ(SoundsIn(3, 10).size(), c.caught ? 1u : 0u);
  }
}

TEST_F(GhostTest, AfterACatchHoldsOffAndKeepsHeadingForTheCatchPoint) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  Settle(ghost);
  PutPlayer(430, 300);
  Update(ghost);
  ASSERT_EQ(player().courage, 2);
  const float catchX = ghost.targetX;
  ASSERT_EQ(catchX, 430.0f);

  // The player steps aside, still in sight and inside the catch square.
  int updates = 0;
  while (ghost.cooldown > 0 && updates < 200) {
    // PutPlayer also clears the player's fright time. Courage staying at 2 is therefore due to the
    // ghost's cooldown and not to a player who can't be frightened again yet.
    PutPlayer(ghost.x + 10, ghost.y + 10);
    Update(ghost);
    ++updates;
    EXPECT_EQ(ghost.targetX, catchX);
    EXPECT_EQ(ghost.targetY, 300.0f);
  }
  EXPECT_EQ(player().courage, 2);
  EXPECT_EQ(ghost.cooldown, 0.0f);
  // 50 counting updates, plus the few in which it grew back after swelling.
  EXPECT_GE(updates, 50);
  EXPECT_LE(updates, 56);

  // Cooldown over: it sees and catches again.
  PutPlayer(ghost.x + 10, ghost.y + 10);
  // The same offset that was ignored throughout the cooldown now costs a point of courage.
  Update(ghost);
  EXPECT_EQ(player().courage, 1);
  EXPECT_EQ(ghost.targetX, player().x);
}

TEST_F(GhostTest, SwellsToHalfAgainItsSizeOver20UnitsAndGrowsBack) {
  struct Case {
    float frameScale;
    int swellUpdates;
  } cases[] = {{1.0f, 20}, {2.0f, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameScale);
    // Both parts of the step grow together: the frame units of an update and the pictures an
    // animation advances in it, 0.4 a unit.
    step = {c.frameScale, 0.4f * c.frameScale};
    Ghost ghost;
    ghost.reset();
    Place(ghost, 400, 300, 2.0f);
    ASSERT_EQ(ghost.baseScale, 2.0f);
    // Has to come before the pulse is set, or the shrink of the first update would mix with the
    // swelling.
    Settle(ghost);
    ghost.pulse = 1.0f;
    ghost.cooldown = 50.0f;  // nothing else happens meanwhile

    float largest = 0;
    int swelling = 0;
    // The pulse loses 0.05 a unit, so running down from 1 takes 20 updates at a scale of 1 and 10
    // at a scale of 2.
    while (ghost.pulse >= 0) {
      Update(ghost);
      largest = std::max(largest, ghost.scale);
      ++swelling;
    }
    EXPECT_EQ(swelling, c.swellUpdates);
    EXPECT_NEAR(largest, 3.0f, 0.07f);  // the peak falls between steps
    // The last step leaves it a little small; it then grows back without
    // moving.
    EXPECT_LT(ghost.scale, 2.0f);
    EXPECT_GT(ghost.scale, 1.9f);
    // Gives the ghost somewhere to go, so that an unchanged x shows it being held still and not
    // merely at rest.
    ghost.targetX = 500;
    const float x = ghost.x;
    int growing = 0;
    while (ghost.scale < ghost.fullScale) {
      Update(ghost);
      ASSERT_LT(++growing, 10);
    }
    EXPECT_EQ(ghost.x, x);
    // The cooldown stands still while the ghost grows back. Just the swelling counts: 50 - 1 * 20
    // and 50 - 2 * 10 both leave 30.
    EXPECT_GE(growing, 1);
    // Swelling and growing back took some of the 50 units of cooldown.
    EXPECT_FLOAT_EQ(ghost.cooldown, 50.0f - c.frameScale * c.swellUpdates);
  }
}

TEST_F(GhostTest, AFreshGhostPausesWhileItGrowsBackAfterItsFirstUpdate) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  // With a target 200 pixels to the right, a ghost that was free to move would change its x.
  ghost.targetX = 600;
  Update(ghost);
  EXPECT_NEAR(ghost.scale, 1.0f - 0.05f / 1.5f, 1e-5f);
  const float x = ghost.x;
  const float moan = ghost.moanTime;
  // Updates two to five only restore the size: position and moan timer both wait. The sixth
  // update, after the loop, is the first to move it.
  for (int i = 0; i < 4; ++i) {
    Update(ghost);
    EXPECT_EQ(ghost.x, x);
    EXPECT_EQ(ghost.moanTime, moan);
  }
  EXPECT_GE(ghost.scale, ghost.fullScale);
  Update(ghost);
  EXPECT_GT(ghost.x, x);
}

TEST_F(GhostTest, SpeedRisesWhileHuntingAndFallsOnceItHasCaughtAndLostSight) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  Settle(ghost);
  PutPlayer(550, 300);
  for (int i = 0; i < 12; ++i) {
    // Kept 150 pixels ahead, the player stays inside the sight of 170 and outside the catch square
    // of 50. Twelve steps of 0.2 add 2.4, enough to lift a speed of 1.0 past 3.3, and the last
    // step may overshoot by less than 0.2.
    PutPlayer(ghost.x + 150, 300);
    Update(ghost);
  }
  EXPECT_GE(ghost.speed, 3.3f);
  EXPECT_LT(ghost.speed, 3.3f + 0.2f);

  // A ghost that has never caught keeps speeding toward the last sighting.
  PutPlayer(FarX, FarY);
  ghost.speed = 1.0f;
  Update(ghost);
  EXPECT_FALSE(ghost.chasing);
  EXPECT_FLOAT_EQ(ghost.speed, 1.2f);

  // After a catch, out of sight, it slows down toward 0.1.
  ghost.cooldown = -0.5f;
  for (int i = 0; i < 40; ++i) Update(ghost);
  EXPECT_LE(ghost.speed, 0.1f);
  // The slowing stops near 0.1 and does not run on to a standstill.
  EXPECT_GT(ghost.speed, 0.04f);
}

TEST_F(GhostTest, MoansEvery500FrameUnits) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  // The moan timer does not run while a ghost grows back, so without this the counts below would
  // be off.
  Settle(ghost);
  ghost.moanTime = 1.0f;
  ForgetSounds();
  Update(ghost);
  // The last unit runs out in this update, which moans and starts the timer anew. The next 499
  // updates are silent and the 500th moans.
  EXPECT_EQ(ghost.moanTime, 500.0f);
  EXPECT_EQ(SoundsIn(11, 19).size(), 1u);
  for (int i = 0; i < 499; ++i) Update(ghost);
  EXPECT_TRUE(SoundsIn(11, 19).empty());
  Update(ghost);
  EXPECT_EQ(SoundsIn(11, 19).size(), 1u);
}

TEST_F(GhostTest, FloatAnimationsAlternate) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  Settle(ghost);
  AnimSpan* seen = ghost.anim;
  int switches = 0;
  // At 0.4 pictures an update this makes 24 pictures, enough for several runs over the pictures 0
  // to 4.
  for (int i = 0; i < 60; ++i) {
    Update(ghost);
    if (ghost.anim != seen) {
      EXPECT_TRUE(ghost.anim == &ghost.floatOut || ghost.anim == &ghost.floatBack);
      seen = ghost.anim;
      ++switches;
    }
    // Counting down to 0 dips below it before arriving; trunc keeps it 0.
    EXPECT_GT(ghost.frame, -1.0f);
    EXPECT_LT(ghost.frame, 5.0f);
  }
  EXPECT_GE(switches, 3);
}

TEST_F(GhostTest, WaterOrTombMakesItVanishAndCountOffOneFoe) {
  for (int code : {CmdThrow, CmdTomb}) {
    SCOPED_TRACE(code);
    for (int other : {CmdLeft, CmdUp, CmdScare, 0, 99}) {
      Ghost ghost;
      ghost.reset();
      ghost.command(other);
      EXPECT_FALSE(ghost.leaving);
      EXPECT_EQ(ghost.anim, &ghost.floatOut);
    }
    CurrentLevel->foesLeft = 3;
    Ghost& ghost = CurrentLevel->ghosts[0];
    ghost.reset();
    // The second code reuses the same ghost, which the first round has left removed.
    ghost.removed = ghost.leaving = false;
    Place(ghost, 400, 300);
    Settle(ghost);
    ghost.targetX = 300;  // last target, still approached while vanishing
    ghost.command(code);
    EXPECT_TRUE(ghost.leaving);
    EXPECT_EQ(ghost.anim, &ghost.vanish);
    EXPECT_EQ(ghost.frame, 5.0f);

    // No hunting or catching while it vanishes, even right beside the player.
    PutPlayer(ghost.x, ghost.y + 10);
    int updates = 0;
    while (!ghost.removed && updates < 100) {
      Update(ghost);
      ++updates;
      EXPECT_LE(std::trunc(ghost.frame), 11.0f);
      EXPECT_EQ(player().courage, 3);
      EXPECT_NE(ghost.targetX, player().x);
    }
    EXPECT_TRUE(ghost.removed);
    EXPECT_EQ(ghost.frame, 11.0f);
    // After 17 updates the frame is 5 + 6.8 = 11.8, still picture 11. The 18th makes it 12.2, past
    // the end, and the ghost is removed with its frame put back to 11.
    EXPECT_EQ(updates, 18);  // 5 to past 11 at 0.4 a frame unit
    EXPECT_LT(ghost.x, 400.0f);
    EXPECT_EQ(CurrentLevel->foesLeft, 2);
  }
}

TEST_F(GhostTest, VanishingNeverShowsAPictureBeyondItsStrip) {
  // Ghost and horror strips hold frames 0 to 10 (the pictures 3 to 13 of
  // each direction); mark them loaded as the catalogue would.
  struct Strip {
    Texture* array;
    Ghost* creature;
  } strips[] = {{GhostFrames, &CurrentLevel->ghosts[0]}, {HorrorFrames, &CurrentLevel->horrors[0]}};
  for (const Strip& strip : strips) {
    for (int d = 0; d < 4; ++d) {
      for (int f = 3; f < CreatureStripFrames; ++f) strip.array[CreatureStripFrames * d + f].number = 1000;
    }
    for (int facing = FacingLeft; facing <= FacingUp; ++facing) {
      SCOPED_TRACE(facing);
      // Facings count from 1 here. With 14 pictures a direction, facing 2 has the pictures 17 to
      // 27 of the array.
      Texture* first = &strip.array[CreatureStripFrames * (facing - 1) + 3];
      Texture* last = &strip.array[CreatureStripFrames * facing - 1];
      Ghost& ghost = *strip.creature;
      ghost.removed = ghost.leaving = false;
      ghost.facing = facing;
      ghost.command(CmdThrow);
      while (!ghost.removed) {
        Update(ghost);
        // Set again after the update, so that a turn made on the way can't leave the picture and
        // its bounds in different directions.
        ghost.facing = facing;
        Texture* picture = StripPicture(first, static_cast<int>(std::trunc(ghost.frame)));
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(picture, first);
        EXPECT_LE(picture, last);
        // The vanishing runs to frame 11, one more than the strip holds, so frames 10 and 11 must
        // both show the last picture.
        if (ghost.frame >= 10.0f) {
          EXPECT_EQ(picture, last);
        }
      }
    }
    // The arrays are shared with other tests, which must not find these pictures marked as loaded.
    for (int i = 0; i < 4 * CreatureStripFrames; ++i) strip.array[i].number = 0;
  }
}

TEST_F(GhostTest, ASecondHitRestartsTheVanishing) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  ghost.command(CmdThrow);
  for (int i = 0; i < 5; ++i) Update(ghost);
  // The frame has to have left 5, or the 5 after the second hit would prove nothing.
  EXPECT_GT(ghost.frame, 5.0f);
  ghost.command(CmdTomb);
  EXPECT_EQ(ghost.frame, 5.0f);
  EXPECT_EQ(ghost.anim, &ghost.vanish);
}

TEST_F(GhostTest, HitWhileSwellingKeepsSwellingAndMoaning) {
  Ghost& ghost = CurrentLevel->ghosts[0];
  Place(ghost, 400, 300);
  Settle(ghost);
  ghost.pulse = 1.0f;
  Update(ghost);
  ghost.command(CmdThrow);
  // Two units are left, so the moan falls in the second of the two updates below, after the hit.
  ghost.moanTime = 2.0f;
  ForgetSounds();
  const float before = ghost.scale;
  Update(ghost);
  EXPECT_GT(ghost.scale, before);
  Update(ghost);
  EXPECT_EQ(SoundsIn(11, 19).size(), 1u);
}

}  // namespace
