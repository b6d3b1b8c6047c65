// The level compiler: what it makes of each kind of object, the sources it
// refuses because the level would be wrong for a player, and where its errors
// point; and the game reading every shipped source as its level file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/catalogue.h"
#include "tests/levels/shipped_levels.h"
#include "tools/levels/level_file.h"
#include "world/level.h"
#include "world/level_source.h"
#include "world/loader.h"
#include "world/picture_numbers.h"

namespace {

// A 40 x 30 map with the closed edge, free inside.
struct Map {
  // Thirty strings of forty characters, one per map row, read as rows[y][x]. The constructor fills
  // them with an edge of '#' around '.', so a case writes just what differs.
  std::vector<std::string> rows;
  // Added in front of each row by text(), so put() keeps counting cells from 0 whatever the indent
  // is.
  std::string indent;
  Map() {
    rows.assign(30, "#" + std::string(38, '.') + "#");
    rows.front() = rows.back() = std::string(40, '#');
  }
  // Overwrites cells from (x, y) to the right and returns the map so that calls chain. The text
  // has to end by column 39, since replace() would otherwise lengthen the row; y is not checked
  // here either.
  Map& put(int x, int y, const std::string& text) {
    rows[y].replace(x, text.size(), text);
    return *this;
  }
  std::string text() const {
    std::string all;
    for (const std::string& r : rows) all += indent + r + "\n";
    return all;
  }
};

// The map comes first, so that map row y is line y + 2 and cell x column
// x + 1 (after any indent); then the legend, "@ = player" on line 33 and the
// case's own letters from line 34, then the objects.
std::string Source(const Map& map, const std::string& legend, const std::string& objects) {
  return "map\n" + map.text() + "legend\n@ = player\n" + legend + "objects\n" + objects;
}

// Shared legends the sources below may use, by the path the compiler asks for.
const std::map<std::string, std::string> SharedLegends = {
    {"lib/shared.lvl", "legend\nG = ghost 1\ng = tomb of ghost 1\nn = grave 3\nQ = soul 9\n"},
    {"lib/nesting.lvl", "use other\n"},
    {"lib/withmap.lvl", "legend\nmap\n"},
    {"lib/badletter.lvl", "; a letter without its number\nlegend\nG = ghost\n"},
};

// Hands the compiler a shared legend from memory instead of from disk. An unknown path returns
// false and leaves the text untouched, which the "use nothing" case below expects to come out as
// "cannot open".
bool ReadShared(const std::string& path, std::string& text) {
  auto it = SharedLegends.find(path);
  if (it == SharedLegends.end()) return false;
  text = it->second;
  return true;
}

class LevelSource : public testing::Test {
 protected:
  // Compiles under the name t.lvl, with which the expected errors begin. The outcome stays in
  // level and error for the test to look at.
  bool Compile(const std::string& legend, const Map& map, const std::string& objects = "") {
    return CompileLevelText(Source(map, legend, objects), "t.lvl", ReadShared, level, error);
  }

  // Goes by picture 0 in record order and gives nullptr when nothing matches, so tests assert on
  // the result before reading through it. The pointer reaches into level.records and is good until
  // that vector changes, as it would with another Compile.
  const LevelRecord* First(PictureNumber picture) const {
    for (const LevelRecord& r : level.records)
      if (r.pictures[0] == picture) return &r;
    return nullptr;
  }

  // googletest builds a new fixture object for each test, so level and error start afresh.
  CompiledLevel level;
  std::string error;
};

// A creature's identifier goes into ownId; a tomb or waypoint carries its creature's identifier in
// linkId. The ghost, the soul and the phantom have different numbers because kinds do not have
// identifiers of their own: SharedIdentifier below refuses a ghost 1 beside a soul 1.
TEST_F(LevelSource, CreaturesTombsAndWaypointsGetTheirStripsAndLinks) {
  Map map;
  map.put(5, 5, "G").put(10, 5, "g").put(5, 10, "S").put(15, 10, "s").put(20, 20, "@").put(30, 5, "P");
  ASSERT_TRUE(
      Compile("G = ghost 3\ng = tomb of ghost 3\nS = soul 4\ns = waypoint of soul 4\n"
              "P = phantom 5\n",
              map))
      << error;

  const LevelRecord* ghost = First(GhostNumber);
  ASSERT_NE(ghost, nullptr);
  // Cells are 20 units wide and the ghost stands in the middle of its cell: column 5 gives 5 * 20
  // + 10 = 110. The waypoint in column 15 comes to 310 by the same sum.
  EXPECT_EQ(ghost->x, 110);
  EXPECT_EQ(ghost->y, 110);
  EXPECT_EQ(ghost->facing, 3);
  EXPECT_EQ(ghost->layer, 2);
  EXPECT_EQ(ghost->ownId, 3);
  // Every facing's strip starts at the first picture a ghost has, frame 3.
  for (int d = 0; d < 4; ++d)
    EXPECT_EQ(static_cast<int>(ghost->pictures[1 + d]), CatalogueNumber(TextureArray::GhostFrames, 14 * d + 3));

  const LevelRecord* tomb = First(GhostTombNumber);
  ASSERT_NE(tomb, nullptr);
  EXPECT_EQ(tomb->linkId, 3);
  EXPECT_EQ(tomb->ownId, 0);
  EXPECT_EQ(tomb->facing, 0);

  const LevelRecord* point = First(WaypointNumber);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->linkId, 4);
  EXPECT_EQ(point->x, 310);

