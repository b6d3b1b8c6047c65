#include "foes_fixture.h"
#include "world/classify.h"
#include "world/dog.h"
#include "world/ghost.h"
#include "world/level_update.h"
#include "world/picture_numbers.h"
#include "world/soul.h"
#include "world/tomb.h"

namespace {

// A small level put together record by record, sorted as a loaded level is,
// and run through the play frame's own level update.
class FoesLevelTest : public FoesTest {
 protected:
  void Add(PictureNumber first, float px, float py, int ownId = 0, int linkId = 0) {
    Actor& record = *CurrentLevel->loaded[CurrentLevel->loadedCount++];
    record.pictures[0] = first;
    record.x = px;
    record.y = py;
    record.layer = 2;
    record.ownId = ownId;
    record.linkId = linkId;
  }

  void RunFrame() { UpdateLevel(*level, step); }
};

TEST_F(FoesLevelTest, EveryFoeCountsOffOnceAndDogsNever) {
  Add(PlayerNumber, 100, 500);
  Add(GhostNumber, 600, 100, 7);
  Add(GhostTombNumber, 300, 500, 0, 7);
  Add(SoulNumber, 400, 300, 3);
  Add(WaypointNumber, 200, 300, 0, 3);
  Add(DogNumber, 700, 500);
  ClassifyActors(*CurrentLevel);
  Level& level = *CurrentLevel;
  ASSERT_EQ(level.ghostCount, 1);
  ASSERT_EQ(level.soulCount, 1);
  ASSERT_EQ(level.dogCount, 1);
  ASSERT_EQ(level.tombCount, 1);
  ASSERT_EQ(level.foesLeft, 3);
  Ghost& ghost = level.ghosts[0];
  Soul& soul = level.souls[0];
  Dog& dog = level.dogs[0];
  Tomb& tomb = level.tombs[0];
  EXPECT_EQ(tomb.linked, &ghost);
  EXPECT_EQ(soul.pointAX, 200.0f);
  EXPECT_EQ(soul.pointBX, 400.0f);

  // A while on its own: the soul floats to its waypoint, nobody is near.
  bool reachedWaypoint = false;
  for (int i = 0; i < 150; ++i) {
    RunFrame();
    reachedWaypoint = reachedWaypoint || (soul.x == 200.0f && soul.y == 300.0f);
  }
  EXPECT_TRUE(reachedWaypoint);
  EXPECT_EQ(level.foesLeft, 3);
  EXPECT_EQ(player().courage, 3);

  // Opening the tomb releases the ghost: both go, one count each.
  PutPlayer(300, 520);
  int frames = 0;
  while (!tomb.removed) {
    RunFrame();
    ASSERT_LT(++frames, 100);
    PutPlayer(300, 560);  // out of the soul's and the dog's way
  }
  EXPECT_TRUE(ghost.removed);
  EXPECT_EQ(level.foesLeft, 1);

  // Water: the soul vanishes and counts off; the dog runs off and does not.
  soul.command(CmdThrow);
  dog.command(CmdThrow);
  for (int i = 0; i < 120; ++i) RunFrame();
  EXPECT_TRUE(soul.removed);
  EXPECT_TRUE(dog.removed);
  EXPECT_EQ(level.foesLeft, 0);
  for (int i = 0; i < 10; ++i) RunFrame();
  EXPECT_EQ(level.foesLeft, 0);
}

}  // namespace
