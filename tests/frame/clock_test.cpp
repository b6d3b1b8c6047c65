/*
 * Checks how a tick from the fake platform becomes FrameScale, counted in units of 33 ms and held
 * between 0.03 and 2, and AnimStep, which is 0.4 of that scale.
 */
#include <gtest/gtest.h>

#include "game/frame.h"
#include "testkit/fake_platform.h"

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFrameState(); }
  ScopedFakePlatform platform;
};

TEST_F(ClockTest, FirstFrameCountsTenMilliseconds) {
  platform->now = 5000;
  AdvanceClock();
  EXPECT_FLOAT_EQ(FrameScale, 10.0f / 33.0f);
  EXPECT_FLOAT_EQ(AnimStep, 0.4f * 10.0f / 33.0f);
  EXPECT_EQ(LastTick, 5000u);
}

TEST_F(ClockTest, ElapsedTimeIsClampedAndSurvivesTheWrap) {
  struct Case {
    uint32_t from, to;
    float scale;
  } cases[] = {
      {1000, 1000, 0.03f},         // clock at rest
      {1000, 1001, 1.0f / 33.0f},  // the shortest measurable frame
      {1000, 1033, 1.0f},
      {1000, 1066, 2.0f},
      {1000, 6000, 2.0f},                // a long pause counts two units
      {0xFFFFFFF0u, 0x00000011u, 1.0f},  // 33 ms across the wrap
  };
  for (const Case& c : cases) {
    // The first call after a reset has no earlier tick to measure from and leaves c.from in
    // LastTick; the second measures c.to minus c.from. Unsigned subtraction makes the wrap 16 + 17
    // = 33 ms.
    ResetFrameState();
    platform->now = c.from;
    AdvanceClock();
    platform->now = c.to;
    AdvanceClock();
    EXPECT_FLOAT_EQ(FrameScale, c.scale) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(AnimStep, 0.4f * c.scale);
    EXPECT_EQ(LastTick, c.to);
  }
}

}  // namespace
