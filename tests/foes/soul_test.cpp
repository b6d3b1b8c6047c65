#include <algorithm>

#include "foes_fixture.h"
#include "world/soul.h"

namespace {

class SoulTest : public FoesTest {
 protected:
  // A soul placed at B = (400, 300) with its waypoint A at (ax, ay), as the
  // level loader links them.
  Soul& Routed(float ax, float ay) {
    Soul& soul = CurrentLevel->souls[0];
    Place(soul, 400, 300);
    soul.pointAX = ax;
    soul.pointAY = ay;
    return soul;
  }
};

TEST_F(SoulTest, PlacementMakesBothEndsAndTheLeavingPointItsPosition) {
  Soul& soul = CurrentLevel->souls[0];
  EXPECT_EQ(soul.anim, &soul.floatOut);
  EXPECT_FLOAT_EQ(soul.speed, 5.0f);
  Place(soul, 250, 150, 0.8f);
  for (float px : {soul.pointAX, soul.pointBX, soul.leaveX, soul.targetX}) EXPECT_EQ(px, 250.0f);
  for (float py : {soul.pointAY, soul.pointBY, soul.leaveY, soul.targetY}) EXPECT_EQ(py, 150.0f);
  EXPECT_FALSE(soul.shadow);
  EXPECT_EQ(soul.baseScale, 0.8f);
}

TEST_F(SoulTest, FloatsBetweenItsEndsSlowingNearEach) {
  Soul& soul = Routed(100, 300);
  // It starts on B with target B: the first update turns it toward A,
  // leaving the end at 1 and gaining 0.2 in the same update.
  Update(soul);
  EXPECT_FALSE(soul.toB);
  EXPECT_EQ(soul.targetX, 100.0f);
  EXPECT_FLOAT_EQ(soul.speed, 1.2f);

  float fastest = 0;
  float previousX = soul.x;
  float previousSpeed = soul.speed;
  int updates = 0;
  while (!(soul.x == 100.0f && soul.y == 300.0f)) {
    Update(soul);
    ASSERT_LT(++updates, 400);
    fastest = std::max(fastest, soul.speed);
    EXPECT_EQ(soul.leaveX, soul.x);  // renewed every update on the route
    EXPECT_LT(soul.speed, 5.25f);
    // Inside the 80-square of A it only slows down.
    if (previousX < 180.0f && soul.x != 100.0f) {
      EXPECT_LE(soul.speed, previousSpeed);
    }
    previousX = soul.x;
    previousSpeed = soul.speed;
  }
  EXPECT_GE(fastest, 5.0f);
  EXPECT_LE(previousSpeed, 1.4f);  // before the arrival reset it to 1
  EXPECT_TRUE(soul.toB);
  EXPECT_EQ(soul.targetX, 400.0f);
  EXPECT_FLOAT_EQ(soul.speed, 1.2f);

  updates = 0;
  while (!(soul.x == 400.0f && soul.y == 300.0f)) {
    Update(soul);
    ASSERT_LT(++updates, 400);
  }
  EXPECT_FALSE(soul.toB);
  EXPECT_EQ(soul.targetX, 100.0f);
}

TEST_F(SoulTest, WithoutAWaypointItFloatsOnTheSpot) {
  Soul& soul = CurrentLevel->souls[0];
  Place(soul, 400, 300);
  for (int i = 0; i < 50; ++i) {
    Update(soul);
    EXPECT_EQ(soul.x, 400.0f);
    EXPECT_EQ(soul.y, 300.0f);
    EXPECT_FLOAT_EQ(soul.speed, 1.0f);
  }
}

TEST_F(SoulTest, NoticesAPlayerStrictlyInsideTheSquareAroundTheLeavingPoint) {
  struct Case {
    float dx, dy;
    bool noticed;
  } cases[] = {{79, 79, true}, {-79, 79, true}, {79.9f, 0, true}, {80, 0, false}, {0, -80, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Soul soul;
    soul.reset();
    Place(soul, 400, 300);
    MeetPlayer(soul, c.dx, c.dy);
    EXPECT_EQ(soul.chasing, c.noticed);
    EXPECT_EQ(soul.offRoute, c.noticed);
    if (c.noticed) {
      EXPECT_EQ(soul.targetX, player().x);
    }
  }
}

TEST_F(SoulTest, ChaseIsBoundToTheLeavingPointThenItComesBackAndResumes) {
  Soul& soul = Routed(100, 300);
  Settle(soul);
  while (soul.x > 300.0f) Update(soul);

  // The player appears beside the route: the soul leaves it where it stands
  // and gives chase.
  PutPlayer(soul.x + 30, soul.y + 60);
  Update(soul);
  ASSERT_TRUE(soul.chasing);
  ASSERT_TRUE(soul.offRoute);
  const float leftAtX = soul.x;
  const float leftAtY = soul.y;
  EXPECT_EQ(soul.leaveX, leftAtX);
  EXPECT_EQ(soul.leaveY, leftAtY);
  for (int i = 0; i < 3; ++i) {
    PutPlayer(leftAtX + 30, leftAtY + 75);
    Update(soul);
    EXPECT_TRUE(soul.chasing);
    EXPECT_EQ(soul.targetX, player().x);
    EXPECT_EQ(soul.leaveX, leftAtX);  // frozen off the route
    EXPECT_EQ(soul.leaveY, leftAtY);
  }
  EXPECT_GT(soul.speed, 5.0f);

  // The player runs out of the square: the soul drifts back to the leaving
  // point at no more than 3, and takes up its route toward A again.
  PutPlayer(FarX, FarY);
  Update(soul);
  EXPECT_FALSE(soul.chasing);
  EXPECT_LE(soul.speed, 3.0f);
  int updates = 0;
  while (soul.offRoute) {
    Update(soul);
    ASSERT_LT(++updates, 300);
    if (soul.offRoute) {
      EXPECT_EQ(soul.targetX, leftAtX);
      EXPECT_EQ(soul.targetY, leftAtY);
      EXPECT_LE(soul.speed, 3.0f);
      EXPECT_GE(soul.speed, 2.0f - 0.02f);
    }
  }
  EXPECT_EQ(soul.x, leftAtX);
  EXPECT_EQ(soul.y, leftAtY);
  EXPECT_EQ(soul.targetX, 100.0f);
  EXPECT_EQ(soul.targetY, 300.0f);
}

TEST_F(SoulTest, CatchSendsItBackAndBlindsItFor30Units) {
  struct Case {
    float dx, dy;
    bool caught;
  } cases[] = {{19, 19, true}, {-19.9f, 0, true}, {20, 0, false}, {0, -20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Soul soul;
    soul.reset();
    Place(soul, 400, 300);
    Settle(soul);
    MeetPlayer(soul, c.dx, c.dy);
    EXPECT_EQ(player().courage, c.caught ? 2 : 3);
    EXPECT_EQ(soul.cooldown, c.caught ? 30.0f : 0.0f);
    EXPECT_EQ(soul.chasing, !c.caught);
    EXPECT_TRUE(soul.offRoute);
    EXPECT_EQ(SoundsIn(3, 10).size(), c.caught ? 1u : 0u);
  }

  Soul& soul = Routed(100, 300);
  Settle(soul);
  PutPlayer(soul.x - 10, soul.y);
  Update(soul);
  ASSERT_EQ(player().courage, 2);
  // The player stays beside it; it catches again only once the 30 units are
  // over (plus the update it spends growing back after the swell).
  int updates = 0;
  while (player().courage == 2) {
    PutPlayer(soul.x - 10, soul.y);
    Update(soul);
    ASSERT_LT(++updates, 100);
    if (soul.cooldown > 0) {
      EXPECT_FALSE(soul.chasing);
    }
    if (soul.offRoute && soul.cooldown > 0) {
      EXPECT_LE(soul.speed, 3.0f);
    }
  }
  EXPECT_GE(updates, 30);
  EXPECT_LE(updates, 33);
}

TEST_F(SoulTest, HitMidChaseCriesOnceAndVanishesOnItsWay) {
  for (int code : {CmdThrow, CmdTomb}) {
    SCOPED_TRACE(code);
    Soul soul;
    soul.reset();
    Place(soul, 400, 300);
    Settle(soul);
    PutPlayer(460, 300);
    Update(soul);
    ASSERT_TRUE(soul.chasing);
    CurrentLevel->foesLeft = 4;
    ForgetSounds();
    soul.command(CmdScare);
    EXPECT_FALSE(soul.leaving);
    soul.command(code);
    EXPECT_TRUE(soul.leaving);
    EXPECT_EQ(soul.anim, &soul.vanish);
    EXPECT_EQ(SoundsIn(11, 19).size(), 1u);

    soul.moanTime = 1000;
    const float startX = soul.x;
    int updates = 0;
    while (!soul.removed) {
      PutPlayer(470, 300);
      Update(soul);
      ASSERT_LT(++updates, 100);
      EXPECT_EQ(soul.targetX, 460.0f);
    }
    EXPECT_GT(soul.x, startX);
    EXPECT_EQ(updates, 18);
    EXPECT_EQ(player().courage, 3);
    EXPECT_TRUE(SoundsIn(0, 45).empty());
    EXPECT_EQ(CurrentLevel->foesLeft, 3);
  }
}

}  // namespace
