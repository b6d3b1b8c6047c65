// The level compiler: what it makes of each kind of object, and the sources
// it refuses because the level would be wrong for a player.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/catalogue.h"
#include "tools/levels/level_source.h"
#include "world/picture_numbers.h"

namespace {

namespace fs = std::filesystem;

// A 40 x 30 map with the closed edge, free inside.
struct Map {
  std::vector<std::string> rows;
  Map() {
    rows.assign(30, "#" + std::string(38, '.') + "#");
    rows.front() = rows.back() = std::string(40, '#');
  }
  Map& put(int x, int y, const std::string& text) {
    rows[y].replace(x, text.size(), text);
    return *this;
  }
  std::string text() const {
    std::string all;
    for (const std::string& r : rows) all += r + "\n";
    return all;
  }
};

class LevelSource : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("level_source_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  bool Compile(const std::string& legend, const Map& map, const std::string& objects = "") {
    std::ofstream(folder / "t.lvl") << "legend\n" << legend << "map\n" << map.text() << "objects\n" << objects;
    return levelc::CompileLevelSource((folder / "t.lvl").string(), level, error);
  }

  const levelc::LevelRecord* First(int texture) const {
    for (const levelc::LevelRecord& r : level.records)
      if (r.textures[0] == texture) return &r;
    return nullptr;
  }

  fs::path folder;
  levelc::CompiledLevel level;
  std::string error;
};

TEST_F(LevelSource, CreaturesTombsAndWaypointsGetTheirStripsAndLinks) {
  Map map;
  map.put(5, 5, "G").put(10, 5, "g").put(5, 10, "S").put(15, 10, "s").put(20, 20, "@").put(30, 5, "P");
  ASSERT_TRUE(
      Compile("G = ghost 3\ng = tomb of ghost 3\nS = soul 4\ns = waypoint of soul 4\n@ = player\n"
              "P = phantom 5\n",
              map))
      << error;

  const levelc::LevelRecord* ghost = First(GhostNumber);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->x, 110);
  EXPECT_EQ(ghost->y, 110);
  EXPECT_EQ(ghost->facing, 3);
  EXPECT_EQ(ghost->layer, 2);
  EXPECT_EQ(ghost->ownId, 3);
  // Every facing's strip starts at the first picture a ghost has, frame 3.
  for (int d = 0; d < 4; ++d) EXPECT_EQ(ghost->textures[1 + d], CatalogueNumber(TextureArray::GhostFrames, 14 * d + 3));

  const levelc::LevelRecord* tomb = First(GhostTombNumber);
  ASSERT_NE(tomb, nullptr);
  EXPECT_EQ(tomb->linkId, 3);
  EXPECT_EQ(tomb->ownId, 0);
  EXPECT_EQ(tomb->facing, 0);

  const levelc::LevelRecord* point = First(WaypointNumber);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->linkId, 4);
  EXPECT_EQ(point->x, 310);

  const levelc::LevelRecord* player = First(PlayerNumber);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->textures[1], CatalogueNumber(TextureArray::PlayerFrames, 0));
  EXPECT_EQ(player->textures[4], CatalogueNumber(TextureArray::PlayerFrames, 3 * 41));

  const levelc::LevelRecord* phantom = First(PhantomNumber);
  ASSERT_NE(phantom, nullptr);
  EXPECT_EQ(phantom->textures[1], 0);
  EXPECT_EQ(phantom->ownId, 5);
}

