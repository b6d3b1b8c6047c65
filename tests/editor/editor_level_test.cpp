// The editor's level: its operations, undo and redo, the source it writes and
// the live check that names the cell at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/editor_level.h"
#include "world/level.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

// Binary mode keeps the file's bytes as they are, line endings too, which the byte-for-byte
// comparison of the shipped pack needs. A file that cannot be opened gives an empty string and no
// error, so a caller that must tell the difference has to test for empty.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SharedLegend() { return ReadText(ZEZAD_SOURCE_DIR "/data/levels/common.lvl"); }

// Turns down each request for a shared file and leaves the text untouched. A source that compiles
// with it therefore has to carry its legend within itself.
const auto NoShared = [](const std::string&, std::string&) { return false; };

// The records in an order of their own, for levels that place the same
// things in another order.
std::vector<LevelRecord> Sorted(std::vector<LevelRecord> records) {
  // The tuple holds references into the record, so the parameter has to stay a reference: taken by
  // value, the record would be gone before the comparison.
  const auto key = [](const LevelRecord& r) {
    return std::tie(r.x, r.y, r.pictures, r.layer, r.mirror, r.facing, r.yOffset, r.scale, r.shadow, r.ownId, r.linkId);
  };
  // The sort need not be stable: two records with equal keys agree in every field SameRecords
  // looks at, so their order among themselves cannot change its answer.
  std::sort(records.begin(), records.end(),
            [&](const LevelRecord& a, const LevelRecord& b) { return key(a) < key(b); });
  return records;
}

// Compares the two lists as bags: order does not matter, but a record placed twice in one list
// must be there twice in the other.
bool SameRecords(const std::vector<LevelRecord>& a, const std::vector<LevelRecord>& b) {
  const std::vector<LevelRecord> x = Sorted(a);
  const std::vector<LevelRecord> y = Sorted(b);
  // These are the same eleven fields as the sorting key, and the two lists have to stay in step. A
  // field compared here but missing from the key could pair equal lists wrongly; one only in the
  // key would be sorted by and never compared.
  const auto same = [](const LevelRecord& p, const LevelRecord& q) {
    return p.x == q.x && p.y == q.y && p.pictures == q.pictures && p.layer == q.layer && p.mirror == q.mirror &&
           p.facing == q.facing && p.yOffset == q.yOffset && p.scale == q.scale && p.shadow == q.shadow &&
           p.ownId == q.ownId && p.linkId == q.linkId;
  };
  // The form with both ends given returns false for lists of different lengths; with only the
  // start of the second it could read past its end.
  return std::equal(x.begin(), x.end(), y.begin(), y.end(), same);
}

// Every level source shipped: the built-in levels, the training and the
// shipped pack's.
std::vector<std::filesystem::path> ShippedSources() {
  std::vector<std::filesystem::path> paths;
  // The shared legend lies among the levels with the same extension but is no level itself, so it
  // is left out by name.
  for (const char* folder : {ZEZAD_SOURCE_DIR "/data/levels", ZEZAD_SOURCE_DIR "/data/packs/lantern-walk"})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".lvl" && entry.path().filename() != "common.lvl") paths.push_back(entry.path());
  // A directory is listed in no set order; sorting makes the tests visit the levels in the same
  // order each run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The row comes first in the storage, the column first in the arguments. Nothing is checked: an
// absent place, whose cx is negative, must not be passed in.
char At(const EditLevel& level, int cx, int cy) { return level.rows[size_t(cy)][size_t(cx)]; }

