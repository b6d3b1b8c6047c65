/*
 * Steps a tomb and the menu ghost through their updates and checks the state left behind. The tomb
 * tests share a fixture with one tomb out of the player's reach; a test then puts the player on it
 * and reads the outcome from the tomb, its linked ghost, the player and the level's count of foes.
 * The touch comes first and the sinking follows in later updates. The menu ghost needs no level
 * and runs alone round its path.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/creature_fixture.h"
#include "world/menu_ghost.h"
#include "world/tomb.h"

namespace {

class TombTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Tomb& t = level->tombs[0];
    level->tombCount = 1;
    t.x = t.targetX = 400;
    t.y = t.targetY = 300;
    t.scale = 1;
    player().x = player().targetX = 100;
    player().y = player().targetY = 100;
  }
  Tomb& tomb() { return level->tombs[0]; }
};

TEST_F(TombTest, LoopsItsAnimationUntilTouched) {
  for (int i = 0; i < 200; ++i) Update(tomb());
  EXPECT_EQ(tomb().anim, &tomb().tombLoop);
  EXPECT_FALSE(tomb().animDone);
  EXPECT_FALSE(tomb().opened);
}

TEST_F(TombTest, TouchIsAStrictSquareOfFifty) {
  struct Case {
    // The offset 49, 49 lies about 69 from the centre, so a round reach of 50 would fail it;
    // exactly 50 on one axis is already outside.
    float dx, dy;
    bool touched;
  } cases[] = {{49, 49, true}, {50, 0, false}, {0, -50, false}, {-49.9f, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx * 1000 + c.dy);
    Tomb& t = tomb();
    // The cases share one tomb and player, so flags left by the first touch would make the second
    // case look touched.
    t.opened = false;
    player().crossing = false;
    player().x = t.x + c.dx;
    player().y = t.y + c.dy;
    Update(t);
    EXPECT_EQ(t.opened, c.touched);
    EXPECT_EQ(player().crossing, c.touched);
  }
}

TEST_F(TombTest, TouchReleasesTheLinkedCreatureAndSinksOver48Updates) {
  Ghost& g = level->ghosts[0];
  level->ghostCount = 1;
  tomb().linked = &g;
  level->foesLeft = 2;
  player().x = 420;
  player().y = 310;
  Update(tomb());
  EXPECT_TRUE(tomb().opened);
  EXPECT_TRUE(g.leaving);
  EXPECT_TRUE(player().crossing);
  EXPECT_FLOAT_EQ(tomb().scale, 1.0f);  // the touching update does not sink yet

  int sinking = 0;
  // 48 steps of 0.02 take the scale from 1.0 to 0.04; the next update removes the tomb without
  // shrinking it, so it is not counted. The cap of 100 ends the loop if removal fails.
  while (!tomb().removed && sinking < 100) {
    const float before = tomb().scale;
    Update(tomb());
    if (!tomb().removed) {
      ++sinking;
      EXPECT_FLOAT_EQ(tomb().scale, before - 0.02f);
    }
  }
  EXPECT_EQ(sinking, 48);
  EXPECT_NEAR(tomb().scale, 0.04f, 1e-5);
  EXPECT_TRUE(tomb().leaving);
  EXPECT_EQ(level->foesLeft, 1);
}

TEST_F(TombTest, OpensEvenForAPlayerThatIgnoresTheTouch) {
  player().frightTime = 3;
  player().x = 400;
  player().y = 300;
  Update(tomb());
  EXPECT_TRUE(tomb().opened);
  EXPECT_FALSE(player().crossing);
  // Nothing linked: nothing vanishes, the tomb still sinks.
  EXPECT_EQ(tomb().linked, nullptr);
  for (int i = 0; i < 60 && !tomb().removed; ++i) Update(tomb());
  EXPECT_TRUE(tomb().removed);
  EXPECT_EQ(level->foesLeft, -1);
}

TEST_F(TombTest, ASinkingTombNeverReleasesTwice) {
  Ghost& g = level->ghosts[0];
  tomb().linked = &g;
  player().x = 400;
  player().y = 300;
  Update(tomb());
  g.leaving = false;
  player().crossing = false;
  // The player still stands on the tomb, and ten steps shrink it only to about 0.8, so it is still
  // there to release again.
  for (int i = 0; i < 10; ++i) Update(tomb());
  EXPECT_FALSE(g.leaving);
  EXPECT_FALSE(player().crossing);
}

TEST(MenuGhostTest, StartsOnTheFirstPointOfItsPath) {
  MenuGhost m;
  EXPECT_EQ(m.x, 900);
  EXPECT_EQ(m.y, -150);
  EXPECT_EQ(m.speed, 1.0f);
  EXPECT_EQ(m.pointCount, 7);
  EXPECT_EQ(m.anim, nullptr);
  EXPECT_EQ(m.points[6][0], -300);
  EXPECT_EQ(m.points[6][1], 100);
  EXPECT_EQ(m.points[7][0], 0);
  EXPECT_EQ(m.points[15][1], 0);
}

TEST(MenuGhostTest, OnePassTakes975FrameUnitsAtTwoUpdatesPerFrame) {
  MenuGhost m;
  int updates = 0;
  int lastPoint = m.nextPoint;
  int wraps = 0;
  float lowestBob = 0;
  float highestBob = 0;
  while (wraps < 2 && updates < 10000) {
    m.update(FrameStep{});
    ++updates;
    lowestBob = std::fmin(lowestBob, m.bob);
    highestBob = std::fmax(highestBob, m.bob);
    if (m.nextPoint < lastPoint) {
      ++wraps;
      EXPECT_EQ(m.x, 900);
      EXPECT_EQ(m.y, -150);
      // 1950 pixels at one pixel per update, plus one update per point to see
      // that the point was reached.
      if (wraps == 1) {
        EXPECT_NEAR(updates, 1950, 8);
      }
      // Restarting the count makes the limit of 10000 apply to each pass.
      updates = 0;
    }
    lastPoint = m.nextPoint;
  }
  EXPECT_EQ(wraps, 2);
  EXPECT_NEAR(lowestBob, -1, 0.01);
  EXPECT_NEAR(highestBob, 1, 0.01);
}

}  // namespace
