// Checks every shipped level file as the game loads it: the player stands on a
// free cell, the foes are counted, every tomb and waypoint is tied to its
// creature, every foe and tomb can be reached on foot, every wall is a visible
// solid thing and every solid thing is a wall, no tree loses its crown to the
// top edge, and the charges a chapter carries cover the throws its levels need.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <queue>
#include <string>
#include <vector>

#include "game/playfield.h"
#include "gfx/catalogue.h"
#include "gfx/texture_arrays.h"
#include "tests/levels/shipped_levels.h"
#include "world/classify.h"
#include "world/level.h"
#include "world/loader.h"

namespace {

// Gives every catalogue picture its registry number without loading it, as
// the asset loading would.
void NumberCatalogue() {
  ResetTextureRegistry();
  for (const CatalogueEntry& entry : Catalogue()) {
    Texture* texture = TextureArrayOf(entry.array).at(entry.index);
    texture->number = TextureCount;
    TextureRegistry[TextureCount++] = texture;
  }
}

bool In(const Texture* t, const Texture* array, int count) { return t >= array && t < array + count; }

// Upright scenery that stands in the way.
bool IsSolid(const Texture* t) {
  return In(t, GraveTextures, 35) || In(t, TreeTextures, 7) || In(t, BenchTextures, 3) || In(t, StoneTextures, 3) ||
         In(t, FenceTextures, 3) || t == &DecorTombTexture;
}

bool Edge(int cx, int cy) { return cx == 0 || cy == 0 || cx == 39 || cy == 29; }

// A freshly loaded and sorted level.
class LevelFile : public CheckedLevelTest {
 protected:
  static void SetUpTestSuite() { NumberCatalogue(); }
  static void TearDownTestSuite() { ResetTextureRegistry(); }

  bool Wall(int cx, int cy) const { return level->grid[cx][cy] != 0; }

  // Cells the player can walk to from its start, moving from cell to cell.
  std::vector<std::vector<bool>> Walkable() const {
    std::vector<std::vector<bool>> seen(GridColumns, std::vector<bool>(GridRows, false));
    const Player& p = level->playingPlayer();
    std::queue<std::pair<int, int>> open;
    open.push({CellIndex(p.x), CellIndex(p.y)});
    seen[CellIndex(p.x)][CellIndex(p.y)] = true;
    while (!open.empty()) {
      auto [cx, cy] = open.front();
      open.pop();
      const int dx[] = {1, -1, 0, 0};
      const int dy[] = {0, 0, 1, -1};
      for (int i = 0; i < 4; ++i) {
        int nx = cx + dx[i];
        int ny = cy + dy[i];
        if (nx < 0 || ny < 0 || nx >= GridColumns || ny >= GridRows || seen[nx][ny] || Wall(nx, ny)) continue;
        seen[nx][ny] = true;
        open.push({nx, ny});
      }
    }
    return seen;
  }

  // Whether the player can stand within range (on both axes) of a point.
  static bool Near(const std::vector<std::vector<bool>>& walkable, float x, float y, float range) {
    for (int cx = 0; cx < GridColumns; ++cx)
      for (int cy = 0; cy < GridRows; ++cy)
        if (walkable[cx][cy] && std::fabs(cx * 20 + 10 - x) < range && std::fabs(cy * 20 + 10 - y) < range) return true;
    return false;
  }

