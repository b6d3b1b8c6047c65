// The editor's level: its operations, undo and redo, the source it writes and
// the live check that names the cell at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/editor_level.h"
#include "world/level.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

std::string SharedLegend() {
  std::ifstream in(ZEZAD_SOURCE_DIR "/data/levels/common.lvl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

char At(const EditLevel& level, int cx, int cy) { return level.rows[size_t(cy)][size_t(cx)]; }

TEST(EditLevel, OperationsDoWhatTheySayOrNothing) {
  struct Case {
    const char* name;
    std::function<bool(EditLevel&)> op;
    bool done;
    std::function<bool(const EditLevel&)> holds;
  };
  const Case cases[] = {
      {"paint a grave",
       [](EditLevel& l) {
         return PaintCell(l, {3, 4}, 'n');
       },
       true, [](const EditLevel& l) { return At(l, 3, 4) == 'n'; }},
      {"paint on the edge",
       [](EditLevel& l) {
         return PaintCell(l, {0, 4}, 'n');
       },
       false, [](const EditLevel& l) { return At(l, 0, 4) == '#'; }},
      {"paint the edge inside",
       [](EditLevel& l) {
         return PaintCell(l, {3, 4}, '#');
       },
       false, [](const EditLevel& l) { return At(l, 3, 4) == '.'; }},
      {"paint over the player", [](EditLevel& l) { return PaintCell(l, l.player, 'o'); }, true,
       [](const EditLevel& l) { return l.player.cx < 0; }},
      {"fill corners in any order",
       [](EditLevel& l) {
         return FillRect(l, {8, 6}, {4, 5}, '"');
       },
       true,
       [](const EditLevel& l) {
         int grass = 0;
         for (const std::string& row : l.rows) grass += int(std::count(row.begin(), row.end(), '"'));
         return grass == 10 && At(l, 4, 5) == '"' && At(l, 8, 6) == '"';
       }},
      {"fill reaching the edge",
       [](EditLevel& l) {
         return FillRect(l, {0, 5}, {4, 6}, 'o');
       },
       false, [](const EditLevel& l) { return At(l, 1, 5) == '.'; }},
      {"creatures numbered on",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Ghost, {5, 5}) && PlaceCreature(l, EditCreatureKind::Dog, {9, 9});
       },
       true, [](const EditLevel& l) { return l.creatures.size() == 2 && l.creatures[1].id == 2; }},
      {"a creature frees its ground",
       [](EditLevel& l) {
         return PaintCell(l, {5, 5}, 'n') && PlaceCreature(l, EditCreatureKind::Soul, {5, 5});
       },
       true, [](const EditLevel& l) { return At(l, 5, 5) == '.'; }},
      {"a dog has no tomb",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Dog, {5, 5}) && PlaceTomb(l, 1, {7, 7});
       },
       false, [](const EditLevel& l) { return l.creatures[0].tomb.cx < 0; }},
      {"a ghost walks no route",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Ghost, {5, 5}) && PlaceWaypoint(l, 1, {7, 7});
       },
       false, [](const EditLevel& l) { return l.creatures[0].waypoint.cx < 0; }},
      {"a tomb moves",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Ghost, {5, 5}) && PlaceTomb(l, 1, {7, 7}) && PlaceTomb(l, 1, {9, 9});
       },
       true,
       [](const EditLevel& l) {
         return l.creatures[0].tomb == EditCell{9, 9};
       }},
      {"a tomb not on its own creature",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Ghost, {5, 5}) && PlaceTomb(l, 1, {5, 5});
       },
       false, [](const EditLevel& l) { return l.creatures.size() == 1; }},
      {"erasing a creature takes its pair",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Soul, {5, 5}) && PlaceWaypoint(l, 1, {9, 5}) &&
                PlaceTomb(l, 1, {3, 3}) && EraseCell(l, {5, 5});
       },
       true, [](const EditLevel& l) { return l.creatures.empty(); }},
      {"erasing a tomb keeps its creature",
       [](EditLevel& l) {
         return PlaceCreature(l, EditCreatureKind::Ghost, {5, 5}) && PlaceTomb(l, 1, {7, 7}) && EraseCell(l, {7, 7});
       },
       true, [](const EditLevel& l) { return l.creatures.size() == 1 && l.creatures[0].tomb.cx < 0; }},
      {"erasing scenery",
       [](EditLevel& l) {
         return PaintCell(l, {3, 4}, 'T') && EraseCell(l, {3, 4});
       },
       true, [](const EditLevel& l) { return At(l, 3, 4) == '.'; }},
      {"the mirror carries everything across",
       [](EditLevel& l) {
         PaintCell(l, {1, 4}, 'n');
         PlaceCreature(l, EditCreatureKind::Ghost, {2, 5});
         PlaceTomb(l, 1, {3, 6});
         PlacePlayer(l, {4, 7});
         MirrorField(l);
         return true;
       },
       true,
       [](const EditLevel& l) {
         return At(l, 38, 4) == 'n' && At(l, 1, 4) == '.' && l.creatures[0].at == EditCell{37, 5} &&
                l.creatures[0].tomb == EditCell{36, 6} && l.player == EditCell{35, 7} && At(l, 0, 4) == '#';
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditLevel level = NewEditLevel();
    EXPECT_EQ(c.op(level), c.done);
    EXPECT_TRUE(c.holds(level));
  }
}

