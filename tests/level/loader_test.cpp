/*
 * Feeds level data to the loader in three ways: LoadLevel with a file path, the fixture's read()
 * with text in memory, and LoadLevelFile with a path and an error string. The first two take the
 * grid and then the records until the text ends or something cannot be read, and keep what came
 * before. LoadLevelFile also compiles .lvl sources and applies the level rules, and a level it
 * refuses is left empty. The texts are built with GridText, LevelText and RecordText, so most
 * cases differ from a good level in one spot only.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "level_test_support.h"
#include "world/classify.h"

namespace {

using LoaderTest = LevelTest;

// The path is joined from neighbouring literals at compile time, so the macro has to expand to a
// string literal.
const std::string Fixtures = ZEZAD_SOURCE_DIR "/tests/level/fixtures/";

TEST_F(LoaderTest, LoadsAFixtureFile) {
  const std::string path = Fixtures + "small.it";
  ASSERT_TRUE(LoadLevel(*level, path.c_str()));
  EXPECT_EQ(level->loadedCount, 4u);
  EXPECT_EQ(level->grid[10][5], 1);
  EXPECT_EQ(level->grid[10][7], 1);
  EXPECT_EQ(level->grid[10][8], 0);
  EXPECT_EQ(level->grid[11][5], 0);

  // The table counts from 0, so this is the second record of the file.
  const Actor& ghost = *level->loaded[1];
  EXPECT_EQ(ghost.pictures[0], GhostNumber);
  EXPECT_EQ(ghost.pictures[1], 230u);  // Left, frame 3
  EXPECT_EQ(ghost.pictures[2], 231u);  // Right, frame 3
  EXPECT_EQ(ghost.pictures[3], GhostNumber);
  EXPECT_EQ(ghost.pictures[4], 233u);  // Up, frame 3
  EXPECT_FLOAT_EQ(ghost.x, 150.5f);
  EXPECT_FLOAT_EQ(ghost.y, 120);
  EXPECT_EQ(ghost.layer, 2);
  EXPECT_EQ(ghost.mirror, -1);
  EXPECT_EQ(ghost.facing, 1);
  EXPECT_FLOAT_EQ(ghost.yOffset, -4.5f);
  EXPECT_FLOAT_EQ(ghost.scale, 0.8f);
  EXPECT_TRUE(ghost.shadow);
  EXPECT_EQ(ghost.ownId, 7);
  EXPECT_EQ(ghost.linkId, 0);
  // Fields a record does not carry keep the defaults.
  EXPECT_EQ(ghost.speed, 0);
  // A record's text has no place for these, so they show what the reset left there.
  EXPECT_EQ(ghost.targetX, 0);
  EXPECT_EQ(ghost.anim, nullptr);

  const Actor& grave = *level->loaded[3];
  EXPECT_EQ(grave.pictures[0], 488u);
  EXPECT_FALSE(grave.shadow);
  EXPECT_FLOAT_EQ(grave.scale, 1.25f);

  // The raw records are checked before this call because it marks the ones it hands over as
  // removed. The two foes are the ghost and its tomb; the player does not count.
  ClassifyActors(*level);
  EXPECT_EQ(level->ghostCount, 1);
  EXPECT_EQ(level->tombCount, 1);
  EXPECT_EQ(level->foesLeft, 2);
  EXPECT_EQ(level->tombs[0].linked, &level->ghosts[0]);
  EXPECT_EQ(level->playingPlayer().x, 400);
}

TEST_F(LoaderTest, AMissingFileLeavesAnEmptyLevel) {
  const std::string path = Fixtures + "small.it";
  ASSERT_TRUE(LoadLevel(*level, path.c_str()));
  // The wall at (5, 5) is set by hand and the one at (10, 5) came from the file. Both must be gone
  // after the failed load, while the frame at (0, 5) stands again.
  level->grid[5][5] = 1;
  EXPECT_FALSE(LoadLevel(*level, (Fixtures + "no_such_level.it").c_str()));
  EXPECT_EQ(level->loadedCount, 0u);
  EXPECT_EQ(level->grid[5][5], 0);
  EXPECT_EQ(level->grid[10][5], 0);
  EXPECT_EQ(level->grid[0][5], 1);
}

TEST_F(LoaderTest, RecordsRunToTheEndOfTheText) {
  // A record is fifteen values, and only a complete one counts: the case cut short has fourteen
  // and adds nothing. Line ends mean no more than spaces, so one record may spread over several
  // lines.
  const RecordText grave{488, 10, 20};
  struct Case {
    const char* name;
    std::string text;
    uint32_t records;
  } cases[] = {
      {"header and grid only", GridText(), 0},
      {"header and grid, no final line end", GridText().substr(0, GridText().size() - 1), 0},
      {"one record without a final line end", GridText() + "488 0 0 0 0 1 2 1 1 0 0 1 1 0 0", 1},
      {"trailing white space", LevelText({grave, grave}) + "\n \t\r\n\n", 2},
      {"record cut short", LevelText({grave, grave}) + "488 0 0 0 0 1 2 1 1 0 0 1 1 0", 2},
      {"a single value after the last record", LevelText({grave}) + "488", 1},
      {"records split over lines", GridText() + "488 0 0\n0 0 1\n2 1 1 0 0 1 1\n0 0\n", 1},
      {"empty text", "", 0},
      {"header only", "12", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    read(c.text);
    EXPECT_EQ(level->loadedCount, c.records);
  }
}

TEST_F(LoaderTest, UnreadableInputStopsAndKeepsWhatWasRead) {
  // The same good record stands before and after each bad one. A count of 1 shows that reading
  // stops at the fault; skipping just the bad record would give 2.
  const std::string one = RecordText{488, 10, 20}.text();
  // Several cases sit just past a limit: 4294967296 is 2 to the 32nd, 2147483648 is one above the
  // largest signed 32-bit number, and facing 5 comes after the last of the picture slots 0 to 4.
  // The NUL case gives its length of 31 explicitly, since a string built from a plain literal
  // would end before the NUL.
  struct Case {
    const char* name;
    std::string badRecord;
  } cases[] = {
      {"a letter", "488 0 0 0 0 x 2 1 1 0 0 1 1 0 0"},
      {"a number with letters", "488 0 0 0 0 10px 2 1 1 0 0 1 1 0 0"},
      {"a fraction for a whole number", "488.5 0 0 0 0 1 2 1 1 0 0 1 1 0 0"},
      {"a negative texture number", "-488 0 0 0 0 1 2 1 1 0 0 1 1 0 0"},
      {"a texture number beyond 32 bits", "4294967296 0 0 0 0 1 2 1 1 0 0 1 1 0 0"},
      {"an identifier beyond 32 bits", "488 0 0 0 0 1 2 1 1 0 0 1 1 2147483648 0"},
      {"a float beyond the float range", "488 0 0 0 0 1e39 2 1 1 0 0 1 1 0 0"},
      {"not a number", "488 0 0 0 0 nan 2 1 1 0 0 1 1 0 0"},
      {"an infinity", "488 0 0 0 0 1 inf 1 1 0 0 1 1 0 0"},
      {"a hexadecimal float", "488 0 0 0 0 0x10 2 1 1 0 0 1 1 0 0"},
      {"shadow other than 0 or 1", "488 0 0 0 0 1 2 1 1 0 0 1 2 0 0"},
      {"a facing with no texture slot", "488 0 0 0 0 1 2 1 1 5 0 1 1 0 0"},
      {"a double sign", "488 0 0 0 0 1 2 +-1 1 0 0 1 1 0 0"},
      {"a NUL byte", std::string("488 0 0 0 0 1 2 1 1 0 0 1 1 0 \0", 31) + "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    read(GridText() + one + c.badRecord + "\n" + one);
    EXPECT_EQ(level->loadedCount, 1u);
    EXPECT_EQ(level->loaded[0]->x, 10);
  }
}

TEST_F(LoaderTest, ValuesTheFormatAllows) {
  // Allowed spellings include a leading plus, an exponent, and a point with no digit before or
  // after it: -3.5e1 is read as -35, .5 as 0.5 and 2. as 2. Facing 4 is the highest that still has
  // a picture slot.
  read(GridText() + "+488 0 0 0 0 -3.5e1 .5 -7 -1 4 1e-3 2. 0 -2147483647 +2147483647\n");
  ASSERT_EQ(level->loadedCount, 1u);
  const Actor& a = *level->loaded[0];
  EXPECT_EQ(a.pictures[0], 488u);
  EXPECT_FLOAT_EQ(a.x, -35);
  EXPECT_FLOAT_EQ(a.y, 0.5f);
  EXPECT_EQ(a.layer, -7);
  EXPECT_EQ(a.mirror, -1);
  EXPECT_EQ(a.facing, 4);
  EXPECT_FLOAT_EQ(a.yOffset, 0.001f);
  EXPECT_FLOAT_EQ(a.scale, 2);
  EXPECT_FALSE(a.shadow);
  EXPECT_EQ(a.ownId, -2147483647);
  EXPECT_EQ(a.linkId, 2147483647);
}

// The drawing, not the loader, finds that a number names no picture.
TEST_F(LoaderTest, PictureNumbersAreKeptAsWritten) {
  RecordText r{232, 1, 2};
  // The four other numbers fill picture slots 1 to 4 in order, behind the first one in slot 0. The
  // third is the largest unsigned 32-bit value and must not wrap or be cut, and a written 0 is
  // read as NoPicture.
  r.others[0] = 3999;
  r.others[1] = 4000;
  r.others[2] = 4294967295u;
  r.others[3] = 0;
  read(LevelText({r}));
  ASSERT_EQ(level->loadedCount, 1u);
  const Actor& a = *level->loaded[0];
  const PictureNumber expected[5] = {GhostNumber, 3999, 4000, 4294967295u, NoPicture};
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(a.pictures[slot], expected[slot]) << slot;
}

TEST_F(LoaderTest, GridValuesAreReadColumnByColumnAndOnlyZeroOrOne) {
  // The cell (3, 4) is off the diagonal, so a reader that swapped columns and rows would set (4,
  // 3) instead. The cell (40, 30) lies beyond the frame and must still be read.
  read(GridText({{3, 4}, {40, 30}}));
  EXPECT_EQ(level->grid[3][4], 1);
  EXPECT_EQ(level->grid[4][3], 0);
  EXPECT_EQ(level->grid[40][30], 1);

  // A 2 in column 2, row 6 stops the reading there: the cells before it are
  // read, the rest keep the frame the reset drew.
  std::string text = "1\n";
  // The text disagrees with the frame on purpose. Columns 0 to 2 are all walls, so (1, 15) and (2,
  // 5) can be 1 only if they were read, and (2, 7) is 0 only if it was not. Column 3 is written
  // open, so a wall at (3, 0) must come from the reset.
  for (int cx = 0; cx < GridColumns; ++cx) {
    for (int cy = 0; cy < GridRows; ++cy) {
      if (cx == 2 && cy == 6) {
        text += "2 ";
      } else {
        text += cx < 3 ? "1 " : "0 ";
      }
    }
  }
  // A good record follows the broken grid to show that records are not read once the grid has
  // failed.
  text += RecordText{488, 10, 20}.text();
  read(text);
  EXPECT_EQ(level->loadedCount, 0u);
  EXPECT_EQ(level->grid[1][15], 1);
  EXPECT_EQ(level->grid[2][5], 1);
  EXPECT_EQ(level->grid[2][6], 0);
  EXPECT_EQ(level->grid[2][7], 0);
  EXPECT_EQ(level->grid[3][0], 1);  // still the frame
  EXPECT_EQ(level->grid[5][5], 0);
}

TEST_F(LoaderTest, RecordsBeyond1024AreIgnored) {
  std::string text = GridText();
  // Each x equals the record's position, so x 1023 in the last slot shows that the first 1024 were
  // kept and the six after them dropped.
  for (int i = 0; i < 1030; ++i) text += RecordText{488, float(i), 1}.text();
  read(text);
  EXPECT_EQ(level->loadedCount, 1024u);
  EXPECT_EQ(level->loaded[1023]->x, 1023);
}

// A file of the test's own in a fresh folder, removed with the test.
class LoadLevelFileTest : public LevelTest {
 protected:
  // The base class has to run first, as it creates the level the tests load into. The process id
  // in the folder name keeps test programs running at the same time out of each other's files.
  void SetUp() override {
    LevelTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("load_level_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    LevelTest::TearDown();
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder / name;
    // Binary mode writes the line ends exactly as given. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before a test opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path folder;
};

TEST_F(LoadLevelFileTest, ALevelFileIsLoadedAsLoadLevelReadsItAndChecked) {
  std::string error;
  ASSERT_TRUE(LoadLevelFile(*level, Fixtures + "small.it", error)) << error;
  EXPECT_EQ(level->loadedCount, 4u);
  EXPECT_EQ(level->grid[10][5], 1);

  // Both records are well formed and would load; it is the rule check after loading that refuses
  // the second player. The level still holds the four records of small.it at this point, so the
  // empty level expected below is a real change.
  const std::string path = write("twice.it", LevelText({{PlayerNumber, 100, 500}, {PlayerNumber, 200, 500}}));
  EXPECT_FALSE(LoadLevelFile(*level, path, error));
  EXPECT_EQ(error, path + ": record 2: a second player");
  // A level that fails is left empty, as a missing file leaves it.
  EXPECT_EQ(level->loadedCount, 0u);

  EXPECT_FALSE(LoadLevelFile(*level, Fixtures + "no_such_level.it", error));
  EXPECT_EQ(error, Fixtures + "no_such_level.it: cannot open");
}

TEST_F(LoadLevelFileTest, ASourceIsCompiledWithItsSharedLegend) {
  // The map is 40 by 30 characters: two solid rows around 28 with walls at both ends. Row 5 gets
  // the ghost in column 10 and its tomb in column 12, row 20 the player in column 20.
  std::string map = std::string(40, '#') + "\n";
  for (int row = 1; row < 29; ++row) {
    std::string cells = "#" + std::string(38, '.') + "#";
    if (row == 5) cells.replace(10, 3, "G.g");
    if (row == 20) cells[20] = '@';
    map += cells + "\n";
  }
  map += std::string(40, '#') + "\n";
  // The shared file must lie in the same folder, and the source names it without its ending. It
  // supplies '@' and 'G', while 'g' comes from the source's own legend.
  write("shared.lvl", "legend\n@ = player\nG = ghost 4\n");
  const std::string path = write("mine.lvl", "use shared\nlegend\ng = tomb of ghost 4\nmap\n" + map);
  std::string error;
  ASSERT_TRUE(LoadLevelFile(*level, path, error)) << error;
  ASSERT_EQ(level->loadedCount, 3u);
  EXPECT_EQ(level->loaded[0]->pictures[0], GhostNumber);
  EXPECT_EQ(level->loaded[0]->ownId, 4);
  EXPECT_EQ(level->loaded[1]->pictures[0], GhostTombNumber);
  EXPECT_EQ(level->loaded[2]->pictures[0], PlayerNumber);
  EXPECT_EQ(level->grid[0][5], 1);
  EXPECT_EQ(level->grid[10][5], 0);

  // The compiler's errors come through; the level is left empty.
  const std::string bad = write("bad.lvl", "use shared\nlegend\ng = tomb of ghost 5\nmap\n" + map);
  EXPECT_FALSE(LoadLevelFile(*level, bad, error));
  EXPECT_EQ(error, bad + ":10:13: the tomb names ghost 5, which the level does not hold");
  EXPECT_EQ(level->loadedCount, 0u);

  // A road on the edge passes the compiler but leaves the edge open.
  std::string open = map;
  // Index 3 falls in the first line of the map, which makes it column 3 of row 0. The message has
  // no line and column of the source, because it comes from the check on the loaded grid.
  open[3] = 'r';
  const std::string road = write("road.lvl", "use shared\nlegend\ng = tomb of ghost 4\nr = road 0\nmap\n" + open);
  EXPECT_FALSE(LoadLevelFile(*level, road, error));
  EXPECT_EQ(error, road + ": the field's edge must be closed (column 3, row 0)");
}

}  // namespace
