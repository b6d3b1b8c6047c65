/*
 * Checks how phantoms guard a square around their post, rush at a player inside it, catch,
 * withdraw and vanish. The post is fixed by the placement, and whether the phantom rushes depends
 * on the player's distance from there. Tests place and mostly settle a phantom, then move the
 * player and update, reading speed, target and cooldown from its fields. The level, the player and
 * the frame step are shared through the fixture.
 */
#include <cmath>

#include "foes_fixture.h"
#include "world/phantom.h"

namespace {

class PhantomTest : public FoesTest {
 protected:
  // A settled phantom on its post at (400, 300), the player far away.
  Phantom& Posted() {
    Phantom& phantom = CurrentLevel->phantoms[0];
    Place(phantom, 400, 300);
    Settle(phantom);
    return phantom;
  }
};

TEST_F(PhantomTest, PlacementSetsThePostAndTheTarget) {
  Phantom& phantom = CurrentLevel->phantoms[0];
  EXPECT_EQ(phantom.anim, &phantom.hover);
  EXPECT_FLOAT_EQ(phantom.speed, 5.0f);
  Place(phantom, 123, 456, 1.5f);
  EXPECT_EQ(phantom.guardX, 123.0f);
  EXPECT_EQ(phantom.guardY, 456.0f);
  EXPECT_EQ(phantom.targetX, 123.0f);
  EXPECT_EQ(phantom.targetY, 456.0f);
  EXPECT_EQ(phantom.baseScale, 1.5f);
}

// The guarded area is a square: (99, 99) is 140 pixels off and still inside, while reaching 100 on
// one axis alone is enough to be outside.
TEST_F(PhantomTest, RushesAtAPlayerStrictlyInsideTheGuardedSquare) {
  struct Case {
    float dx, dy;
    bool rushes;
  } cases[] = {
      {99, 99, true}, {-99, -99, true}, {99.9f, 0, true}, {100, 0, false}, {0, -100, false}, {-100, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Phantom phantom;
    phantom.reset();
    Place(phantom, 400, 300);
    MeetPlayer(phantom, c.dx, c.dy);
    EXPECT_EQ(phantom.chasing, c.rushes);
    EXPECT_EQ(phantom.targetX, c.rushes ? player().x : 400.0f);
    EXPECT_EQ(phantom.targetY, c.rushes ? player().y : 300.0f);
    // At rest the speed of 5 is cut to 3 and runs down.
    EXPECT_FLOAT_EQ(phantom.speed, c.rushes ? 6.0f : 2.95f);
  }
}

// The player ends up 80 pixels from the phantom but 160 from the post, so a square measured from
// the phantom would wrongly trigger a rush.
TEST_F(PhantomTest, TheSquareStaysOnThePostNotOnThePhantom) {
  Phantom& phantom = Posted();
  phantom.x = phantom.targetX = 480;  // lured to the edge of its square
  PutPlayer(560, 300);                // beside it, but outside the square
  Update(phantom);
  EXPECT_FALSE(phantom.chasing);
  EXPECT_EQ(phantom.targetX, 400.0f);
  EXPECT_EQ(phantom.targetY, 300.0f);
}

TEST_F(PhantomTest, ReachesTenPixelsPerUnitAfterTenUnitsOfRushing) {
  Phantom& phantom = Posted();
  phantom.speed = 0;
  // The speed gains 1 a unit and stops at 10. Twelve updates cover at most 55 + 20 = 75 of the 140
  // pixels to the player, which leaves about 46 on each axis, outside the catch square of 40, so
  // the rush is not broken off.
  for (int i = 1; i <= 12; ++i) {
    PutPlayer(499, 399);
    Update(phantom);
    EXPECT_TRUE(phantom.chasing);
    EXPECT_FLOAT_EQ(phantom.speed, std::min(i, 10));
  }
}

// Returning to its post, the phantom brakes to a crawl of 0.05 and arrives,
// whatever the frame length: long frames never drive the speed below zero.
TEST_F(PhantomTest, BrakesToTheFloorAndArrivesAtItsPost) {
  // The speed drops by 0.05 a unit. At a scale of 1.3 that is 0.065 an update, which does not
  // divide 3 evenly, and at 2.0 it is 0.1, so both would step past the floor if nothing held it.
  for (float scale : {1.0f, 1.3f, 2.0f}) {
    SCOPED_TRACE(scale);
    Phantom& phantom = Posted();
    phantom.x = 400 + 120;
    phantom.speed = 3;
    step = {scale, 0.4f * scale};
    float lowest = phantom.speed;
    // At a scale of 1, braking from 3 covers about 88 pixels and the other 32 are crawled at 0.05,
    // some 690 updates in all, well within the limit.
    for (int i = 0; i < 4000 && phantom.x != 400; ++i) {
      Update(phantom);
      lowest = std::min(lowest, phantom.speed);
      // A negative speed would carry it away from the post, beyond its start at 520.
      ASSERT_LE(phantom.x, 520.0f);
    }
    EXPECT_EQ(phantom.x, 400.0f);
    EXPECT_EQ(phantom.y, 300.0f);
    EXPECT_FLOAT_EQ(lowest, 0.05f);
  }
}

TEST_F(PhantomTest, CatchWithdrawsToThePostAndIgnoresThePlayerFor50Units) {
  struct Case {
    float dx, dy;
    bool caught;
  } cases[] = {{39, 39, true}, {-39.9f, 0, true}, {40, 0, false}, {0, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Phantom phantom;
    phantom.reset();
    Place(phantom, 400, 300);
    Settle(phantom);
    MeetPlayer(phantom, c.dx, c.dy);
    EXPECT_EQ(player().courage, c.caught ? 2 : 3);
    EXPECT_EQ(phantom.cooldown, c.caught ? 50.0f : 0.0f);
    EXPECT_EQ(phantom.pulse, c.caught ? 1.0f : -0.05f);
    EXPECT_EQ(SoundsIn(3, 10).size(), c.caught ? 1u : 0u);
  }

  Phantom& phantom = Posted();
  PutPlayer(430, 300);
  Update(phantom);
  ASSERT_EQ(player().courage, 2);
  // The update that makes the catch still counts as chasing.
  EXPECT_TRUE(phantom.chasing);
  // From the next update on it heads home, speed cut to 3, whatever the player does.
  int updates = 0;
  while (phantom.cooldown > 0) {
    // Stays within catching distance and clears the fright time, so just the phantom's cooldown
    // can keep courage at 2.
    PutPlayer(phantom.x + 5, phantom.y);
    Update(phantom);
    ++updates;
    ASSERT_LT(updates, 100);
    EXPECT_FALSE(phantom.chasing);
    EXPECT_EQ(phantom.targetX, 400.0f);
    EXPECT_EQ(phantom.targetY, 300.0f);
    EXPECT_LE(phantom.speed, 3.0f);
  }
  EXPECT_EQ(player().courage, 2);
  EXPECT_GE(updates, 50);
  PutPlayer(phantom.x + 5, phantom.y);
  Update(phantom);
  EXPECT_EQ(player().courage, 1);
}

TEST_F(PhantomTest, AlwaysDrawsFromSlotZero) {
  Phantom& phantom = CurrentLevel->phantoms[0];
  Place(phantom, 400, 300);
  // Starts from another direction, so the 0 below has to be set by the update.
  phantom.facing = FacingUp;
  Update(phantom);
  EXPECT_EQ(phantom.facing, 0);
  PutPlayer(480, 380);
  for (int i = 0; i < 10; ++i) {
    Update(phantom);
    EXPECT_EQ(phantom.facing, 0);
  }
}

TEST_F(PhantomTest, HoverLoopsAndWaterOrTombMakesItVanish) {
  for (int code : {CmdThrow, CmdTomb}) {
    SCOPED_TRACE(code);
    // The first round leaves the player on the phantom's spot, where the second would be lured and
    // caught.
    PutPlayer(FarX, FarY);
    Phantom phantom;
    phantom.reset();
    Place(phantom, 400, 300);
    phantom.command(CmdScare);
    EXPECT_EQ(phantom.anim, &phantom.hover);
    // At 0.4 pictures an update this is 48 pictures, enough to run past picture 38 and start over.
    for (int i = 0; i < 120; ++i) {
      Update(phantom);
      ASSERT_EQ(phantom.anim, &phantom.hover);
      EXPECT_LE(std::trunc(phantom.frame), 38.0f);
    }

    CurrentLevel->foesLeft = 1;
    phantom.command(code);
    EXPECT_TRUE(phantom.leaving);
    EXPECT_EQ(phantom.anim, &phantom.vanish);
    // Right on top of the phantom, yet courage must stay at 3: a vanishing phantom no longer
    // catches.
    PutPlayer(phantom.x, phantom.y);
    int updates = 0;
    while (!phantom.removed) {
      Update(phantom);
      ASSERT_LT(++updates, 100);
      EXPECT_LE(std::trunc(phantom.frame), 45.0f);
    }
    EXPECT_EQ(player().courage, 3);
    EXPECT_EQ(updates, 18);
    EXPECT_EQ(CurrentLevel->foesLeft, 0);
  }
}

}  // namespace