TEST(EditLevel, UndoAndRedoKeepTwoHundredSteps) {
  EditLevel level = NewEditLevel();
  const EditLevel start = level;
  EditHistory history;
  for (int i = 0; i < 250; ++i) {
    const EditLevel before = level;
    PaintCell(level, {1 + i % 38, 1 + i / 38}, 'o');
    RecordEdit(history, before, level);
  }
  const EditLevel end = level;
  // A change that changes nothing is no step.
  RecordEdit(history, level, level);
  int undone = 0;
  while (Undo(history, level)) ++undone;
  EXPECT_EQ(undone, int(EditUndoSteps));
  EXPECT_NE(level, start);  // the first fifty are beyond reach
  EXPECT_EQ(At(level, 1 + 50 % 38, 1 + 50 / 38), '.');
  EXPECT_EQ(At(level, 1 + 49 % 38, 1 + 49 / 38), 'o');
  while (Redo(history, level)) {
  }
  EXPECT_EQ(level, end);
  Undo(history, level);
  const EditLevel before = level;
  PlacePlayer(level, {2, 2});
  RecordEdit(history, before, level);
  EXPECT_FALSE(Redo(history, level));  // a new change forgets what was undone
}

TEST(EditLevel, TheCheckNamesTheRuleAndTheCell) {
  struct Case {
    const char* name;
    std::function<void(EditLevel&)> make;
    const char* reason;  // a part of it; empty for a level that plays
    EditCell cell;
  };
  const Case cases[] = {
      {"a new level", [](EditLevel&) {}, "", {}},
      {"a whole grave and a soul on its route",
       [](EditLevel& l) {
         FillRect(l, {3, 5}, {4, 5}, 'n');
         PlaceCreature(l, EditCreatureKind::Soul, {10, 10});
         PlaceWaypoint(l, 1, {20, 10});
         PlaceTomb(l, 1, {20, 20});
       },
       "",
       {}},
      {"no player", [](EditLevel& l) { EraseCell(l, l.player); }, "the level has no player", {}},
      {"half a grave",
       [](EditLevel& l) {
         FillRect(l, {3, 5}, {5, 5}, 'n');
       },
       "a grave takes 2",
       {3, 5}},
      {"a bench too short",
       [](EditLevel& l) {
         FillRect(l, {10, 12}, {13, 12}, 'h');
       },
       "a bench takes 3",
       {10, 12}},
      {"fences meeting at a corner",
       [](EditLevel& l) {
         FillRect(l, {5, 10}, {9, 10}, '-');
         FillRect(l, {10, 11}, {14, 11}, '-');
       },
       "corner",
       {9, 10}},
      {"a letter the legend lacks",
       [](EditLevel& l) {
         PaintCell(l, {7, 8}, 'Q');
       },
       "Q",
       {7, 8}},
      {"two creatures of one number",
       [](EditLevel& l) {
         PlaceCreature(l, EditCreatureKind::Ghost, {5, 5});
         PlaceCreature(l, EditCreatureKind::Ghost, {9, 9});
         l.creatures[1].id = 1;
       },
       "",
       {9, 9}},
  };
  const std::string legend = SharedLegend();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditLevel level = NewEditLevel();
    c.make(level);
    const EditProblem problem = CheckEditLevel(level, legend);
    if (*c.reason == '\0' && c.cell.cx < 0) {
      EXPECT_EQ(problem.reason, "");
      continue;
    }
    EXPECT_NE(problem.reason, "");
    EXPECT_NE(problem.reason.find(c.reason), std::string::npos) << problem.reason;
    EXPECT_EQ(problem.reason.find("level.lvl"), std::string::npos) << problem.reason;
    EXPECT_EQ(problem.cell, c.cell) << problem.reason << " at " << problem.cell.cx << ", " << problem.cell.cy;
  }
}

TEST(EditLevel, TheSourceItWritesLoadsAsTheLevelItHolds) {
  EditLevel level = NewEditLevel();
  FillRect(level, {3, 5}, {4, 5}, 'n');
  PlaceCreature(level, EditCreatureKind::Phantom, {12, 8});
  PlaceTomb(level, 1, {30, 20});
  PlacePlayer(level, {6, 25});
  const std::string text = EditSourceText(level, SharedLegend(), "The test yard");
  EXPECT_EQ(text.rfind("; The test yard\n", 0), 0u);
  CompiledLevel compiled;
  std::string error;
  const auto noShared = [](const std::string&, std::string&) { return false; };
  ASSERT_TRUE(CompileLevelText(text, "mine.lvl", noShared, compiled, error)) << error;
  EXPECT_EQ(compiled.cell(3, 5), 1);
  EXPECT_EQ(compiled.cell(4, 5), 1);
  EXPECT_EQ(compiled.cell(5, 5), 0);
  bool player = false;
  bool phantom = false;
  for (const LevelRecord& r : compiled.records) {
    player = player || (r.x == 130 && r.y == 510);
    phantom = phantom || (r.x == 250 && r.y == 170 && r.ownId == 1);
  }
  EXPECT_TRUE(player);
  EXPECT_TRUE(phantom);
}

}  // namespace
