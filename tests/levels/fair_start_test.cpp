// Holds every level's start to rules a player can live with: she does not
// start inside any creature's catch square or chase trigger, nor inside a
// tomb's touch square, and standing still after the fade nothing reaches her
// for the first seconds of play, as the creatures' own update moves them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/frame_clock.h"
#include "tests/levels/shipped_levels.h"
#include "world/creature_steps.h"
#include "world/level.h"
#include "world/level_update.h"
#include "world/tomb.h"

namespace {

// Standing still, nothing catches her, bites her or opens a tomb under her
// for this long: time to see where she is and what is near.
constexpr int QuietFrames = 150;  // 5 s of 33 ms frames

// A square of half-size h, or a circle of radius h, round a point.
struct Zone {
  float x;
  float y;
  float h;
  bool circle;
};

bool Inside(const Zone& z, float px, float py) {
  return z.circle ? Distance(z.x, z.y, px, py) < z.h : InsideSquare(px, py, z.x, z.y, z.h);
}

// Whether a zone carried from a to b along a straight walk ever holds the point.
bool SweepReaches(float ax, float ay, float bx, float by, float h, bool circle, float px, float py) {
  const int steps = 1 + static_cast<int>(std::max(std::fabs(bx - ax), std::fabs(by - ay)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    if (Inside({ax + (bx - ax) * t, ay + (by - ay) * t, h, circle}, px, py)) return true;
  }
  return false;
}

struct Reach {
  std::string what;
  bool reaches;
};

class FairStart : public CheckedLevelTest {
 protected:
  static std::string At(const char* kind, const Actor& c) {
    return std::string(kind) + " " + std::to_string(c.ownId) + " at " + std::to_string(int(c.x)) + ", " +
           std::to_string(int(c.y));
  }

  // Every creature's catch square and chase trigger, against her start. A
  // soul or dog carries both along its route; a horror hunts her across the
  // whole field by nature, so only its catch square counts.
  std::vector<Reach> Reaches() const {
    const float px = level->playingPlayer().x;
    const float py = level->playingPlayer().y;
    std::vector<Reach> all;
    for (int i = 0; i < level->ghostCount; ++i) {
      const Ghost& g = level->ghosts[i];
      all.push_back({At("ghost", g) + ": catch square", Inside({g.x, g.y, g.catchRange, false}, px, py)});
      all.push_back({At("ghost", g) + ": sight", Inside({g.x, g.y, g.sightRadius, true}, px, py)});
    }
    for (int i = 0; i < level->horrorCount; ++i) {
      const Horror& h = level->horrors[i];
      all.push_back({At("horror", h) + ": catch square", Inside({h.x, h.y, h.catchRange, false}, px, py)});
    }
    for (int i = 0; i < level->phantomCount; ++i) {
      const Phantom& p = level->phantoms[i];
      all.push_back({At("phantom", p) + ": catch square", Inside({p.x, p.y, p.catchRange, false}, px, py)});
      all.push_back({At("phantom", p) + ": guarded square", Inside({p.guardX, p.guardY, p.guardRange, false}, px, py)});
    }
    for (int i = 0; i < level->soulCount; ++i) {
      const Soul& s = level->souls[i];
      all.push_back({At("soul", s) + ": catch square on its route",
                     SweepReaches(s.pointBX, s.pointBY, s.pointAX, s.pointAY, s.catchRange, false, px, py)});
      all.push_back({At("soul", s) + ": sight on its route",
                     SweepReaches(s.pointBX, s.pointBY, s.pointAX, s.pointAY, s.sightRange, false, px, py)});
    }
    for (int i = 0; i < level->dogCount; ++i) {
      const Dog& d = level->dogs[i];
      all.push_back({At("dog", d) + ": bite square on its route",
                     SweepReaches(d.pointBX, d.pointBY, d.pointAX, d.pointAY, d.catchRange, false, px, py)});
      all.push_back({At("dog", d) + ": notice on its route",
                     SweepReaches(d.pointBX, d.pointBY, d.pointAX, d.pointAY, d.noticeRadius, true, px, py)});
    }
    return all;
  }
};

TEST_P(FairStart, NoCatchSquareOrChaseTriggerReachesTheStart) {
  for (const Reach& r : Reaches()) EXPECT_FALSE(r.reaches) << r.what;
}

TEST_P(FairStart, NoTombTouchesTheStart) {
  const Player& p = level->playingPlayer();
  for (int i = 0; i < level->tombCount; ++i) {
    const Tomb& t = level->tombs[i];
    EXPECT_FALSE(InsideSquare(p.x, p.y, t.x, t.y, TombTouchRange))
        << "tomb of " << t.linkId << " at " << t.x << ", " << t.y;
  }
}

TEST_P(FairStart, StandingStillNothingReachesHerForTheFirstSeconds) {
  const Player& p = level->playingPlayer();
  const int courage = p.courage;
  const int foes = level->foesLeft;
  int frame = 0;
  while (frame < QuietFrames && p.frightTime == 0 && p.courage == courage && level->foesLeft == foes && !p.crossing) {
    UpdateLevel(*level, FrameStep{});
    ++frame;
  }
  EXPECT_EQ(frame, QuietFrames) << "caught or made to cross " << frame * 33 << " ms after the start";
}

INSTANTIATE_TEST_SUITE_P(Shipped, FairStart, testing::Range(0, CheckedLevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return CheckedLevelName(info.param); });

}  // namespace