  const LevelRecord* player = First(PlayerNumber);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(static_cast<int>(player->pictures[1]), CatalogueNumber(TextureArray::PlayerFrames, 0));
  // The player has 41 frames to a facing, so the fourth strip starts at frame 123.
  EXPECT_EQ(static_cast<int>(player->pictures[4]), CatalogueNumber(TextureArray::PlayerFrames, 3 * 41));

  const LevelRecord* phantom = First(PhantomNumber);
  ASSERT_NE(phantom, nullptr);
  // A phantom has no strip for its first facing, and the slot says so with NoPicture instead of a
  // catalogue number.
  EXPECT_EQ(phantom->pictures[1], NoPicture);
  EXPECT_EQ(phantom->ownId, 5);
}

TEST_F(LevelSource, SolidSceneryMakesItsCellsWalls) {
  Map map;
  // A run of letters is cut into pieces of the object's width, so four cells make two graves; a
  // run of three is refused in BrokenGrave below. The gate and the side fence are one piece of
  // five cells each.
  map.put(2, 3, "nnnn")
      .put(10, 3, "=====")
      .put(20, 4, "|")
      .put(20, 5, "|")
      .put(20, 6, "|")
      .put(20, 7, "|")
      .put(20, 8, "|")
      .put(5, 20, "@")
      .put(30, 20, "*");
  ASSERT_TRUE(Compile("n = grave 4\n= = gate\n| = sidefence\n* = flowers 1\n", map)) << error;
  // Two graves of two cells each.
  for (int x = 2; x < 6; ++x) EXPECT_EQ(level.cell(x, 3), 1) << x;
  int graves = 0;
  // First() would stop at one grave, so the records are counted instead.
  for (const LevelRecord& r : level.records)
    if (static_cast<int>(r.pictures[0]) == CatalogueNumber(TextureArray::GraveTextures, 4)) ++graves;
  EXPECT_EQ(graves, 2);
  // A gate stands on its posts and is open between them.
  EXPECT_EQ(level.cell(10, 3), 1);
  EXPECT_EQ(level.cell(14, 3), 1);
  for (int x = 11; x < 14; ++x) EXPECT_EQ(level.cell(x, 3), 0) << x;
  // A fence down the map: one piece over five cells, its foot 70 below its top.
  for (int y = 4; y < 9; ++y) EXPECT_EQ(level.cell(20, y), 1) << y;
  const LevelRecord* side = First(CatalogueNumber(TextureArray::FenceTextures, 1));
  ASSERT_NE(side, nullptr);
  // Row 4 begins at 4 * 20 = 80, which puts the foot at 150, within row 7 of the rows 4 to 8 that
  // the fence blocks.
  EXPECT_EQ(side->y, 4 * 20 + 70);
  // Plants are only looked at.
  EXPECT_EQ(level.cell(30, 20), 0);
  ASSERT_NE(First(CatalogueNumber(TextureArray::PlantTextures, 1)), nullptr);
  // Outside the visible field only the corners of the frame are walls.
  EXPECT_EQ(level.cell(40, 0), 1);
  EXPECT_EQ(level.cell(40, 29), 1);
  EXPECT_EQ(level.cell(0, 30), 1);
  EXPECT_EQ(level.cell(39, 30), 1);
  EXPECT_EQ(level.cell(40, 15), 0);
  EXPECT_EQ(level.cell(40, 30), 0);
}

