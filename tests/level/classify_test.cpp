#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_test_support.h"
#include "world/classify.h"

namespace {

using ClassifyTest = LevelTest;

enum class Kind { Scenery, Player, Dog, Soul, Ghost, Phantom, Horror, Tomb, Waypoint };

TEST_F(ClassifyTest, RecognitionByTheExactFirstPicture) {
  // clang-format off
  struct Case {
    uint32_t number;
    Kind kind;
  } cases[] = {
      {12, Kind::Player},    {320, Kind::Dog},       {176, Kind::Soul},
      {232, Kind::Ghost},    {442, Kind::Phantom},   {276, Kind::Horror},
      {552, Kind::Tomb},     {553, Kind::Tomb},      {554, Kind::Tomb},
      {555, Kind::Tomb},     {551, Kind::Waypoint},
      // Near misses: other pictures of the same strips are scenery.
      {230, Kind::Scenery},  {236, Kind::Scenery},   {233, Kind::Scenery},
      {10, Kind::Scenery},   {11, Kind::Scenery},    {13, Kind::Scenery},
      {174, Kind::Scenery},  {277, Kind::Scenery},   {318, Kind::Scenery},
      {443, Kind::Scenery},  {556, Kind::Scenery},   {550, Kind::Scenery},
      {0, Kind::Scenery},    {3999, Kind::Scenery},  {4000, Kind::Scenery},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Player& before = level->playingPlayer();
    const float playerX = before.x;
    read(LevelText({{c.number, 123, 45}}));
    ClassifyActors(*level);
    const Actor& record = *level->loaded[0];
    EXPECT_EQ(record.removed, c.kind != Kind::Scenery);
    EXPECT_EQ(level->playingPlayer().x, c.kind == Kind::Player ? 123 : playerX);
    EXPECT_EQ(level->dogCount, c.kind == Kind::Dog ? 1 : 0);
    EXPECT_EQ(level->soulCount, c.kind == Kind::Soul ? 1 : 0);
    EXPECT_EQ(level->ghostCount, c.kind == Kind::Ghost ? 1 : 0);
    EXPECT_EQ(level->phantomCount, c.kind == Kind::Phantom ? 1 : 0);
    EXPECT_EQ(level->horrorCount, c.kind == Kind::Horror ? 1 : 0);
    EXPECT_EQ(level->tombCount, c.kind == Kind::Tomb ? 1 : 0);
    const bool foe = c.kind == Kind::Soul || c.kind == Kind::Ghost || c.kind == Kind::Phantom ||
                     c.kind == Kind::Horror || c.kind == Kind::Tomb;
    EXPECT_EQ(level->foesLeft, foe ? 1 : 0);
  }
}

TEST_F(ClassifyTest, HandedOverRecordsArePlacedAndMarked) {
  read(LevelText({{232, 150, 160, 4}, {488, 10, 10}, {176, 300, 310}, {552, 500, 510}}));
  ClassifyActors(*level);
  const Ghost& g = level->ghosts[0];
  EXPECT_EQ(g.x, 150);
  EXPECT_EQ(g.targetY, 160);
  EXPECT_EQ(g.ownId, 4);
  EXPECT_EQ(g.pictures[0], GhostNumber);
  EXPECT_EQ(level->souls[0].pointBX, 300);
  EXPECT_FALSE(level->souls[0].shadow);
  EXPECT_EQ(level->tombs[0].x, 500);
  EXPECT_TRUE(level->loaded[0]->removed);
  EXPECT_FALSE(level->loaded[1]->removed);
  EXPECT_TRUE(level->loaded[2]->removed);
  EXPECT_TRUE(level->loaded[3]->removed);
}

TEST_F(ClassifyTest, FoesAreSoulsGhostsPhantomsHorrorsAndTombs) {
  std::vector<RecordText> records;
  for (int i = 0; i < 3; ++i) records.push_back({232, 100.0f + i, 100});
  for (int i = 0; i < 2; ++i) records.push_back({176, 200.0f + i, 100});
  for (int i = 0; i < 4; ++i) records.push_back({552u + i, 300.0f + i, 100});
  records.push_back({320, 400, 100});
  records.push_back({12, 400, 300});
  records.push_back({551, 420, 100});
  records.push_back({488, 420, 100});
  read(LevelText(records));
  ClassifyActors(*level);
  EXPECT_EQ(level->foesLeft, 9);
  EXPECT_EQ(level->dogCount, 1);
  EXPECT_EQ(level->tombCount, 4);

  // A second run hands nothing over again; only the foe count starts afresh.
  ClassifyActors(*level);
  EXPECT_EQ(level->foesLeft, 0);
  EXPECT_EQ(level->ghostCount, 3);
  EXPECT_EQ(level->tombCount, 4);
}

TEST_F(ClassifyTest, TheLastPlayerRecordWinsAndNoneKeepsTheNewPlayer) {
  read(LevelText({{12, 100, 100}, {12, 200, 220}}));
  ClassifyActors(*level);
  EXPECT_EQ(level->playingPlayer().x, 200);
  EXPECT_EQ(level->playingPlayer().y, 220);
  EXPECT_EQ(level->players[0].x, 0);
  EXPECT_TRUE(level->loaded[0]->removed);

  level.reset(NewLevel());
  CurrentLevel = level.get();
  read(LevelText({{488, 100, 100}}));
  ClassifyActors(*level);
  EXPECT_EQ(level->playingPlayer().x, 0);
  EXPECT_EQ(level->playingPlayer().anim, &level->playingPlayer().idle);
}

TEST_F(ClassifyTest, TombsLinkToTheLastMatchingCreature) {
  // Searched in the order ghosts, horrors, phantoms, souls; the tombs come
  // before their creatures in the file, which the two passes allow.
  read(LevelText({
      {552, 10, 10, 0, 12},  // ghost 12 and soul 12: the soul wins
      {553, 20, 10, 0, 0},   // link 0 is not excluded
      {554, 30, 10, 0, 99},  // no creature 99
      {555, 40, 10, 0, 5},   // two phantoms with own id 5: the later one
      {232, 100, 100, 12},
      {176, 200, 100, 12},
      {276, 300, 100, 0},
      {442, 400, 100, 5},
      {442, 410, 100, 5},
      {232, 500, 100, 0},
  }));
  ClassifyActors(*level);
  EXPECT_EQ(level->tombs[0].linked, &level->souls[0]);
  EXPECT_EQ(level->tombs[1].linked, &level->horrors[0]);  // horrors come after ghosts
  EXPECT_EQ(level->tombs[2].linked, nullptr);
  EXPECT_EQ(level->tombs[3].linked, &level->phantoms[1]);
  EXPECT_EQ(level->foesLeft, 10);
}

TEST_F(ClassifyTest, WaypointsGiveSoulsAndDogsTheirFarEnd) {
  read(LevelText({
      {551, 111, 222, 0, 3},  // before the creatures in the file
      {176, 100, 100, 3},
      {176, 150, 100, 3},
      {320, 200, 100, 3},
      {176, 300, 100, 4},
      {232, 350, 100, 3},
      {551, 333, 444, 0, 3},  // a later waypoint for the same creatures
      {551, 555, 66, 0},      // link 0 reaches creatures with own id 0
      {320, 400, 100, 0},
  }));
  ClassifyActors(*level);
  EXPECT_EQ(level->souls[0].pointAX, 333);
  EXPECT_EQ(level->souls[0].pointAY, 444);
  EXPECT_EQ(level->souls[1].pointAX, 333);
  EXPECT_EQ(level->dogs[0].pointAX, 333);
  EXPECT_EQ(level->dogs[0].pointAY, 444);
  EXPECT_EQ(level->souls[2].pointAX, 300);  // no waypoint of its own
  EXPECT_EQ(level->dogs[1].pointAX, 555);
  EXPECT_EQ(level->dogs[1].pointAY, 66);
  // The other end stays the creature's placement; waypoints are not foes.
  EXPECT_EQ(level->souls[0].pointBX, 100);
  EXPECT_EQ(level->foesLeft, 4);
  EXPECT_TRUE(level->loaded[0]->removed);
  EXPECT_TRUE(level->loaded[6]->removed);
}

TEST_F(ClassifyTest, RecordsBeyondATablesCapacityAreDropped) {
  std::vector<RecordText> records;
  for (int i = 0; i < CreatureCapacity + 1; ++i) records.push_back({232, float(i), 10, i + 1});
  for (int i = 0; i < CreatureCapacity + 2; ++i) records.push_back({320, float(i), 20});
  for (int i = 0; i < TombCapacity + 3; ++i) records.push_back({552, float(i), 30, 0, 65});
  read(LevelText(records));
  ClassifyActors(*level);
  EXPECT_EQ(level->ghostCount, CreatureCapacity);
  EXPECT_EQ(level->dogCount, CreatureCapacity);
  EXPECT_EQ(level->tombCount, TombCapacity);
  EXPECT_EQ(level->foesLeft, CreatureCapacity + TombCapacity);
  EXPECT_EQ(level->ghosts[63].x, 63);
  EXPECT_EQ(level->tombs[255].x, 255);
  // The dropped ghost (own id 65) does not exist: the tombs find nobody.
  EXPECT_EQ(level->tombs[0].linked, nullptr);
  // Dropped records are neither drawn nor used as scenery.
  for (uint32_t i = 0; i < level->loadedCount; ++i) ASSERT_TRUE(level->loaded[i]->removed) << i;
}

TEST_F(ClassifyTest, AnEmptyLevelHasNothingToSort) {
  ClassifyActors(*level);
  EXPECT_EQ(level->foesLeft, 0);
  CurrentLevel = nullptr;
  ClassifyActors(*level);
}

}  // namespace
