/*
 * Sends commands to the player and updates it, checking walking, throwing water, frights and the
 * crossing at a tomb. A command sets a target, a flag or an animation span; later updates carry
 * the player from span to span, so many tests check the sequence of spans by name. A throw picks
 * its creature at the command, costs its charge when the throw span begins and releases the water
 * at that span's mark. A fright, a throw under way or a crossing makes the player ignore certain
 * commands, and several tests check which ones. Creatures are put straight into the level's
 * tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/creature_fixture.h"
#include "game/hud.h"
#include "world/splash.h"

namespace {

class PlayerTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Player& p = player();
    // Position and target are set together so the player stands still until a test moves it.
    p.x = p.targetX = 200;
    p.y = p.targetY = 300;
  }

  // The span names the player passes through, one entry per change.
  std::string spanName(const AnimSpan* span) {
    // Spans are told apart by address and belong to the player object, so this names only the
    // spans of the level's own player.
    Player& p = player();
    if (span == &p.raiseStart) return "raiseStart";
    if (span == &p.raise) return "raise";
    if (span == &p.hold) return "hold";
    if (span == &p.throwSpan) return "throw";
    if (span == &p.lower) return "lower";
    if (span == &p.lowerEnd) return "lowerEnd";
    if (span == &p.idle) return "idle";
    if (span == &p.cross) return "cross";
    return "?";
  }

  // Begins with the span in play before the first update and adds a name only on a change, so a
  // span that restarts itself appears once. The number of updates has to be large enough for the
  // whole sequence to play out.
  std::vector<std::string> runSpans(int updates) {
    std::vector<std::string> seen{spanName(player().anim)};
    for (int i = 0; i < updates; ++i) {
      Update(player());
      const std::string name = spanName(player().anim);
      if (name != seen.back()) seen.push_back(name);
    }
    return seen;
  }

  // Takes the next slot and raises the count, because searches look only at the used part of a
  // table. The target equals the position, so the ghost has nowhere to walk.
  Ghost& placeGhost(float x, float y) {
    Ghost& g = level->ghosts[level->ghostCount++];
    g.x = g.targetX = x;
    g.y = g.targetY = y;
    return g;
  }
};

using Spans = std::vector<std::string>;

TEST_F(PlayerTest, StartsStandingFacingRight) {
  // A new player, since SetUp has already moved the level's own.
  Player p;
  EXPECT_EQ(p.anim, &p.idle);
  EXPECT_EQ(p.frame, 20);
  EXPECT_EQ(p.facing, FacingRight);
  EXPECT_EQ(p.speed, 5);
  EXPECT_EQ(p.courage, 3);
  EXPECT_EQ(p.charges, 3);
  EXPECT_EQ(p.target, nullptr);
}

// An accepted key puts the target 10 pixels ahead, but the wall test looks at the whole
// neighbouring cell. From x = 30 the target 20 would still lie in free column 1, yet the key is
// refused because the neighbour, column 0, is a wall.
TEST_F(PlayerTest, DirectionKeysMoveTheTargetUnlessTheNeighbourCellIsAWall) {
  struct Case {
    const char* name;
    float x, y;
    int code;
    bool accepted;
    float targetX, targetY;
  } cases[] = {
      {"right", 100, 100, CmdRight, true, 110, 100},
      {"left", 100, 100, CmdLeft, true, 90, 100},
      {"down", 100, 100, CmdDown, true, 100, 110},
      {"up", 100, 100, CmdUp, true, 100, 90},
      {"left into column 0", 30, 100, CmdLeft, false, 30, 100},
      {"up into row 0", 100, 39, CmdUp, false, 100, 39},
      {"right into column 39", 779, 100, CmdRight, false, 779, 100},
      {"down into row 29", 100, 570, CmdDown, false, 100, 570},
      {"down next to row 29 but one cell away", 100, 559, CmdDown, true, 100, 569},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player& p = player();
    p.x = p.targetX = c.x;
    p.y = p.targetY = c.y;
    p.moving = false;
    // Set beforehand to show that an accepted key cancels a walk to a click and a refused key
    // leaves it running.
    p.clickWalk = true;
    p.command(c.code);
    EXPECT_EQ(p.moving, c.accepted);
    EXPECT_EQ(p.clickWalk, !c.accepted);
    EXPECT_FLOAT_EQ(p.targetX, c.targetX);
    EXPECT_FLOAT_EQ(p.targetY, c.targetY);
  }
}

TEST_F(PlayerTest, WallCornerKeepsTheFreeAxis) {
  // The step leads from cell (4, 4) to cell (5, 5), as 95 / 20 is 4 and 101 / 20 is 5. With column
  // 5 walled, x is put back to 95 while y keeps 101.
  for (int cy = 0; cy < GridRows; ++cy) level->grid[5][cy] = 1;
  Player& p = player();
  p.x = 95;
  p.y = 95;
  p.targetX = 101;
  p.targetY = 101;
  p.speed = 7;  // one step lands on the target
  Update(p);
  EXPECT_EQ(p.x, 95);
  EXPECT_EQ(p.y, 101);

  // With the row blocked too, neither axis is free: back where it was.
  for (int cx = 0; cx < GridColumns; ++cx) level->grid[cx][5] = 1;
  p.x = 95;
  p.y = 95;
  // Updates slow down a player who is not walking, so the speed is set again before each step to
  // make it land in one go.
  p.speed = 7;
  Update(p);
  EXPECT_EQ(p.x, 95);
  EXPECT_EQ(p.y, 95);

  // Only the row blocked: the x move is kept.
  for (int cy = 0; cy < GridRows; ++cy) level->grid[5][cy] = cy == 0 || cy == 29 || cy == 5;
  // Column 5 is open again except at its border and where row 5 crosses it, so (101, 95) lies in
  // the free cell (5, 4).
  for (int cx = 0; cx < GridColumns; ++cx) level->grid[cx][5] = 1;
  p.x = 95;
  p.y = 95;
  p.targetX = 101;
  p.targetY = 101;
  p.speed = 7;
  Update(p);
  EXPECT_EQ(p.x, 101);
  EXPECT_EQ(p.y, 95);
}

TEST_F(PlayerTest, HeldKeyRampsTheSpeedAndReleaseCoastsOntoTheTarget) {
  Player& p = player();
  p.speed = 2;
  // The speed gains 0.1 an update, so it climbs from 2 to 5 in about 30; the other updates check
  // that it stops there.
  for (int i = 0; i < 40; ++i) {
    const float before = p.speed;
    p.command(CmdRight);
    Update(p);
    if (before < 5) {
      EXPECT_FLOAT_EQ(p.speed, before + 0.1f);
    }
  }
  EXPECT_GE(p.speed, 5.0f);
  // Adding 0.1 over and over is not exact, so the speed may pass 5 by less than one increment.
  EXPECT_LT(p.speed, 5.1f);
  const float lastTarget = p.targetX;
  EXPECT_LE(lastTarget - p.x, 10.0f);
  // At most 10 pixels remain and the speed is still near 5, so ten updates are ample to land on
  // the last target.
  for (int i = 0; i < 10; ++i) Update(p);
  EXPECT_EQ(p.x, lastTarget);
  EXPECT_LT(p.speed, 5.0f);
  for (int i = 0; i < 40; ++i) Update(p);
  // Without a key the speed falls by 0.1 an update and stops once it is at or just below 2, hence
  // the narrow range instead of an exact value.
  EXPECT_LE(p.speed, 2.0f);
  EXPECT_GT(p.speed, 1.9f);
}

TEST_F(PlayerTest, ClickWalkMovesWhileMoreThanNinePixelsAway) {
  Player& p = player();
  p.clickWalk = true;
  p.targetX = 260;
  p.speed = 2;
  Update(p);
  EXPECT_FLOAT_EQ(p.speed, 2.1f);
  // Exactly 9 pixels no longer counts as walking, so the speed falls back from 2.1 to 2.0.
  p.targetX = p.x + 9;
  Update(p);
  EXPECT_FLOAT_EQ(p.speed, 2.0f);
}

// The search circle has a radius of 200 around a point 50 pixels ahead. A ghost 240 ahead is 190
// from that point and is found; at 250 it is exactly 200 away and is not; 240 behind makes 290.
// Without a facing, the circle lies around the player.
TEST_F(PlayerTest, ThrowLooksFiftyPixelsAheadWithinTwoHundred) {
  struct Case {
    const char* name;
    int facing;
    float dx, dy;
    bool found;
  } cases[] = {
      {"240 ahead to the right", FacingRight, 240, 0, true}, {"250 ahead to the right", FacingRight, 250, 0, false},
      {"240 ahead to the left", FacingLeft, -240, 0, true},  {"240 behind", FacingLeft, 240, 0, false},
      {"240 ahead downward", FacingDown, 0, 240, true},      {"240 ahead upward", FacingUp, 0, -240, true},
      {"250 ahead upward", FacingUp, 0, -250, false},        {"no facing, 199 away", FacingNone, 199, 0, true},
      {"no facing, 200 away", FacingNone, 200, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level->ghostCount = 0;
    Player& p = player();
    // The same player serves all cases, so the span, target and flag left by the last throw are
    // cleared by hand.
    p.setAnimation(&p.idle);
    p.target = nullptr;
    p.throwing = false;
    p.facing = c.facing;
    Ghost& g = placeGhost(p.x + c.dx, p.y + c.dy);
    p.command(CmdThrow);
    EXPECT_EQ(p.target, c.found ? &g : nullptr);
    EXPECT_EQ(p.throwing, c.found);
    // The water is raised either way.
    EXPECT_EQ(p.anim, &p.raiseStart);
  }
}

TEST_F(PlayerTest, ThrowReleasesTheWaterAtTheMarkFrame) {
  Player& p = player();
  Ghost& g = placeGhost(300, 300);
  // Starting values that differ from the expected ones, so the checks below prove that the release
  // set each field.
  Splash.x = Splash.y = Splash.targetX = Splash.targetY = -100;
  Splash.frame = 25;
  ChargeFlash = 0;
  p.command(CmdThrow);
  ASSERT_EQ(p.target, &g);
  ASSERT_EQ(sound.played.size(), 1u);
  // Several effects can play for a ghost, so only the range is checked.
  EXPECT_GE(sound.played[0], 41);
  EXPECT_LE(sound.played[0], 45);

  int updates = 0;
  while (p.anim != &p.throwSpan && updates < 100) {
    Update(p);
    ++updates;
  }
  ASSERT_EQ(p.anim, &p.throwSpan);
  // The charge is spent when the throw span starts, before the water reaches anyone: the ghost is
  // not leaving yet.
  EXPECT_EQ(p.charges, 2);
  EXPECT_EQ(ChargeFlash, 1.0f);
  EXPECT_FALSE(g.leaving);

  // The target is cleared in the update that releases the water, so the loop stops right there.
  // The counter runs on from the raise and caps both loops.
  while (p.target != nullptr && updates < 200) {
    Update(p);
    ++updates;
  }
  // Released in the update after the frame moved onto 9.
  EXPECT_EQ(std::trunc(p.frame), 9);
  EXPECT_TRUE(p.markPulse);
  EXPECT_TRUE(g.leaving);
  EXPECT_EQ(Splash.x, p.x);
  EXPECT_EQ(Splash.y, p.y);
  EXPECT_EQ(Splash.targetX, 300);
  EXPECT_EQ(Splash.targetY, 300);
  EXPECT_EQ(Splash.frame, 0);
  // The throw is still under way after the release; the flag falls when the span ends.
  EXPECT_TRUE(p.throwing);

  const Spans rest = runSpans(100);
  EXPECT_EQ(rest, (Spans{"throw", "hold"}));
  EXPECT_FALSE(p.throwing);
  EXPECT_EQ(p.target, nullptr);
  EXPECT_EQ(p.charges, 2);
}

// The player walks into the target's tomb while raising the water: the tomb
// releases the creature, and the throw is called off before it costs a charge.
TEST_F(PlayerTest, TargetReleasedDuringTheRaiseCostsNoCharge) {
  Player& p = player();
  Ghost& g = placeGhost(300, 300);
  Splash.frame = 25;
  p.command(CmdThrow);
  ASSERT_EQ(p.target, &g);
  Update(p);
  // Sent straight to the ghost, which starts leaving while the player still has it as target. The
  // player has to notice this before the throw span begins.
  g.command(CmdTomb);
  ASSERT_TRUE(g.leaving);
  EXPECT_EQ(runSpans(100), (Spans{"raiseStart", "raise", "hold"}));
  EXPECT_EQ(p.charges, 3);
  EXPECT_FALSE(p.throwing);
  EXPECT_EQ(p.target, nullptr);
  // The splash keeps its old frame, so no water was released.
  EXPECT_EQ(Splash.frame, 25);

  // The held water goes at the next creature.
  Ghost& next = placeGhost(300, 320);
  // The first ghost is nearer but leaving, so the search passes over it.
  p.command(CmdThrow);
  EXPECT_EQ(p.target, &next);
  EXPECT_EQ(runSpans(100), (Spans{"hold", "throw", "hold"}));
  EXPECT_EQ(p.charges, 2);
}

TEST_F(PlayerTest, ThrowAtADogSoundsTheDogCall) {
  Player& p = player();
  Dog& d = level->dogs[level->dogCount++];
  d.x = 300;
  d.y = 300;
  p.command(CmdThrow);
  ASSERT_EQ(p.target, &d);
  ASSERT_EQ(sound.played.size(), 1u);
  // A dog has its own range of calls, 33 to 34, apart from the 41 to 45 for a ghost.
  EXPECT_GE(sound.played[0], 33);
  EXPECT_LE(sound.played[0], 34);
}

TEST_F(PlayerTest, ThrowWithNobodyInFrontRaisesAndHolds) {
  Player& p = player();
  p.command(CmdThrow);
  EXPECT_FALSE(p.throwing);
  EXPECT_TRUE(sound.played.empty());
  EXPECT_EQ(runSpans(100), (Spans{"raiseStart", "raise", "hold"}));
  EXPECT_EQ(p.charges, 3);

  // A later throw starts from hold, without raising again.
  placeGhost(300, 300);
  p.command(CmdThrow);
  EXPECT_TRUE(p.throwing);
  // The water is already up, so the throw span follows hold directly and the player ends in hold
  // again.
  EXPECT_EQ(runSpans(100), (Spans{"hold", "throw", "hold"}));
  EXPECT_EQ(p.charges, 2);
}

TEST_F(PlayerTest, LastChargePutsTheWaterAway) {
  Player& p = player();
  p.charges = 1;
  placeGhost(300, 300);
  p.command(CmdThrow);
  // With no charge left, the throw span leads on to lowering and standing instead of back to hold.
  EXPECT_EQ(runSpans(200), (Spans{"raiseStart", "raise", "hold", "throw", "lower", "lowerEnd", "idle"}));
  EXPECT_EQ(p.charges, 0);
  // A new ghost within reach, so the refusal below comes from the missing charge and not from a
  // missing target.
  placeGhost(300, 300);
  p.command(CmdThrow);
  EXPECT_FALSE(p.throwing);
  EXPECT_EQ(p.anim, &p.idle);
}

TEST_F(PlayerTest, ThrowKeyDuringLoweringLetsTheLoweringGoOn) {
  Player& p = player();
  p.setAnimation(&p.lower);
  p.frame = 2.6f;
  p.animDone = true;
  p.command(CmdThrow);
  EXPECT_EQ(p.anim, &p.lower);
  // The command takes one whole frame off, 2.6 to 1.6, and clears animDone, so the span plays on
  // from there.
  EXPECT_FLOAT_EQ(p.frame, 1.6f);
  EXPECT_FALSE(p.animDone);
}

TEST_F(PlayerTest, Fright) {
  Player& p = player();
  CourageFlash = 0;
  p.command(CmdScare);
  EXPECT_EQ(p.courage, 2);
  EXPECT_EQ(p.frightTime, 5);
  EXPECT_EQ(CourageFlash, 1.0f);
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_GE(sound.played[0], 35);
  EXPECT_LE(sound.played[0], 40);

  // Within five frame units a second fright, and every other command, is ignored.
  for (int i = 0; i < 4; ++i) Update(p);
  // Four updates leave 1 of the 5 units, so these commands still fall inside the fright; the fifth
  // update ends it.
  p.command(CmdScare);
  p.command(CmdRight);
  EXPECT_EQ(p.courage, 2);
  EXPECT_FALSE(p.moving);
  Update(p);
  EXPECT_LE(p.frightTime, 0);
  p.command(CmdScare);
  EXPECT_EQ(p.courage, 1);

  // At courage 0 the fright still freezes, sounds and flashes.
  p.frightTime = 0;
  // Courage stops at 0 and does not go negative.
  p.courage = 0;
  CourageFlash = 0;
  sound.played.clear();
  p.command(CmdScare);
  EXPECT_EQ(p.courage, 0);
  EXPECT_EQ(p.frightTime, 5);
  EXPECT_EQ(CourageFlash, 1.0f);
  EXPECT_EQ(sound.played.size(), 1u);
}

TEST_F(PlayerTest, FrightDuringAThrowIsIgnored) {
  Player& p = player();
  // The ghost is needed: without a target the command would raise the water but not set throwing,
  // which is the flag that keeps the fright out.
  placeGhost(300, 300);
  p.command(CmdThrow);
  ASSERT_TRUE(p.throwing);
  sound.played.clear();
  p.command(CmdScare);
  EXPECT_EQ(p.courage, 3);
  EXPECT_EQ(p.frightTime, 0);
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(PlayerTest, TombTouchWhileStandingCrosses) {
  Player& p = player();
  // A target 30 pixels away shows that the touch stops the walk by pulling the target back to the
  // player.
  p.targetX = 230;
  p.command(CmdTomb);
  EXPECT_TRUE(p.crossing);
  EXPECT_EQ(p.targetX, p.x);
  EXPECT_EQ(p.anim, &p.cross);
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_GE(sound.played[0], 24);
  EXPECT_LE(sound.played[0], 32);
  EXPECT_EQ(runSpans(100), (Spans{"cross", "idle"}));
  EXPECT_FALSE(p.crossing);
}

TEST_F(PlayerTest, TombTouchWhileHoldingLowersStandsThenCrosses) {
  Player& p = player();
  // Starts in hold directly, skipping the raise.
  p.setAnimation(&p.hold);
  p.command(CmdTomb);
  EXPECT_TRUE(p.crossing);
  EXPECT_EQ(p.anim, &p.lower);
  // Commands are ignored from the touch until the cross ends.
  placeGhost(300, 300);
  // The ghost is within reach, so the crossing alone accounts for the refused throw.
  p.command(CmdThrow);
  p.command(CmdRight);
  p.command(CmdScare);
  EXPECT_FALSE(p.throwing);
  EXPECT_FALSE(p.moving);
  EXPECT_EQ(p.courage, 3);
  // The cross begins from standing, so the water is lowered first and idle comes up before it as
  // well as after.
  EXPECT_EQ(runSpans(200), (Spans{"lower", "lowerEnd", "idle", "cross", "idle"}));
  EXPECT_FALSE(p.crossing);
  p.command(CmdRight);
  EXPECT_TRUE(p.moving);
}

TEST_F(PlayerTest, TombTouchDuringTheRaiseEndsInTheCross) {
  Player& p = player();
  p.command(CmdThrow);  // nobody in front: raises without throwing
  ASSERT_EQ(p.anim, &p.raiseStart);
  Update(p);
  p.command(CmdTomb);
  EXPECT_TRUE(p.crossing);
  // The touch is noted at once, but the raise is not broken off. Where raise would lead to hold,
  // the crossing sends it on to lower.
  EXPECT_EQ(p.anim, &p.raiseStart);
  EXPECT_EQ(runSpans(300), (Spans{"raiseStart", "raise", "lower", "lowerEnd", "idle", "cross", "idle"}));
  EXPECT_FALSE(p.crossing);
  EXPECT_EQ(p.charges, 3);
}

TEST_F(PlayerTest, TombTouchIgnoredDuringAThrow) {
  Player& p = player();
  placeGhost(300, 300);
  p.command(CmdThrow);
  // Here the raise belongs to a throw with a target, so the touch is dropped, not kept for later;
  // a raise without a target accepts it.
  p.command(CmdTomb);
  EXPECT_FALSE(p.crossing);
}

}  // namespace