TEST_F(LevelSource, TheLevelFileHasTheHeaderTheGridAndFifteenValuesARecord) {
  Map map;
  map.put(5, 5, "@").put(8, 8, "G");
  ASSERT_TRUE(Compile("G = ghost 1 shift 0.1 0\n", map)) << error;
  // Reading word by word checks the values and their order but leaves the line breaks free.
  std::istringstream in(LevelFileText(level));
  std::vector<std::string> values;
  for (std::string v; in >> v;) values.push_back(v);
  // One header value, 41 columns of 31 cells, then the records: the two objects here make 1 + 1271
  // + 30 = 1302 values. The count is asserted first because the indexes below would otherwise read
  // past the end of a short file.
  ASSERT_EQ(values.size(), 1u + 41 * 31 + 15 * level.records.size());
  // Column 0 comes first, all of it a wall.
  for (int y = 0; y < 30; ++y) EXPECT_EQ(values[1 + y], "1");
  // Cell (5, 5) is free.
  EXPECT_EQ(values[1 + 5 * 31 + 5], "0");
  // Floats keep the digits that read back to the same float.
  EXPECT_EQ(values[1 + 41 * 31 + 15 + 5], "170.100006");
}

TEST_F(LevelSource, SharedLegendsComeFromBesideTheSource) {
  Map map;
  map.put(5, 5, "G").put(10, 5, "g").put(2, 8, "nn").put(20, 20, "@");
  // The source's own letters win over the shared legend's; the shared legend
  // may hold letters the level does not place.
  const std::string source = "use shared\nlegend\n@ = player\nn = grave 7\nmap\n" + map.text();
  ASSERT_TRUE(CompileLevelText(source, "lib/t.lvl", ReadShared, level, error)) << error;
  ASSERT_NE(First(GhostTombNumber), nullptr);
  EXPECT_EQ(First(GhostTombNumber)->linkId, 1);
  // Both legends define 'n': the source's grave 7 is built and the shared grave 3 leaves no
  // record.
  EXPECT_NE(First(FirstGraveNumber + 7), nullptr);
  EXPECT_EQ(First(FirstGraveNumber + 3), nullptr);
  // 'Q' is in the shared legend but not on the map, so no soul appears. In the source's own legend
  // an unplaced letter is an error, as NeverPlaced shows.
  EXPECT_EQ(First(SoulNumber), nullptr);
}

// One faulty source and the exact error it must give. The legend and the objects go into Source()
// as they are, and its layout decides the line and column to expect.
struct Refusal {
  // Becomes the last part of the test's name, so googletest needs it to be unique and made of
  // letters, digits and underscores.
  const char* name;
  const char* legend;
  // Each entry is ((x, y), text) in cells, written with Map::put in the order given, after the
  // player is placed.
  std::vector<std::pair<std::pair<int, int>, std::string>> marks;
  const char* objects;
  const char* error;
};

// LevelSource is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in testing::Test a second time.
class LevelSourceRefuses : public LevelSource, public testing::WithParamInterface<Refusal> {};