// Each case runs its operation on a new level, compares the answer with `done` and then looks at
// the level itself, after a refusal as well, since a refused operation must leave no trace. Where
// calls are chained with &&, the earlier ones prepare the level and the last one is under test.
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
         // Columns 4 to 8 by rows 5 to 6 make 5 * 2 = 10 cells. Counting over the whole map also
         // shows that nothing was painted outside the rectangle.
         int grass = 0;
         for (const std::string& row : l.rows) grass += int(std::count(row.begin(), row.end(), '"'));
         return grass == 10 && At(l, 4, 5) == '"' && At(l, 8, 6) == '"';
       }},
      {"fill reaching the edge",
       [](EditLevel& l) {
         // Column 0 is the edge, so the whole rectangle is refused; the cell at (1, 5), which
         // could have been painted alone, must still be bare ground.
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
         // The 1 is the creature's number, counted from 1, not its index: the first creature
         // placed is number 1 and stands at creatures[0].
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
         // The answers of these calls are not looked at here; the check below finds each thing in
         // its mirrored place, which it could not if one had been refused.
         PaintCell(l, {1, 4}, 'n');
         PlaceCreature(l, EditCreatureKind::Ghost, {2, 5});
         PlaceTomb(l, 1, {3, 6});
         PlacePlayer(l, {4, 7});
         MirrorField(l);
         return true;
       },
       true,
       [](const EditLevel& l) {
         // On 40 columns, column c goes to 39 - c: 1 to 38, 2 to 37, 3 to 36 and 4 to 35, with
         // rows unchanged. The edge columns 0 and 39 change places and so still read '#'.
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
    // RecordEdit takes the level from before and after the change, so the copy has to be made
    // before painting.
    const EditLevel before = level;
    // Fills columns 1 to 38 row by row from (1, 1); step 38 starts row 2 and step 249 ends in row
    // 7. No cell comes twice and none is on the edge, so each of the 250 paints is a real change.
    PaintCell(level, {1 + i % 38, 1 + i / 38}, 'o');
    RecordEdit(history, before, level);
  }
  const EditLevel end = level;
  // A change that changes nothing is no step.
  RecordEdit(history, level, level);
  int undone = 0;
  while (Undo(history, level)) ++undone;
  // The count alone would not show an empty step being recorded, for it stays at 200 either way.
  // The cells below do: with one more step in the history, undo would stop a step sooner and leave
  // step 50 painted.
  EXPECT_EQ(undone, int(EditUndoSteps));
  EXPECT_NE(level, start);  // the first fifty are beyond reach
  // Step 50 painted (13, 2) and is the oldest one still undone; step 49 painted (12, 2) and stays.
  EXPECT_EQ(At(level, 1 + 50 % 38, 1 + 50 / 38), '.');
  EXPECT_EQ(At(level, 1 + 49 % 38, 1 + 49 / 38), 'o');
  while (Redo(history, level)) {
  }
  EXPECT_EQ(level, end);
  // Leaves one step to redo. Without it Redo would have nothing to do anyway, and its refusal
  // below would prove nothing.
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
    // Left as {}, cx is negative, which stands for no cell. An empty reason with a cell given asks
    // for some fault at that cell, whatever its wording.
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
         // Three cells hold one grave of 2 and one cell over. The check names the first cell of
         // the run, (3, 5), not the odd one at its end.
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
         // The first run ends at (9, 10) and the second starts at (10, 11), so they touch only
         // diagonally; the cell named is the end of the upper one.
         FillRect(l, {5, 10}, {9, 10}, '-');
         FillRect(l, {10, 11}, {14, 11}, '-');
       },
       "corner",
       {9, 10}},
      {"a letter the legend lacks",
       [](EditLevel& l) {
         // PaintCell is not given the legend, so an unknown letter gets onto the map and comes to
         // light only in the check.
         PaintCell(l, {7, 8}, 'Q');
       },
       "Q",
       {7, 8}},
      {"two creatures of one number",
       [](EditLevel& l) {
         PlaceCreature(l, EditCreatureKind::Ghost, {5, 5});
         PlaceCreature(l, EditCreatureKind::Ghost, {9, 9});
         // PlaceCreature hands out 1 and 2, so a number used twice has to be set by hand. The
         // later creature is the one named.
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
    // Both conditions are needed: the case of two equal numbers has an empty reason too, but it
    // names a cell and must go on to the checks below.
    if (*c.reason == '\0' && c.cell.cx < 0) {
      EXPECT_EQ(problem.reason, "");
      continue;
    }
    EXPECT_NE(problem.reason, "");
    EXPECT_NE(problem.reason.find(c.reason), std::string::npos) << problem.reason;
    // The place is told by the cell, so no file name may show in the message.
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
  // rfind starting at 0 can match only at the very beginning, so this tests that the title is the
  // first line.
  EXPECT_EQ(text.rfind("; The test yard\n", 0), 0u);
  CompiledLevel compiled;
  std::string error;
  const auto noShared = [](const std::string&, std::string&) { return false; };
  // The legend has to be inside the written text, as the reader given here supplies no shared
  // file.
  ASSERT_TRUE(CompileLevelText(text, "mine.lvl", noShared, compiled, error)) << error;
  EXPECT_EQ(compiled.cell(3, 5), 1);
  EXPECT_EQ(compiled.cell(4, 5), 1);
  EXPECT_EQ(compiled.cell(5, 5), 0);
  bool player = false;
  bool phantom = false;
  for (const LevelRecord& r : compiled.records) {
    // A thing stands at the centre of its cell, at cell * 20 + 10: the player's (6, 25) becomes
    // 130, 510 and the phantom's (12, 8) becomes 250, 170. The flags stay set once found, so the
    // order of the records does not matter.
    player = player || (r.x == 130 && r.y == 510);
    phantom = phantom || (r.x == 250 && r.y == 170 && r.ownId == 1);
  }
  EXPECT_TRUE(player);
  EXPECT_TRUE(phantom);
}

TEST(EditLevel, EveryShippedLevelReadIntoTheEditorWritesTheSameLevel) {
  const std::string legend = SharedLegend();
  const auto readShared = [](const std::string& path, std::string& text) {
    // ReadText gives empty text for a missing file, so empty counts as not read.
    text = ReadText(path);
    return !text.empty();
  };
  for (const std::filesystem::path& path : ShippedSources()) {
    SCOPED_TRACE(path.filename().string());
    const std::string text = ReadText(path.string());
    CompiledLevel original;
    std::string error;
    // The text is handed over directly; the path only names it. It lies in data/levels for the
    // pack's sources too, beside the shared legend.
    ASSERT_TRUE(CompileLevelText(text, ZEZAD_SOURCE_DIR "/data/levels/x.lvl", readShared, original, error)) << error;
    EditLevel level;
    ASSERT_TRUE(ReadEditSource(text, legend, level, error)) << error;
    EXPECT_EQ(CheckEditLevel(level, legend).reason, "");
    CompiledLevel written;
    ASSERT_TRUE(CompileLevelText(EditSourceText(level, legend, level.title), "copy.lvl", NoShared, written, error))
        << error;
    // The grid has to match cell by cell, while the records may come in another order and so go
    // through SameRecords.
    EXPECT_EQ(written.grid, original.grid);
    EXPECT_TRUE(SameRecords(written.records, original.records));
  }
}

// The shipped pack is made with the editor: each level is exactly what the
// editor writes of it. ZEZAD_RESAVE_PACK=1 writes them so again.
TEST(EditLevel, TheShippedPackIsWhatTheEditorWrites) {
  const std::string legend = SharedLegend();
  // Only whether the variable is set counts, not its value: ZEZAD_RESAVE_PACK=0 rewrites the files
  // as well.
  const bool resave = std::getenv("ZEZAD_RESAVE_PACK") != nullptr;
  for (const std::filesystem::path& path : ShippedSources()) {
    // The other shipped levels need only load as the same level, which the test above checks; here
    // the text itself must match.
    if (path.parent_path().filename() != "lantern-walk") continue;
    SCOPED_TRACE(path.filename().string());
    const std::string text = ReadText(path.string());
    EditLevel level;
    std::string error;
    ASSERT_TRUE(ReadEditSource(text, legend, level, error)) << error;
    const std::string written = EditSourceText(level, legend, level.title);
    // The comparison below still uses the text read before this write. A run that changes a file
    // therefore fails for it, and the next run passes.
    if (resave) std::ofstream(path, std::ios::binary) << written;
    EXPECT_EQ(written, text);
  }
}

TEST(EditLevel, ThePalettesChoicesAreWrittenAndPlayed) {
  const std::string legend = SharedLegend();
  EditLevel level = NewEditLevel();
  // The shared legend's own meaning takes its letter; a picture of its own
  // takes a new letter, the same one every time.
  EXPECT_EQ(SceneryLetter(level, "grave 0-11 mirror any", legend), 'n');
  // The double space is deliberate: spelled with one space below, the same picture must get the
  // same letter.
  const char five = SceneryLetter(level, "grave  5 mirror", legend);
  EXPECT_EQ(five, 'a');
  EXPECT_EQ(SceneryLetter(level, "grave 5 mirror", legend), five);
  // Two cells side by side make one grave, which is why a single grave is counted at the end.
  ASSERT_TRUE(FillRect(level, {3, 5}, {4, 5}, five));
  // Takes the next free letter but is never painted, so it can show that unused letters are left
  // out of the source.
  EXPECT_EQ(SceneryLetter(level, "road 2", legend), 'b');
  ASSERT_TRUE(PlaceCreature(level, EditCreatureKind::Ghost, {10, 10}));
  level.creatures[0].facing = 1;
  ASSERT_TRUE(PlacePlayer(level, {20, 25}));
  level.playerFacing = 2;
  CompiledLevel compiled;
  std::string error;
  const std::string text = EditSourceText(level, legend, "");
  // The unused letter 'b' is not written.
  EXPECT_EQ(text.find("b = road"), std::string::npos);
  ASSERT_TRUE(CompileLevelText(text, "mine.lvl", NoShared, compiled, error)) << error;
  int graves = 0;
  for (const LevelRecord& r : compiled.records) {
    if (r.ownId == 1) {
      EXPECT_EQ(r.facing, 1);
    }
    // The player's cell (20, 25) has its centre at 20 * 20 + 10 = 410 and 25 * 20 + 10 = 510.
    if (r.x == 410 && r.y == 510) {
      EXPECT_EQ(r.facing, 2);
    }
    if (r.y == 116 && r.mirror == -1) ++graves;
  }
  EXPECT_EQ(graves, 1);
  // Mirrored, the left is the right; read back, the level is the same.
  MirrorField(level);
  EXPECT_EQ(level.creatures[0].facing, 2);
  EXPECT_EQ(level.playerFacing, 1);
  EditLevel read;
  // The parts are compared one by one below, not the levels as a whole: the level read back has
  // the title given here and lacks the unused letter 'b'.
  ASSERT_TRUE(ReadEditSource(EditSourceText(level, legend, "Back"), legend, read, error)) << error;
  EXPECT_EQ(read.title, "Back");
  EXPECT_EQ(read.rows, level.rows);
  EXPECT_EQ(read.player, level.player);
  EXPECT_EQ(read.playerFacing, level.playerFacing);
  EXPECT_EQ(read.creatures, level.creatures);
  // Only the letter the map uses is written.
  EXPECT_EQ(read.letters, (std::vector<EditLetter>{{five, "grave 5 mirror"}}));
}

TEST(EditLevel, WhatTheEditorCannotHoldIsRefusedWithItsLine) {
  const std::string legend = SharedLegend();
  std::string map;
  for (int cy = 0; cy < EditRows; ++cy) map += NewEditLevel().rows[size_t(cy)] + "\n";
  // Each row takes 41 characters with its line break, so this is column 20 of row 28.
  map[size_t(EditColumns + 1) * 28 + 20] = '@';
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"another shared legend", "use mine\nmap\n" + map, "line 1: only the shared legend"},
      {"a map row short", "map\n#...#\n", "line 2: a map row needs 40 cells"},
      {"too few rows", "map\n" + map.substr(0, 41 * 20), "the map needs 30 rows"},
      {"a tomb of nobody", "map\n" + map + "objects\ntomb of ghost 4 at 100 100\n", "line 33: the tomb names ghost 4"},
      {"a creature's scale", "map\n" + map + "objects\nghost 1 at 100 100 scale 2\n", "no 'scale'"},
      {"outside the field", "map\n" + map + "objects\nroad 1 at 5 100\n", "outside the field"},
      {"too long to be a level", "map\n" + map + "objects\n" + std::string(MaxEditSourceBytes, ' '), "64 KiB"},
      {"two of one number", "map\n" + map + "objects\nghost 1 at 100 100\nsoul 1 at 200 100\n",
       "line 34: identifier 1 is taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditLevel level = NewEditLevel();
    const EditLevel before = level;
    std::string error;
    EXPECT_FALSE(ReadEditSource(c.text, legend, level, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A refused source must leave the level as it was, even when the fault comes after a map that
    // read well.
    EXPECT_EQ(level, before);
  }
}

}  // namespace
