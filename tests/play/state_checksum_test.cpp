#include <functional>

#include "game/state_checksum.h"
#include "platform/replay_file.h"
#include "play_fixture.h"
#include "world/level.h"
#include "world/random.h"

namespace {

using StateChecksumTest = PlayFixture;

// A replay ends in another sum when anything that decides play went another
// way: any creature, any tomb, the play stream of random numbers.
TEST_F(StateChecksumTest, EveryTableAndThePlayStreamCount) {
  // clang-format off
  const struct {
    const char* name;
    std::function<void(Level&)> change;
  } cases[] = {
      {"player", [](Level& l) { l.playingPlayer().x += 1; }},
      {"dog", [](Level& l) { l.dogs[0].y += 1; }},
      {"soul", [](Level& l) { l.souls[0].leaving = true; }},
      {"ghost", [](Level& l) { l.ghosts[0].facing += 1; }},
      {"phantom", [](Level& l) { l.phantoms[0].x += 1; }},
      {"horror", [](Level& l) { l.horrors[0].removed = true; }},
      {"tomb", [](Level& l) { l.tombs[0].x += 1; }},
      {"foes left", [](Level& l) { l.foesLeft += 1; }},
      {"play stream", [](Level&) { PlayRandomBelow(10); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Level& level = FreshLevel();
    level.dogCount = level.soulCount = level.ghostCount = 1;
    level.phantomCount = level.horrorCount = level.tombCount = 1;
    const uint64_t before = FoldGameState(ChecksumStart);
    EXPECT_EQ(FoldGameState(ChecksumStart), before);
    c.change(level);
    EXPECT_NE(FoldGameState(ChecksumStart), before);
  }
}

// Records past a table's count are not in play and leave the sum alone.
TEST_F(StateChecksumTest, RecordsPastTheCountsDoNotCount) {
  Level& level = FreshLevel();
  level.tombCount = 1;
  const uint64_t before = FoldGameState(ChecksumStart);
  level.tombs[1].x += 1;
  level.dogs[0].x += 1;
  EXPECT_EQ(FoldGameState(ChecksumStart), before);
}

}  // namespace
