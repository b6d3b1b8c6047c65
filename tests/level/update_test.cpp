/*
 * Checks one UpdateLevel call on the fixture's level: which loaded records get updated, and how
 * far the global water animation moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level_test_support.h"
#include "world/level_update.h"
#include "world/splash.h"

namespace {

using LevelUpdateTest = LevelTest;

// A loaded record that notes each update in a shared log.
struct LoggedRecord : Actor {
  LoggedRecord(std::vector<int>& log, int id) : log(log), id(id) {}
  void update(Level&, const FrameStep&) override { log.push_back(id); }
  std::vector<int>& log;
  int id;
};

// Deletes the slot's old record first, so slot n must hold null or an object made with new.
void Replace(Level& level, uint32_t n, Actor* record) {
  delete level.loaded[n];
  level.loaded[n] = record;
}

TEST_F(LevelUpdateTest, UpdatesTheLoadedRecordsInUseThatAreStillInPlay) {
  std::vector<int> log;
  for (int id = 0; id < 4; ++id) Replace(*level, id, new LoggedRecord(log, id));
  level->loaded[1]->removed = true;
  // Record 3 keeps its slot but falls past the count; with 1 removed, only 0 and 2 log.
  level->loadedCount = 3;
  UpdateLevel(*level, FrameStep{});
  EXPECT_EQ(log, (std::vector<int>{0, 2}));
}

TEST_F(LevelUpdateTest, AdvancesTheWaterAnimationByTwoSteps) {
  Splash.frame = 1;
  UpdateLevel(*level, FrameStep{});
  EXPECT_FLOAT_EQ(Splash.frame, 1 + 2 * FrameStep{}.animStep);
}

}  // namespace
