// The checks a level file gets as the game loads it with LoadLevelFile: the
// rules of the level source that its loaded records still show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_test_support.h"
#include "world/level_checks.h"

namespace {

using LevelChecksTest = LevelTest;

// A player, ghost 1 with its tomb, soul 2 with its route end, and a grave.
std::vector<RecordText> Fit() {
  // Messages count records from 1, so the order matters: the ghost is record 2, the grave is
  // record 6, and the first record added behind them is record 7.
  return {
      {PlayerNumber, 400, 500},  {GhostNumber, 200, 200, 1},       {GhostTombNumber, 600, 300, 0, 1},
      {SoulNumber, 300, 400, 2}, {WaypointNumber, 500, 400, 0, 2}, {FirstGraveNumber, 100, 100},
  };
}

std::vector<RecordText> FitWithoutPlayer() {
  std::vector<RecordText> records = Fit();
  // This drops the player only as long as Fit() lists it first.
  records.erase(records.begin());
  return records;
}

std::vector<RecordText> FitAnd(const std::vector<RecordText>& more) {
  std::vector<RecordText> records = Fit();
  records.insert(records.end(), more.begin(), more.end());
  return records;
}

// Numbered copies take the own ids 100, 101 and so on, clear of the ids 1 and 2 used in Fit(), so
// that a crowd of creatures breaks the table limit and not the rule against shared identifiers.
std::vector<RecordText> Copies(RecordText record, int count, bool numbered) {
  std::vector<RecordText> records;
  for (int i = 0; i < count; ++i) {
    if (numbered) record.ownId = 100 + i;
    records.push_back(record);
  }
  return records;
}

TEST_F(LevelChecksTest, AFitLevelPasses) {
  read(LevelText(Fit()));
  std::string error;
  EXPECT_TRUE(CheckLoadedLevel(*level, "t.it", error)) << error;
}

TEST_F(LevelChecksTest, EachBrokenRuleNamesTheRecord) {
  RecordText scaled{FirstGraveNumber, 100, 120};
  scaled.scale = 3.5f;
  // The last two cases count on from Fit()'s six records. The 65 phantoms are records 7 to 71, and
  // the last is one too many. Fit() already holds a tomb, so the 256th copy is tomb 257, at record
  // 262. Those copies all name ghost 1, which also shows that the table limit is reported ahead of
  // a second tomb.
  const struct {
    const char* name;
    std::vector<RecordText> records;
    std::vector<std::pair<int, int>> openCells;
    const char* error;
  } cases[] = {
      {"no player", FitWithoutPlayer(), {}, "t.it: the level has no player"},
      {"a second player", FitAnd({{PlayerNumber, 100, 500}}), {}, "t.it: record 7: a second player"},
      {"an open edge", Fit(), {{17, 29}}, "t.it: the field's edge must be closed (column 17, row 29)"},
      {"an open side", Fit(), {{39, 3}}, "t.it: the field's edge must be closed (column 39, row 3)"},
      {"a tomb of nobody",
       FitAnd({{HorrorTombNumber, 600, 350, 0, 7}}),
       {},
       "t.it: record 7: the tomb names horror 7, which the level does not hold"},
      {"a tomb of another kind",
       FitAnd({{SoulTombNumber, 600, 350, 0, 1}}),
       {},
       "t.it: record 7: the tomb names soul 1, which the level does not hold"},
      {"a second tomb", FitAnd({{GhostTombNumber, 600, 350, 0, 1}}), {}, "t.it: record 7: a second tomb for 1"},
      {"a route end of a ghost",
       FitAnd({{WaypointNumber, 500, 450, 0, 1}}),
       {},
       "t.it: record 7: the waypoint names soul or dog 1, which the level does not hold"},
      {"a second route end", FitAnd({{WaypointNumber, 500, 450, 0, 2}}), {}, "t.it: record 7: a second waypoint for 2"},
      {"a shared identifier", FitAnd({{DogNumber, 250, 250, 1}}), {}, "t.it: record 7: identifier 1 is taken"},
      {"an identifier of 0",
       FitAnd({{HorrorNumber, 250, 250, 0}}),
       {},
       "t.it: record 7: the horror needs an identifier above 0"},
      {"a scale out of range", FitAnd({scaled}), {}, "t.it: record 7: scale out of 0.2 to 3"},
      {"more phantoms than the table holds",
       FitAnd(Copies({PhantomNumber, 250, 250}, 65, true)),
       {},
       "t.it: record 71: more phantoms than a level holds (64)"},
      {"more tombs than the table holds",
       FitAnd(Copies({GhostTombNumber, 600, 350, 0, 1}, 256, false)),
       {},
       "t.it: record 262: more tombs than a level holds (256)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    read(LevelText(c.records));
    // LevelText writes a closed frame, so a gap has to be cut in the grid itself, and only after
    // read(), which resets it. The first index is the column: {17, 29} opens column 17 in row 29.
    for (const auto& [cx, cy] : c.openCells) level->grid[cx][cy] = 0;
    std::string error;
    EXPECT_FALSE(CheckLoadedLevel(*level, "t.it", error));
    // The whole message is compared, so a level refused for a rule other than the case's own fails
    // here.
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
