#include <algorithm>
#include <cmath>

#include "foes_fixture.h"
#include "world/dog.h"

namespace {

class DogTest : public FoesTest {
 protected:
  // A dog placed at B = (400, 300) with its waypoint A at (ax, ay), not due a
  // rest for a long while.
  Dog& Routed(float ax, float ay) {
    Dog& dog = CurrentLevel->dogs[0];
    Place(dog, 400, 300);
    dog.pointAX = dog.targetX = ax;
    dog.pointAY = dog.targetY = ay;
    dog.restTime = 1000;
    return dog;
  }
  // A dog without a waypoint at (400, 300).
  Dog& Standing() { return Routed(400, 300); }
};

TEST_F(DogTest, ConstructionAndPlacement) {
  Dog& dog = CurrentLevel->dogs[0];
  EXPECT_EQ(dog.kindTag, DogTag);
  EXPECT_EQ(dog.anim, &dog.run);
  EXPECT_FLOAT_EQ(dog.speed, 3.0f);
  EXPECT_GE(dog.restTime, 0.0f);
  EXPECT_LT(dog.restTime, 300.0f);
  EXPECT_EQ(dog.restTime, std::floor(dog.restTime));
  Place(dog, 250, 150);
  for (float px : {dog.pointAX, dog.pointBX, dog.leaveX, dog.targetX}) EXPECT_EQ(px, 250.0f);
  for (float py : {dog.pointAY, dog.pointBY, dog.leaveY, dog.targetY}) EXPECT_EQ(py, 150.0f);
  EXPECT_EQ(dog.kindTag, DogTag);
}

TEST_F(DogTest, TrotsBetweenItsEndsAtUpToThree) {
  Dog& dog = Routed(100, 300);
  int updates = 0;
  float fastest = 0;
  while (!(dog.x == 100.0f && dog.y == 300.0f)) {
    Update(dog);
    ASSERT_LT(++updates, 500);
    fastest = std::max(fastest, dog.speed);
    EXPECT_LT(dog.speed, 3.15f);
    EXPECT_EQ(dog.leaveX, dog.x);
  }
  EXPECT_GE(fastest, 3.0f);
  EXPECT_TRUE(dog.toB);
  EXPECT_EQ(dog.targetX, 400.0f);
  // Slowed down near A, and not set back at the end as a soul's is.
  EXPECT_LT(dog.speed, 1.2f);
  EXPECT_GT(dog.speed, 0.85f);
}

TEST_F(DogTest, BitesAPlayerStrictlyInsideItsSquare) {
  struct Case {
    float dx, dy;
    bool bites;
  } cases[] = {{19, 19, true}, {-19.9f, 0, true}, {20, 0, false}, {0, -20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Dog dog;
    Place(dog, 400, 300);
    dog.restTime = 1000;
    MeetPlayer(dog, c.dx, c.dy);
    EXPECT_EQ(player().courage, c.bites ? 2 : 3);
    EXPECT_EQ(dog.anim, c.bites ? &dog.bark : &dog.run);
    EXPECT_EQ(dog.cooldown, c.bites ? 30.0f : 0.0f);
    // A near miss is chased instead.
    EXPECT_EQ(dog.chasing, !c.bites);
    EXPECT_TRUE(dog.offRoute);
    EXPECT_EQ(SoundsIn(0, 1).size(), c.bites ? 1u : 0u);
  }
}

TEST_F(DogTest, AfterABiteBarksOnTheSpotAndWaits30Units) {
  Dog& dog = Standing();
  PutPlayer(410, 300);
  Update(dog);
  ASSERT_EQ(player().courage, 2);

  int barking = 0;
  int updates = 0;
  while (player().courage == 2) {
    PutPlayer(dog.x + 10, dog.y);
    Update(dog);
    ASSERT_LT(++updates, 100);
    if (dog.anim == &dog.bark && player().courage == 2) {
      ++barking;
      EXPECT_EQ(dog.x, 400.0f);
    }
    if (dog.cooldown > 0) {
      EXPECT_FALSE(dog.chasing);
    }
  }
  EXPECT_EQ(barking, 17);  // the rest of the 18 updates of the bark
  EXPECT_EQ(updates, 31);  // 30 units of cooldown, then the next bite
}

TEST_F(DogTest, BarkEndsInARestPeriodAndTheWayBack) {
  Dog& dog = Routed(100, 300);
  for (int i = 0; i < 20; ++i) Update(dog);
  const float leftAtX = dog.x;
  PutPlayer(leftAtX - 15, 300);
  Update(dog);
  ASSERT_EQ(dog.anim, &dog.bark);
  PutPlayer(FarX, FarY);
  while (dog.anim == &dog.bark) Update(dog);
  EXPECT_EQ(dog.anim, &dog.run);
  EXPECT_FALSE(dog.chasing);
  EXPECT_EQ(dog.restTime, 399.0f);  // 400, less this update's unit
  // Back on its leaving point it takes up the route toward A again.
  int updates = 0;
  while (dog.offRoute) {
    Update(dog);
    ASSERT_LT(++updates, 200);
  }
  EXPECT_EQ(dog.x, leftAtX);
  EXPECT_EQ(dog.targetX, 100.0f);
}

TEST_F(DogTest, GivesUpAPlayerMoreThan60AwayWithABark) {
  struct Case {
    float gap;            // player's distance from the dog
    float fromLeave;      // player's distance from the leaving point
    bool barks, chasing;  // after the update
  } cases[] = {
      {60, 100, false, true},
      {61, 100, true, true},   // chases again at once, but holds still for the bark
      {61, 130, true, false},  // out of notice: stops and will go back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gap << ", " << c.fromLeave);
    Dog dog;
    Place(dog, 400, 300);
    dog.restTime = 1000;
    PutPlayer(450, 300);
    Update(dog);
    ASSERT_TRUE(dog.chasing);
    // Put the dog between the leaving point and the player.
    dog.x = dog.targetX = 400 + c.fromLeave - c.gap;
    PutPlayer(400 + c.fromLeave, 300);
    ForgetSounds();
    const float x = dog.x;
    Update(dog);
    EXPECT_EQ(dog.anim == &dog.bark, c.barks);
    EXPECT_EQ(dog.chasing, c.chasing);
    EXPECT_TRUE(dog.offRoute);
    EXPECT_EQ(SoundsIn(0, 1).size(), c.barks ? 1u : 0u);
    if (c.barks) {
      EXPECT_EQ(dog.cooldown, 20.0f);
      EXPECT_EQ(dog.x, x);
      EXPECT_EQ(dog.targetX, c.chasing ? player().x : x);
      while (dog.anim == &dog.bark) {
        Update(dog);
        if (dog.anim == &dog.bark) {
          EXPECT_EQ(dog.x, x);
        }
      }
      EXPECT_FALSE(dog.chasing);
    } else {
      EXPECT_GT(dog.x, x);
    }
  }
}

TEST_F(DogTest, SitsDownForARestThenGetsUp) {
  Dog& dog = Routed(100, 300);
  for (int i = 0; i < 10; ++i) Update(dog);
  dog.restTime = 1;
  Update(dog);
  ASSERT_EQ(dog.anim, &dog.sitDown);
  EXPECT_EQ(dog.restTime, 400.0f);
  const float x = dog.x;
  int seated = 1;
  while (dog.anim == &dog.sitDown) {
    Update(dog);
    ASSERT_LT(++seated, 200);
    EXPECT_EQ(dog.x, x);
  }
  EXPECT_EQ(seated, 100);
  EXPECT_EQ(dog.anim, &dog.standUp);
  EXPECT_EQ(dog.sitTime, 10000.0f);
  int standing = 0;
  while (dog.anim == &dog.standUp) {
    Update(dog);
    ASSERT_LT(++standing, 100);
    if (dog.anim == &dog.standUp) {
      EXPECT_EQ(dog.x, x);
    }
  }
  // It runs on in the update in which it has got up.
  EXPECT_EQ(dog.anim, &dog.run);
  EXPECT_LT(dog.x, x);
}

TEST_F(DogTest, ASeatedDogGetsUpWhenThePlayerComesNear) {
  Dog& dog = Standing();
  dog.restTime = 1;
  Update(dog);
  Update(dog);
  ASSERT_EQ(dog.anim, &dog.sitDown);
  PutPlayer(450, 300);
  Update(dog);
  EXPECT_TRUE(dog.chasing);
  EXPECT_EQ(dog.sitTime, 0.0f);
  EXPECT_EQ(dog.anim, &dog.sitDown);
  Update(dog);
  EXPECT_EQ(dog.anim, &dog.standUp);
  int standing = 0;
  while (dog.anim == &dog.standUp) {
    Update(dog);
    ASSERT_LT(++standing, 100);
    if (dog.anim == &dog.standUp) {
      EXPECT_EQ(dog.x, 400.0f);
    }
  }
  EXPECT_TRUE(dog.chasing);
  EXPECT_GT(dog.x, 400.0f);
}

TEST_F(DogTest, WaterOrTombSendsItOffTheRightEdge) {
  for (int code : {CmdThrow, CmdTomb}) {
    SCOPED_TRACE(code);
    Dog dog;
    Place(dog, 300, 200);
    dog.command(CmdScare);
    dog.command(CmdLeft);
    EXPECT_FALSE(dog.leaving);

    CurrentLevel->foesLeft = 2;
    ForgetSounds();
    dog.speed = 3;
    dog.command(code);
    EXPECT_TRUE(dog.leaving);
    EXPECT_EQ(dog.anim, &dog.run);
    EXPECT_EQ(dog.targetX, 1000.0f);
    EXPECT_GE(dog.targetY, 0.0f);
    EXPECT_LT(dog.targetY, 600.0f);
    EXPECT_EQ(dog.targetY, std::floor(dog.targetY));
    EXPECT_EQ(SoundsIn(0, 45), std::vector<int>{2});

    int updates = 0;
    while (!dog.removed) {
      PutPlayer(dog.x, dog.y);  // no more biting
      Update(dog);
      ASSERT_LT(++updates, 200);
      EXPECT_LE(dog.speed, 12.0f);
      EXPECT_EQ(dog.anim, &dog.run);
    }
    EXPECT_GT(dog.x, 800.0f);
    EXPECT_FLOAT_EQ(dog.speed, 12.0f);
    EXPECT_EQ(player().courage, 3);
    EXPECT_EQ(CurrentLevel->foesLeft, 2);
  }
}

}  // namespace