TEST_P(LevelSourceRefuses, WithAReasonAtItsPlace) {
  const Refusal& r = GetParam();
  Map map;
  map.put(3, 25, "@");
  for (const auto& [at, text] : r.marks) map.put(at.first, at.second, text);
  EXPECT_FALSE(Compile(r.legend, map, r.objects));
  EXPECT_EQ(error, r.error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelSourceRefuses,
    testing::Values(
        Refusal{"InvisibleWall",
                "",
                {{{10, 10}, "#"}},
                "",
                "t.lvl:12:11: '#' inside the field would block unseen (column 10)"},
        Refusal{"OpenEdge", "", {{{0, 10}, "."}}, "", "t.lvl:12:1: the field's edge must be closed (column 0)"},
        Refusal{"BrokenGrave",
                "n = grave 1\n",
                {{{10, 10}, "nnn"}},
                "",
                "t.lvl:12:11: a run of 'n' is 3 cells; a grave takes 2 (column 10)"},
        Refusal{"TombOfNobody",
                "g = tomb of ghost 7\n",
                {{{10, 10}, "g"}},
                "",
                "t.lvl:12:11: the tomb names ghost 7, which the level does not hold"},
        Refusal{"TombOfAnotherKind",
                "S = soul 2\ng = tomb of ghost 2\n",
                {{{10, 10}, "S"}, {{12, 10}, "g"}},
                "",
                "t.lvl:12:13: the tomb names ghost 2, which the level does not hold"},
        Refusal{"CreatureTwice",
                "G = ghost 1\n",
                {{{10, 10}, "G"}, {{20, 10}, "G"}},
                "",
                "t.lvl:12:21: 'G' stands for one object and is placed twice"},
        Refusal{"SharedIdentifier",
                "G = ghost 1\nS = soul 1\n",
                {{{10, 10}, "G"}, {{20, 10}, "S"}},
                "",
                "t.lvl:12:21: identifier 1 is taken"},
        Refusal{"UnknownLetter", "", {{{10, 10}, "Q"}}, "", "t.lvl:12:11: 'Q' is not in the legend (column 10)"},
        Refusal{
            "FencesTouchingAtACorner",
            "- = fence\n| = sidefence\n",
            {{{10, 10}, "-----"}, {{15, 11}, "|"}, {{15, 12}, "|"}, {{15, 13}, "|"}, {{15, 14}, "|"}, {{15, 15}, "|"}},
            "",
            "t.lvl:12:15: walls meet only at a corner at column 14; the player would slip between them"},
        Refusal{"SolidThingByPixel",
                "",
                {},
                "grave 3 at 200 200\n",
                "t.lvl:35:1: a grave blocks the way: place it in the map"},
        Refusal{"ObjectOutsideTheField", "", {}, "road 1 at 900 10\n", "t.lvl:35:11: outside the field"},
        // The objects are placed as they are read, the map's letters after.
        Refusal{"SecondPlayer", "", {}, "player at 100 100\n", "t.lvl:27:4: a second player"},
        Refusal{"NeverPlaced", "G = ghost 1\n", {}, "", "t.lvl:34:1: 'G' is never placed in the map"},
        Refusal{"SecondTomb",
                "G = ghost 1\ng = tomb of ghost 1\nh = tomb of ghost 1\n",
                {{{10, 10}, "G"}, {{12, 10}, "g"}, {{14, 10}, "h"}},
                "",
                "t.lvl:12:15: a second tomb for 1"},
        Refusal{"SecondRouteEnd",
                "s = waypoint of soul 4\n",
                {{{10, 10}, "s"}},
                "soul 4 at 100 100 to 200 200\n",
                "t.lvl:12:11: a second waypoint for 4"},
        Refusal{"RouteEndOfNobody",
                "",
                {},
                "waypoint of dog 6 at 30 30\n",
                "t.lvl:35:1: the waypoint names dog 6, which the level does not hold"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Faults found as the text is read, each in a source of a few lines.
TEST(LevelSourceText, ErrorsNameTheFileTheLineAndTheColumn) {
  const struct {
    std::string source;
    std::string error;
  } cases[] = {
      {"legend\nG ghost 1\n", "lib/t.lvl:2:3: a legend line reads: <character> = <object>"},
      {"legend\nGG = ghost 1\n", "lib/t.lvl:2:1: a legend line reads: <character> = <object>"},
      {"legend\nG =\n", "lib/t.lvl:2:4: a legend line reads: <character> = <object>"},
      {"legend\n. = grave 1\n", "lib/t.lvl:2:1: '.' and '#' are free ground and the field's edge"},
      {"legend\nG = ghost\n", "lib/t.lvl:2:10: ghost needs an identifier above 0"},
      {"legend\nG = ghost 0\n", "lib/t.lvl:2:11: ghost needs an identifier above 0"},
      {"legend\nG = ghost 99999999999\n", "lib/t.lvl:2:11: ghost needs an identifier above 0"},
      {"legend\nn = grave 40\n",
       "lib/t.lvl:2:11: grave needs a picture number 0 to 34, a range a-b, a list a,b,c or 'any'"},
      {"legend\nn = grave 3-1\n",
       "lib/t.lvl:2:11: grave needs a picture number 0 to 34, a range a-b, a list a,b,c or 'any'"},
      {"legend\nG = goblin 1\n", "lib/t.lvl:2:5: unknown object 'goblin'"},
      {"legend\nG = ghost 1 wobble\n", "lib/t.lvl:2:13: unknown option 'wobble'"},
      {"legend\nG = ghost 1 scale 5\n", "lib/t.lvl:2:19: scale out of 0.2 to 3"},
      {"legend\nG = ghost 1 scale 0x1p-4\n", "lib/t.lvl:2:19: scale out of 0.2 to 3"},
      {"legend\nG = ghost 1 lift\n", "lib/t.lvl:2:17: 'lift' needs a number"},
      {"legend\nG = ghost 1 lift nan\n", "lib/t.lvl:2:18: 'lift' needs a number"},
      {"legend\nG = ghost 1 lift 1e39\n", "lib/t.lvl:2:18: 'lift' needs a number"},
      {"legend\nG = ghost 1 shift 1\n", "lib/t.lvl:2:13: shift DX DY"},
      {"legend\nG = ghost 1 facing west\n", "lib/t.lvl:2:20: facing none, left, right, down or up"},
      {"legend\nG = ghost 1 at 5 5\n", "lib/t.lvl:2:13: unexpected 'at'"},
      {"legend\nG = ghost 1 to 10 10\n", "lib/t.lvl:2:13: only souls and dogs walk routes"},
      {"legend\nS = soul 1 to 10\n", "lib/t.lvl:2:12: to X Y"},
      {"legend\nS = soul 1 to 10 10\n",
       "lib/t.lvl:2:12: a route end in the legend: place a waypoint letter in the map"},
      {"legend\nn = grave 1 span 2.5\n", "lib/t.lvl:2:18: span is a whole number of cells, for plain scenery"},
      {"legend\nn = grave 1 span 1e30\n", "lib/t.lvl:2:18: span is a whole number of cells, for plain scenery"},
      {"legend\n= = gate span 5\n", "lib/t.lvl:2:15: span is a whole number of cells, for plain scenery"},
      {"legend\nG = ghost 1 span 2\n", "lib/t.lvl:2:18: span is a whole number of cells, for plain scenery"},
      {"legend\ng = tomb ghost 2\n", "lib/t.lvl:2:5: tomb of <creature> <identifier>"},
      {"legend\ng = tomb of imp 2\n", "lib/t.lvl:2:13: 'imp' is no creature"},
      {"legend\ng = tomb of dog 2\n", "lib/t.lvl:2:13: dogs have no tombs"},
      {"legend\nw = waypoint of ghost 2\n", "lib/t.lvl:2:17: only souls and dogs walk routes"},
      {"legend\ng = tomb of ghost x\n", "lib/t.lvl:2:19: bad identifier"},
      {"objects\nroad 1\n", "lib/t.lvl:2:7: an object line reads: <object> at X Y"},
      {"objects\nroad 1 at 2x 5\n", "lib/t.lvl:2:11: bad position"},
      {"objects\nroad 1 at 2 5y\n", "lib/t.lvl:2:13: bad position"},
      {"objects\nroad 1 at 2 5 at\n", "lib/t.lvl:2:15: unexpected 'at'"},
      {"road 1\n", "lib/t.lvl:1:1: 'road' outside a legend or objects section"},
      // A tab is one column; a line may end in CR LF.
      {"legend\n\tG = ghost 0\n", "lib/t.lvl:2:12: ghost needs an identifier above 0"},
      {"legend\r\nG = ghost 0 ; no number\r\n", "lib/t.lvl:2:11: ghost needs an identifier above 0"},
      {"map\n  ##\n", "lib/t.lvl:2:3: a map row needs 40 cells, this one has 2"},
      {"map\n" + Map().text() + "  map\n", "lib/t.lvl:32:3: a second map"},
      // Faults of the whole file, and of the shared legends, which name
      // their own file.
      {"", "lib/t.lvl: the map needs 30 rows"},
      {"map\n" + Map().text(), "lib/t.lvl: the level has no player"},
      {"use nothing\n", "lib/nothing.lvl: cannot open"},
      {"use nesting\n", "lib/nesting.lvl:1:1: shared legends do not nest"},
      {"use withmap\n", "lib/withmap.lvl:2:1: a shared legend holds no map"},
      {"legend\nA = ghost 2\nuse badletter\n", "lib/badletter.lvl:3:10: ghost needs an identifier above 0"},
  };
  for (const auto& c : cases) {
    // Puts the source into the failure message, since these cases have no names.
    SCOPED_TRACE(c.source);
    // New for each case, so that an error left by the one before cannot pass for this one's.
    CompiledLevel level;
    std::string error;
    EXPECT_FALSE(CompileLevelText(c.source, "lib/t.lvl", ReadShared, level, error));
    EXPECT_EQ(error, c.error);
  }
}

// Two spaces of indent move the reported column to 2 + 10 + 1 = 13, while the message still names
// cell column 10.
TEST(LevelSourceText, MapErrorsCountTheRowsIndent) {
  Map map;
  map.indent = "  ";
  map.put(3, 25, "@").put(10, 10, "#");
  CompiledLevel level;
  std::string error;
  EXPECT_FALSE(CompileLevelText(Source(map, "", ""), "t.lvl", ReadShared, level, error));
  EXPECT_EQ(error, "t.lvl:12:13: '#' inside the field would block unseen (column 10)");
}

// CompileLevelSource takes a path and opens the file itself. With nothing read there is no line to
// point at, so the error gives the path alone.
TEST(LevelSourceText, AFileThatCannotBeReadIsNamed) {
  CompiledLevel level;
  std::string error;
  EXPECT_FALSE(CompileLevelSource("no/such/folder/lev3.lvl", level, error));
  EXPECT_EQ(error, "no/such/folder/lev3.lvl: cannot open");
}

// The source is matched to checked level n by file name, so level 0 is training.lvl.
std::string ShippedSource(int n) {
  return std::string(ZEZAD_SOURCE_DIR) + "/data/levels/" + CheckedLevelName(n) + ".lvl";
}

// The game reads each shipped source into the very level its level file gives.
TEST(ShippedSources, LoadAsTheirLevelFiles) {
  // Both levels are allocated once and loaded again for each n. The smart pointers free them
  // however the test ends, a failed ASSERT or a skip included.
  std::unique_ptr<Level> fromSource(NewLevel());
  std::unique_ptr<Level> fromFile(NewLevel());
  for (int n = 0; n < CheckedLevelCount(); ++n) {
    SCOPED_TRACE(CheckedLevelName(n));
    // GTEST_SKIP leaves the whole test, so one missing file also ends the comparison for the
    // levels after it.
    if (!std::filesystem::exists(CheckedLevelFile(n))) GTEST_SKIP() << "level data not built";
    // A set of sources has no level files to compare with.
    if (CheckedLevelFile(n).extension() == ".lvl") continue;
    std::string error;
    ASSERT_TRUE(LoadLevelFile(*fromSource, ShippedSource(n), error)) << error;
    // The source goes through LoadLevelFile and the level file through LoadLevel, so two ways of
    // filling a Level are held against each other.
    ASSERT_TRUE(LoadLevel(*fromFile, CheckedLevelFile(n).c_str()));
    for (int cx = 0; cx < GridColumns; ++cx)
      for (int cy = 0; cy < GridRows; ++cy) ASSERT_EQ(fromSource->grid[cx][cy], fromFile->grid[cx][cy]);
    // The loop below runs to the file's count and uses one index for both lists, so the counts
    // have to agree first.
    ASSERT_EQ(fromSource->loadedCount, fromFile->loadedCount);
    for (uint32_t i = 0; i < fromFile->loadedCount; ++i) {
      SCOPED_TRACE(i);
      const Actor& a = *fromSource->loaded[i];
      const Actor& b = *fromFile->loaded[i];
      for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(a.pictures[slot], b.pictures[slot]);
      // Compared exactly and not within a tolerance, which works for fractions because the level
      // file keeps enough digits to read back to the same float.
      EXPECT_EQ(a.x, b.x);
      EXPECT_EQ(a.y, b.y);
      EXPECT_EQ(a.layer, b.layer);
      EXPECT_EQ(a.mirror, b.mirror);
      EXPECT_EQ(a.facing, b.facing);
      EXPECT_EQ(a.yOffset, b.yOffset);
      EXPECT_EQ(a.scale, b.scale);
      EXPECT_EQ(a.shadow, b.shadow);
      EXPECT_EQ(a.ownId, b.ownId);
      EXPECT_EQ(a.linkId, b.linkId);
    }
  }
}

// Unlike the comparison above, this also covers a chosen set made of sources, because
// LoadLevelFile takes either kind.
TEST(ShippedSources, TheirLevelFilesPassTheChecks) {
  std::unique_ptr<Level> level(NewLevel());
  for (int n = 0; n < CheckedLevelCount(); ++n) {
    if (!std::filesystem::exists(CheckedLevelFile(n))) GTEST_SKIP() << "level data not built";
    std::string error;
    // EXPECT lets the loop go on after a failure, so one run lists the errors of all the faulty
    // levels.
    EXPECT_TRUE(LoadLevelFile(*level, CheckedLevelFile(n).string(), error)) << error;
  }
}

}  // namespace
