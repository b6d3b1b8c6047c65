/*
 * Checks what a Level holds before any file is read into it, and that ResetLevel brings a used one
 * back to that state. ExpectEmpty describes the empty state once, for new and reset levels alike.
 * The remaining tests cover the starting values of the creature tables and the random numbers
 * drawn for them, which depend on the play stream being seeded just before the level is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level_test_support.h"
#include "world/random.h"

namespace {

using LevelObjectTest = LevelTest;

void ExpectEmpty(const Level& l) {
  EXPECT_EQ(l.loadedCount, 0u);
  EXPECT_EQ(l.foesLeft, 0);
  EXPECT_EQ(l.dogCount, 0);
  EXPECT_EQ(l.soulCount, 0);
  EXPECT_EQ(l.ghostCount, 0);
  EXPECT_EQ(l.phantomCount, 0);
  EXPECT_EQ(l.horrorCount, 0);
  EXPECT_EQ(l.tombCount, 0);
  // This visits the whole table and not just the first loadedCount entries, so values left over in
  // an unused record are found too.
  for (const Actor* record : l.loaded) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->scale, 1.0f);
    EXPECT_TRUE(record->shadow);
    EXPECT_EQ(record->mirror, 1);
    EXPECT_EQ(record->x, 0);
    EXPECT_EQ(record->pictures[0], NoPicture);
    EXPECT_FALSE(record->removed);
  }
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      const bool frame = cx == 0 || cx == 39 || cy == 0 || cy == 29;
      ASSERT_EQ(l.grid[cx][cy], frame ? 1 : 0) << cx << ", " << cy;
    }
  }
}

TEST_F(LevelObjectTest, ANewLevelIsEmptyWithItsFrameOfWalls) {
  ExpectEmpty(*level);
  EXPECT_EQ(level->grid[40][15], 0);
  EXPECT_EQ(level->grid[40][0], 1);
  EXPECT_EQ(level->grid[39][30], 1);
  EXPECT_EQ(level->grid[40][30], 0);
  EXPECT_EQ(level->grid[0][30], 1);
  EXPECT_EQ(level->grid[40][29], 1);
  EXPECT_TRUE(CellBlocked(*level, 799.9f, 599.9f));
}

TEST_F(LevelObjectTest, TheTablesStartAsNewCreatures) {
  const Player& p = level->playingPlayer();
  // The animation pointer has to point into the same object. A creature copied from another with
  // its pointers unchanged would still play the other one's animation and fail here.
  EXPECT_EQ(p.anim, &p.idle);
  EXPECT_EQ(p.courage, 3);
  for (const Ghost& g : level->ghosts) {
    ASSERT_EQ(g.anim, &g.floatOut);
    EXPECT_EQ(g.sightRadius, 170.0f);
    EXPECT_EQ(g.speed, 1.0f);
  }
  for (const Horror& h : level->horrors) {
    ASSERT_EQ(h.anim, &h.floatOut);
    EXPECT_EQ(h.sightRadius, 1000.0f);
    EXPECT_EQ(h.topSpeed, 1.5f);
  }
  for (const Phantom& ph : level->phantoms) ASSERT_EQ(ph.anim, &ph.hover);
  for (const Soul& s : level->souls) ASSERT_EQ(s.anim, &s.floatOut);
  for (const Dog& d : level->dogs) ASSERT_EQ(d.kindTag, DogTag);
  for (const Tomb& t : level->tombs) {
    ASSERT_EQ(t.anim, &t.tombLoop);
    EXPECT_FALSE(t.opened);
  }
}

// The random draws of a new level go, in order, to the dogs, the souls, the
// ghosts, the phantoms and the horrors, all from the play stream.
TEST_F(LevelObjectTest, NewCreaturesDrawTheirTimesInTableOrder) {
  StartPlayRandom(7);
  std::unique_ptr<Level> fresh(NewLevel());
  // Seeding again with the same number replays the sequence NewLevel just used. One draw more, or
  // two tables swapped, would shift the values that follow.
  StartPlayRandom(7);
  auto next = [](int range) { return static_cast<float>(PlayRandomBelow(range)); };
  for (const Dog& d : fresh->dogs) ASSERT_EQ(d.restTime, next(300));
  for (const Soul& s : fresh->souls) ASSERT_EQ(s.moanTime, next(1000));
  for (const Ghost& g : fresh->ghosts) ASSERT_EQ(g.moanTime, next(1000));
  for (const Phantom& ph : fresh->phantoms) ASSERT_EQ(ph.moanTime, next(1000));
  for (const Horror& h : fresh->horrors) ASSERT_EQ(h.moanTime, next(1000));
}

// A level start draws the same numbers however many sounds and menu ghosts
// drew before it; other levels and other seeds draw others.
TEST_F(LevelObjectTest, ALevelStartDrawsTheSameWhateverTheMenusDrew) {
  auto firstDraws = [](uint32_t level) {
    StartPlayRandom(level);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(PlayRandomBelow(1000));
    return draws;
  };
  const std::vector<int> quiet = firstDraws(5);
  // These draws come from the other generators; if either shared its state with the play stream,
  // the next comparison would fail.
  for (int i = 0; i < 500; ++i) {
    RandomUpTo(8);
    DecorRandomBelow(2000);
  }
  EXPECT_EQ(firstDraws(5), quiet);
  EXPECT_NE(firstDraws(6), quiet);
  // The seed is a global that other tests use as well, so it is put back at the end. The check in
  // between is an EXPECT, which does not leave the test early.
  const uint32_t seed = PlaySeed;
  PlaySeed = seed + 1;
  EXPECT_NE(firstDraws(5), quiet);
  PlaySeed = seed;
}

TEST_F(LevelObjectTest, ResetEmptiesALoadedLevelAndIsRepeatable) {
  read(LevelText({{232, 100, 100}, {488, 300, 300}}));
  // Each of these changes is one that ExpectEmpty looks at: an inner wall, two counters and a
  // field of a loaded record.
  level->grid[10][10] = 1;
  level->foesLeft = 4;
  level->ghostCount = 3;
  level->loaded[0]->x = 55;
  ResetLevel(*level);
  ExpectEmpty(*level);
  ResetLevel(*level);
  ExpectEmpty(*level);
}

}  // namespace