TEST_F(LevelSource, SolidSceneryMakesItsCellsWalls) {
  Map map;
  map.put(2, 3, "nnnn")
      .put(10, 3, "=====")
      .put(20, 4, "|")
      .put(20, 5, "|")
      .put(20, 6, "|")
      .put(20, 7, "|")
      .put(20, 8, "|")
      .put(5, 20, "@")
      .put(30, 20, "*");
  ASSERT_TRUE(Compile("n = grave 4\n= = gate\n| = sidefence\n@ = player\n* = flowers 1\n", map)) << error;
  // Two graves of two cells each.
  for (int x = 2; x < 6; ++x) EXPECT_EQ(level.cell(x, 3), 1) << x;
  int graves = 0;
  for (const levelc::LevelRecord& r : level.records)
    if (r.textures[0] == CatalogueNumber(TextureArray::GraveTextures, 4)) ++graves;
  EXPECT_EQ(graves, 2);
  // A gate stands on its posts and is open between them.
  EXPECT_EQ(level.cell(10, 3), 1);
  EXPECT_EQ(level.cell(14, 3), 1);
  for (int x = 11; x < 14; ++x) EXPECT_EQ(level.cell(x, 3), 0) << x;
  // A fence down the map: one piece over five cells, its foot 70 below its top.
  for (int y = 4; y < 9; ++y) EXPECT_EQ(level.cell(20, y), 1) << y;
  const levelc::LevelRecord* side = First(CatalogueNumber(TextureArray::FenceTextures, 1));
  ASSERT_NE(side, nullptr);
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

TEST_F(LevelSource, WritesTheHeaderTheGridAndFifteenValuesARecord) {
  Map map;
  map.put(5, 5, "@").put(8, 8, "G");
  ASSERT_TRUE(Compile("@ = player\nG = ghost 1\n", map)) << error;
  fs::path out = folder / "t.it";
  ASSERT_TRUE(levelc::WriteLevelFile(out.string(), level, error)) << error;
  std::ifstream in(out);
  std::vector<std::string> values;
  for (std::string v; in >> v;) values.push_back(v);
  ASSERT_EQ(values.size(), 1u + 41 * 31 + 15 * level.records.size());
  // Column 0 comes first, all of it a wall.
  for (int y = 0; y < 30; ++y) EXPECT_EQ(values[1 + y], "1");
  // Cell (5, 5) is free.
  EXPECT_EQ(values[1 + 5 * 31 + 5], "0");
}

struct Refusal {
  const char* name;
  const char* legend;
  std::vector<std::pair<std::pair<int, int>, std::string>> marks;
  const char* objects;
  const char* message;
};

class LevelSourceRefuses : public LevelSource, public testing::WithParamInterface<Refusal> {};

TEST_P(LevelSourceRefuses, WithAReason) {
  const Refusal& r = GetParam();
  Map map;
  map.put(3, 25, "@");
  for (const auto& [at, text] : r.marks) map.put(at.first, at.second, text);
  EXPECT_FALSE(Compile(std::string("@ = player\n") + r.legend, map, r.objects));
  EXPECT_NE(error.find(r.message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelSourceRefuses,
    testing::Values(
        Refusal{"InvisibleWall", "", {{{10, 10}, "#"}}, "", "would block unseen"},
        Refusal{"OpenEdge", "", {{{0, 10}, "."}}, "", "edge must be closed"},
        Refusal{"BrokenGrave", "n = grave 1\n", {{{10, 10}, "nnn"}}, "", "a run of 'n' is 3 cells"},
        Refusal{"TombOfNobody", "g = tomb of ghost 7\n", {{{10, 10}, "g"}}, "", "does not hold"},
        Refusal{"TombOfAnotherKind",
                "S = soul 2\ng = tomb of ghost 2\n",
                {{{10, 10}, "S"}, {{12, 10}, "g"}},
                "",
                "does not hold"},
        Refusal{"CreatureTwice", "G = ghost 1\n", {{{10, 10}, "G"}, {{20, 10}, "G"}}, "", "placed twice"},
        Refusal{"SharedIdentifier", "G = ghost 1\nS = soul 1\n", {{{10, 10}, "G"}, {{20, 10}, "S"}}, "", "is taken"},
        Refusal{"UnknownLetter", "", {{{10, 10}, "Q"}}, "", "not in the legend"},
        Refusal{
            "FencesTouchingAtACorner",
            "- = fence\n| = sidefence\n",
            {{{10, 10}, "-----"}, {{15, 11}, "|"}, {{15, 12}, "|"}, {{15, 13}, "|"}, {{15, 14}, "|"}, {{15, 15}, "|"}},
            "",
            "meet only at a corner"},
        Refusal{"SolidThingByPixel", "", {}, "grave 3 at 200 200\n", "place it in the map"},
        Refusal{"SecondTomb",
                "G = ghost 1\ng = tomb of ghost 1\nh = tomb of ghost 1\n",
                {{{10, 10}, "G"}, {{12, 10}, "g"}, {{14, 10}, "h"}},
                "",
                "a second tomb"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(LevelSource, RefusesALevelWithoutAPlayer) {
  Map map;
  map.put(10, 10, "G");
  EXPECT_FALSE(Compile("G = ghost 1\n", map));
  EXPECT_NE(error.find("no player"), std::string::npos) << error;
}

TEST_F(LevelSource, RefusesAShortMapRow) {
  Map map;
  map.rows[7].pop_back();
  EXPECT_FALSE(Compile("", map));
  EXPECT_NE(error.find("needs 40 cells"), std::string::npos) << error;
}

}  // namespace
