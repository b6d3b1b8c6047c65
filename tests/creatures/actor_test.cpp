/*
 * Checks the movement, facing, animation and placement copying that creatures share, along with
 * the random helper and the lookups for the nearest creature and for blocked map cells. Most tests
 * build a bare Actor, set its fields and call it with the fixture's step, one call for one update;
 * the lookup tests fill the fixture's level instead. Steering moves the position towards the
 * target and re-evaluates the facing once the actor has left its last turning point. Animation
 * moves a frame along a span and raises flags at the span's mark and at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/creature_fixture.h"
#include "world/actor.h"
#include "world/random.h"

namespace {

using ActorTest = CreatureTest;

struct Point {
  float x;
  float y;
};

// One run of steer from a given start. The length of path is also the number of calls made.
struct SteerCase {
  const char* name;
  float speed;
  Point from;
  Point target;
  std::vector<Point> path;  // position after each steer
};

TEST_F(ActorTest, SteerMovesSharesTheStepAndLands) {
  // A step is shared in proportion to the distance left on each axis. With speed 4 and 3 and 4 to
  // go, x gets 4 * 3 / 7 = 1.71 and y gets 4 * 4 / 7 = 2.29; the second call then lands. In the
  // last case no distance is left to share, and the position must stay exact and not turn into 0 /
  // 0.
  const SteerCase cases[] = {
      {"straight run then landing", 3, {100, 100}, {110, 100}, {{103, 100}, {106, 100}, {109, 100}, {110, 100}}},
      {"within a step on both axes lands at once", 5, {100, 100}, {103, 104}, {{103, 104}}},
      {"step shared by remaining distance",
       4,
       {100, 100},
       {103, 104},
       {{100 + 4 * 3 / 7.0f, 100 + 4 * 4 / 7.0f}, {103, 104}}},
      {"moving up and left shrinks both", 2, {50, 50}, {40, 40}, {{49, 49}, {48, 48}}},
      {"standing on the target does not move", 0, {30, 30}, {30, 30}, {{30, 30}, {30, 30}}},
  };
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh actor for each case, so the facing and turning point of one path do not carry over
    // into the next.
    Actor a;
    a.speed = c.speed;
    a.x = c.from.x;
    a.y = c.from.y;
    a.targetX = c.target.x;
    a.targetY = c.target.y;
    for (const Point& p : c.path) {
      a.steer(step);
      EXPECT_FLOAT_EQ(a.x, p.x);
      EXPECT_FLOAT_EQ(a.y, p.y);
    }
  }
}

TEST_F(ActorTest, SteerLandsExactlyOnTheTarget) {
  Actor a;
  a.speed = 3.3f;
  a.x = 17.1f;
  a.y = 93.7f;
  a.targetX = 251.37f;
  a.targetY = 33.3f;
  // The two axes have 234.27 + 60.4 = 294.67 to cover together, about 90 calls at 3.3 each. The
  // remaining calls check that the actor then stays put.
  for (int i = 0; i < 200; ++i) a.steer(step);
  // Compared without tolerance: the landing step has to take over the target's coordinates, since
  // adding up rounded shares would end slightly off.
  EXPECT_EQ(a.x, a.targetX);
  EXPECT_EQ(a.y, a.targetY);
}

TEST_F(ActorTest, SteerScalesTheStepByTheFrameScale) {
  step.frameScale = 2.0f;
  Actor a;
  a.speed = 3;
  a.targetX = 100;
  // The step is 3 * 2 = 6, and all of it goes to x because y has no distance left.
  a.steer(step);
  EXPECT_FLOAT_EQ(a.x, 6);
}

TEST_F(ActorTest, FacingFollowsTheFartherAxisAfterThreeSteps) {
  Actor a;
  a.speed = 1;
  a.facing = FacingUp;
  a.targetX = -100;  // left, and a little down
  a.targetY = 30;
  a.steer(step);
  // One step from the turning point at (0, 0): not yet re-evaluated.
  EXPECT_EQ(a.facing, FacingUp);
  // A step of 1 is shared as 100 / 130 = 0.77 to the left and 0.23 down, so the leftward distance
  // grows faster and decides the facing.
  for (int i = 0; i < 3; ++i) a.steer(step);
  EXPECT_EQ(a.facing, FacingLeft);
  // The direction on each axis is kept separately, even though only the farther axis becomes the
  // facing.
  EXPECT_EQ(a.facingH, FacingLeft);
  EXPECT_EQ(a.facingV, FacingDown);
  // The turning point equals the present position, so the fourth step is the one that re-evaluated
  // the facing and moved the point along.
  EXPECT_FLOAT_EQ(a.turnX, a.x);
}

TEST_F(ActorTest, JitteringAroundAPointKeepsTheFacing) {
  Actor a;
  a.speed = 1;
  // The turning point is set together with the position. Left at 0, it would be far behind the
  // actor, and the first step would already re-evaluate the facing.
  a.x = a.turnX = 200;
  a.y = a.turnY = 200;
  a.facing = FacingDown;
  for (int i = 0; i < 20; ++i) {
    a.targetX = (i % 2 == 0) ? 201 : 199;
    a.targetY = 200;
    // The position goes 201, 200, 201 and so on, at most one step from the turning point, which is
    // too little to turn.
    a.steer(step);
    EXPECT_EQ(a.facing, FacingDown);
  }
}

TEST_F(ActorTest, EqualDistancesKeepTheFacing) {
  Actor a;
  a.speed = 1;
  a.facing = FacingUp;
  a.targetX = 100;
  a.targetY = 100;
  // Ten steps of 1 lead to about (5, 5), well past the distance for a re-evaluation. Both axis
  // directions are updated, but with no farther axis the facing stays up.
  for (int i = 0; i < 10; ++i) a.steer(step);
  EXPECT_EQ(a.facing, FacingUp);
  EXPECT_EQ(a.facingH, FacingRight);
  EXPECT_EQ(a.facingV, FacingDown);
}

// Updates until advanceFrame reports arrival; -1 when it never does.
int UpdatesToArrival(const AnimSpan& span, float& frame, int limit) {
  // Counting starts at 1, so the result includes the call that reports the arrival.
  for (int n = 1; n <= limit; ++n) {
    if (Actor::advanceFrame(span, frame, 0.4f)) return n;
  }
  return -1;
}

// A frame has arrived when its whole part lies beyond the last picture. From 20 down to 18, five
// steps give 18.0, which still shows 18; the sixth gives 17.6, which truncates to 17. The frame is
// then put back on the last picture exactly.
TEST_F(ActorTest, AdvanceFrameArrivesOneWholeFrameAfterTheLastPicture) {
  struct Case {
    AnimSpan span;
    int updates;
    float frameAtEnd;
  } cases[] = {
      {{0, 3, NoMark}, 10, 3},    // past 4.0 after ten steps of 0.4
      {{18, 19, NoMark}, 6, 19},  // five steps of 0.4 end just short of 20
      {{20, 18, NoMark}, 6, 18},
      {{3, 0, NoMark}, 10, 0},  // trunc(-0.4) is 0: down to below -1
  };
  for (const Case& c : cases) {
    // Names the case by its ends: 18 to 19 shows as 1819.
    SCOPED_TRACE(c.span.first * 100 + c.span.last);
    float frame = static_cast<float>(c.span.first);
    const int updates = UpdatesToArrival(c.span, frame, 100);
    EXPECT_EQ(updates, c.updates);
    EXPECT_EQ(frame, c.frameAtEnd);
  }
}

TEST_F(ActorTest, SingleFrameSpanNeverArrives) {
  const AnimSpan hold{4, 4, NoMark};
  float frame = 4;
  // With equal ends there is no direction to move in, so the frame stays put and no arrival is
  // reported.
  EXPECT_EQ(UpdatesToArrival(hold, frame, 1000), -1);
  EXPECT_EQ(frame, 4);
}

TEST_F(ActorTest, AnimationFlagsThroughStepAnimation) {
  Actor a;
  AnimSpan span{0, 3, 0};  // the mark is the first frame
  a.setAnimation(&span);
  // The mark is tested before the frame moves, so a mark on the first picture pulses in the very
  // first call. The pulse lasts one call, while markReached stays set until a restart.
  a.stepAnimation(step);
  EXPECT_TRUE(a.markPulse);
  EXPECT_TRUE(a.markReached);
  a.stepAnimation(step);
  EXPECT_FALSE(a.markPulse);
  EXPECT_TRUE(a.markReached);
  int updates = 2;
  while (!a.animDone && updates < 100) {
    a.stepAnimation(step);
    ++updates;
  }
  EXPECT_TRUE(a.animDone);
  EXPECT_EQ(a.frame, 3);
  // Done stays done; the frame is left alone.
  a.stepAnimation(step);
  EXPECT_TRUE(a.animDone);
  EXPECT_EQ(a.frame, 3);
  a.restartAnimation();
  EXPECT_FALSE(a.animDone);
  EXPECT_FALSE(a.markReached);
  EXPECT_EQ(a.frame, 0);
}

TEST_F(ActorTest, MarkPulseComesTheUpdateAfterTheFrameReachesTheMark) {
  Actor a;
  AnimSpan span{4, 15, 9};
  a.setAnimation(&span);
  int pulses = 0;
  bool framePassedNine = false;
  for (int n = 0; n < 40; ++n) {
    // Read before the call, because stepAnimation both tests the mark and moves the frame.
    const bool onMark = std::trunc(a.frame) == 9;
    a.stepAnimation(step);
    if (a.markPulse) {
      ++pulses;
      // The frame was already on the mark before this update moved it.
      EXPECT_TRUE(onMark);
      EXPECT_FALSE(framePassedNine);
    }
    // Updated after the check, so a pulse is still accepted in the same update that carries the
    // frame past 9.
    if (std::trunc(a.frame) > 9) framePassedNine = true;
  }
  EXPECT_EQ(pulses, 1);
}

TEST_F(ActorTest, NoAnimationMeansNoBookkeeping) {
  Actor a;
  a.frame = 7;
  a.stepAnimation(step);
  // Without a span there is no first picture to go back to, so a restart leaves the frame alone
  // too.
  a.restartAnimation();
  EXPECT_EQ(a.frame, 7);
  EXPECT_FALSE(a.animDone);
}

TEST_F(ActorTest, RandomUpToFavoursZero) {
  EXPECT_EQ(RandomUpTo(0), 0);
  struct Case {
    int n;
  } cases[] = {{0}, {1}, {4}, {8}};
  constexpr int Draws = 60000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<int> counts(c.n + 1, 0);
    for (int i = 0; i < Draws; ++i) {
      const int r = RandomUpTo(c.n);
      ASSERT_GE(r, 0);
      // Stops the test before a value out of range could index counts.
      ASSERT_LE(r, c.n);
      ++counts[r];
    }
    // Zero takes two shares and each other value one. For n = 4 that makes six shares: 0 comes up
    // in 2 / 6 of the draws, 1 to 4 in 1 / 6 each. With 60000 draws the standard error is about
    // 0.002, so 0.01 leaves ample room.
    const double share = 1.0 / (c.n + 2);
    EXPECT_NEAR(counts[0] / double(Draws), 2 * share, 0.01);
    for (int v = 1; v <= c.n; ++v) EXPECT_NEAR(counts[v] / double(Draws), share, 0.01);
  }
}

TEST_F(ActorTest, CopyPlacementTakesThePlacementOnly) {
  Actor source;
  for (int i = 0; i < 5; ++i) source.pictures[i] = PictureNumber(100 + i);
  source.x = 12;
  source.y = 34;
  source.layer = 2;
  source.mirror = -1;
  source.facing = FacingDown;
  source.yOffset = -5;
  source.scale = 0.8f;
  source.shadow = false;
  source.ownId = 7;
  source.linkId = 9;
  // Speed, kindTag and removed differ from the receiver's values, so copying them by mistake would
  // show below.
  source.speed = 99;
  source.kindTag = 5;
  source.removed = true;

  Actor receiver;
  AnimSpan span{1, 2, NoMark};
  receiver.setAnimation(&span);
  receiver.speed = 3;
  receiver.copyPlacement(source);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(receiver.pictures[i], PictureNumber(100 + i));
  EXPECT_EQ(receiver.x, 12);
  EXPECT_EQ(receiver.y, 34);
  // The source's own target was not set, so 12 and 34 show that the receiver's target comes from
  // the copied position. It therefore stands still after the copy.
  EXPECT_EQ(receiver.targetX, 12);
  EXPECT_EQ(receiver.targetY, 34);
  EXPECT_EQ(receiver.layer, 2);
  EXPECT_EQ(receiver.mirror, -1);
  EXPECT_EQ(receiver.facing, FacingDown);
  EXPECT_EQ(receiver.yOffset, -5);
  EXPECT_FLOAT_EQ(receiver.scale, 0.8f);
  EXPECT_FLOAT_EQ(receiver.fullScale, 0.8f);
  EXPECT_FALSE(receiver.shadow);
  EXPECT_EQ(receiver.ownId, 7);
  EXPECT_EQ(receiver.linkId, 9);
  EXPECT_EQ(receiver.speed, 3);
  EXPECT_EQ(receiver.kindTag, 0);
  EXPECT_FALSE(receiver.removed);
  EXPECT_EQ(receiver.anim, &span);
}

TEST_F(ActorTest, NearestCreatureSearchOrderTiesAndRadius) {
  Level& l = *level;
  l.dogCount = 1;
  l.dogs[0].x = 110;
  l.dogs[0].y = 100;
  l.ghostCount = 2;
  l.ghosts[0].x = 90;  // as near as the dog: the dog's table comes first
  l.ghosts[0].y = 100;
  l.ghosts[1].x = 100;
  l.ghosts[1].y = 105;
  l.horrorCount = 1;
  l.horrors[0].x = 100;
  l.horrors[0].y = 105;  // ties with ghost 1, found later

  // Ghost 1 and the horror are both 5 away, the dog and ghost 0 both 10. A tie goes to the one
  // searched first: dogs, then ghosts, then horrors. Marking the winner as leaving takes it out of
  // the search and uncovers the next.
  EXPECT_EQ(FindNearestCreature(l, 100, 100, 200), &l.ghosts[1]);
  l.ghosts[1].leaving = true;
  EXPECT_EQ(FindNearestCreature(l, 100, 100, 200), &l.horrors[0]);
  l.horrors[0].leaving = true;
  EXPECT_EQ(FindNearestCreature(l, 100, 100, 200), &l.dogs[0]);
  // Strictly closer than the radius.
  EXPECT_EQ(FindNearestCreature(l, 100, 100, 10), nullptr);
  EXPECT_EQ(FindNearestCreature(l, 100, 100, 10.001f), &l.dogs[0]);
  // Only the used part of a table is searched, and tombs never.
  l.dogCount = 0;
  // The entries stay in their tables; the lowered counts alone hide them. The horror is still
  // counted but is leaving.
  l.ghostCount = 0;
  l.tombCount = 1;
  l.tombs[0].x = 100;
  l.tombs[0].y = 100;
  EXPECT_EQ(FindNearestCreature(l, 100, 100, 200), nullptr);
}

TEST_F(ActorTest, MapCellTest) {
  struct Case {
    float x;
    float y;
    bool blocked;
  } cases[] = {
      {100, 100, false},  {19.9f, 100, true},      // column 0
      {20, 100, false},   {799.9f, 599.9f, true},  // cell (39, 29)
      {810, 100, false},                           // column 40 lies outside the field but is free
      {-5, 100, true},                             // trunc(-5) / 20 is column 0, a wall
      {-25, 100, true},                            // column -1: outside the grid
      {100, 640, true},                            // row 32: outside the grid
      {1e30f, 100, true}, {NAN, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // The cell is the truncated coordinate divided by 20 in whole numbers, so 799.9 gives 39.
    // Values such as 1e30 or NaN do not fit an int and have to be caught before the conversion;
    // they count as blocked.
    EXPECT_EQ(CellBlocked(*level, c.x, c.y), c.blocked);
  }
  EXPECT_TRUE(CellIsWall(*level, 41, 0));
  EXPECT_TRUE(CellIsWall(*level, 0, 31));
  // Column 40 and row 30 lie just past the 40 by 30 cells of the 800x600 field and are free.
  EXPECT_FALSE(CellIsWall(*level, 40, 30));
}

}  // namespace