  std::vector<const Actor*> Creatures() const {
    std::vector<const Actor*> all;
    for (int i = 0; i < level->soulCount; ++i) all.push_back(&level->souls[i]);
    for (int i = 0; i < level->ghostCount; ++i) all.push_back(&level->ghosts[i]);
    for (int i = 0; i < level->phantomCount; ++i) all.push_back(&level->phantoms[i]);
    for (int i = 0; i < level->horrorCount; ++i) all.push_back(&level->horrors[i]);
    for (int i = 0; i < level->dogCount; ++i) all.push_back(&level->dogs[i]);
    return all;
  }
};

TEST_P(LevelFile, PlayerStartsOnAFreeCellInsideTheField) {
  int players = 0;
  for (uint32_t i = 0; i < level->loadedCount; ++i)
    if (PictureTexture(level->loaded[i]->pictures[0]) == &PlayerFrames[82]) ++players;
  EXPECT_EQ(players, 1);
  const Player& p = level->playingPlayer();
  EXPECT_FALSE(CellBlocked(*level, p.x, p.y)) << p.x << ", " << p.y;
  EXPECT_FALSE(Edge(CellIndex(p.x), CellIndex(p.y)));
}

TEST_P(LevelFile, CountsItsFoes) {
  int foes = level->soulCount + level->ghostCount + level->phantomCount + level->horrorCount + level->tombCount;
  EXPECT_GT(foes, 0);
  EXPECT_EQ(level->foesLeft, foes);
  if (GetParam() == 0) {
    EXPECT_EQ(level->foesLeft, 6);
  }
}

TEST_P(LevelFile, TiesEveryTombAndWaypointToItsCreature) {
  for (int i = 0; i < level->tombCount; ++i) {
    const Tomb& t = level->tombs[i];
    ASSERT_NE(t.linked, nullptr) << "tomb " << i << " names " << t.linkId;
    EXPECT_EQ(t.linked->ownId, t.linkId);
    const Texture* kind = PictureTexture(t.pictures[0]);
    const Actor* c = t.linked;
    bool match = (kind == &GhostTombFrames[0] && PictureTexture(c->pictures[0]) == &GhostFrames[31]) ||
                 (kind == &HorrorTombFrames[0] && PictureTexture(c->pictures[0]) == &HorrorFrames[31]) ||
                 (kind == &SoulTombFrames[0] && PictureTexture(c->pictures[0]) == &SoulFrames[28]) ||
                 (kind == &PhantomTombFrames[0] && PictureTexture(c->pictures[0]) == &PhantomFrames[0]);
    EXPECT_TRUE(match) << "tomb " << i << " stands for another kind of creature";
  }
  for (uint32_t i = 0; i < level->loadedCount; ++i) {
    const Actor& r = *level->loaded[i];
    if (PictureTexture(r.pictures[0]) != &PointTexture) continue;
    int ends = 0;
    for (int s = 0; s < level->soulCount; ++s)
      if (level->souls[s].ownId == r.linkId && level->souls[s].pointAX == r.x && level->souls[s].pointAY == r.y) ++ends;
    for (int d = 0; d < level->dogCount; ++d)
      if (level->dogs[d].ownId == r.linkId && level->dogs[d].pointAX == r.x && level->dogs[d].pointAY == r.y) ++ends;
    EXPECT_EQ(ends, 1) << "waypoint for " << r.linkId;
  }
  // Identifiers are unique, so no link can fall on the wrong creature.
  std::vector<int> ids;
  for (const Actor* c : Creatures()) ids.push_back(c->ownId);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
}

TEST_P(LevelFile, EveryFoeAndTombCanBeReachedOnFoot) {
  auto walkable = Walkable();
  for (int i = 0; i < level->tombCount; ++i) {
    const Tomb& t = level->tombs[i];
    EXPECT_TRUE(Near(walkable, t.x, t.y, 40)) << "tomb at " << t.x << ", " << t.y;
  }
  for (const Actor* c : Creatures())
    EXPECT_TRUE(Near(walkable, c->x, c->y, 30)) << "creature at " << c->x << ", " << c->y;
}

TEST_P(LevelFile, WallsAreTheSolidThingsOnTheMap) {
  std::vector<const Actor*> solid;
  for (uint32_t i = 0; i < level->loadedCount; ++i) {
    const Actor* r = level->loaded[i];
    if (!r->removed && IsSolid(PictureTexture(r->pictures[0]))) solid.push_back(r);
  }
  for (int cx = 0; cx < 40; ++cx) {
    for (int cy = 0; cy < 30; ++cy) {
      if (!Wall(cx, cy) || Edge(cx, cy)) continue;
      float x = cx * 20 + 10;
      float y = cy * 20 + 10;
      bool covered = std::any_of(solid.begin(), solid.end(), [&](const Actor* r) {
        float s = r->scale;
        return x > r->x - 50 * s && x < r->x + 50 * s && y > r->y - 70 * s && y < r->y + 30 * s;
      });
      EXPECT_TRUE(covered) << "a wall nobody sees at cell " << cx << ", " << cy;
    }
  }
  for (const Actor* r : solid) {
    if (PictureTexture(r->pictures[0]) == &FenceTextures[2]) {
      // A gate is open between its posts.
      EXPECT_TRUE(CellBlocked(*level, r->x - 40, r->y - 1) && CellBlocked(*level, r->x + 40, r->y - 1))
          << r->x << ", " << r->y;
      EXPECT_FALSE(CellBlocked(*level, r->x, r->y - 1)) << r->x << ", " << r->y;
    } else {
      EXPECT_TRUE(CellBlocked(*level, r->x, r->y - 1))
          << "a solid thing the player walks through at " << r->x << ", " << r->y;
    }
  }
}

TEST_P(LevelFile, TreesKeepTheirCrownsOnScreen) {
  // A sprite's top edge is 70 (scaled) above its foot; a tree standing too
  // close to the top of the field shows a trunk whose crown is cut away.
  for (uint32_t i = 0; i < level->loadedCount; ++i) {
    const Actor* r = level->loaded[i];
    if (r->removed || !In(PictureTexture(r->pictures[0]), TreeTextures, 7)) continue;
    EXPECT_GE(r->y + r->yOffset - 70 * r->scale, -25 * r->scale) << "a tree at " << r->x << ", " << r->y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFile, testing::Range(0, CheckedLevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return CheckedLevelName(info.param); });

// Creatures with no tomb can only be sent away with water.
template <typename Creature>
int Untombed(const Level& level, const Creature* table, int count) {
  int needed = 0;
  for (int i = 0; i < count; ++i) {
    bool tomb = false;
    for (int t = 0; t < level.tombCount; ++t) tomb = tomb || level.tombs[t].linked == &table[i];
    if (!tomb) ++needed;
  }
  return needed;
}

int ThrowsNeeded(const Level& level) {
  return Untombed(level, level.souls, level.soulCount) + Untombed(level, level.ghosts, level.ghostCount) +
         Untombed(level, level.phantoms, level.phantomCount) + Untombed(level, level.horrors, level.horrorCount);
}

// A player who throws only where nothing else will do carries enough charges
// into every level and finishes each chapter with seven or more.
TEST(LevelChapters, ChargesCoverTheThrowsAndLeaveTheBestMedalWithinReach) {
  NumberCatalogue();
  ASSERT_EQ(chdir(ZEZAD_BINARY_DIR), 0);
  const LevelSet& set = CheckedSet();
  if (set.chapters.empty()) GTEST_SKIP() << "level data not built";
  for (size_t chapter = 0; chapter < set.chapters.size(); ++chapter) {
    const LevelChapter& rules = set.chapters[chapter];
    int charges = rules.startCharges;
    for (uint32_t n = rules.firstLevel; n < rules.firstLevel + rules.levelCount; ++n) {
      ASSERT_TRUE(StartCheckedLevel(int(n))) << CheckedLevelFile(int(n));
      int needed = ThrowsNeeded(*CurrentLevel);
      EndCheckedLevel();
      EXPECT_LE(needed, charges) << "level " << n;
      charges -= needed;
      if (EndsChapter(set, n)) {
        EXPECT_GE(charges, 7) << "chapter " << chapter + 1;
      } else {
        charges = std::min(rules.cap, charges + rules.gain);
      }
    }
  }
  ResetTextureRegistry();
}

}  // namespace
