/*
 * Chains the play state into one running sum: FoldFrame passes the run's sum through
 * FoldGameState, which folds the globals, the player and then the level's tables. The set and
 * order of the folds must stay as they are for the sums of stored replays to match.
 */
#include "game/state_checksum.h"

#include <algorithm>

#include "core/frame_clock.h"
#include "game/level_flow.h"
#include "platform/replay_file.h"
#include "world/level.h"
#include "world/level_tables.h"
#include "world/random.h"

namespace {

// Reads the value's raw bytes, so pass plain scalars; padding in a struct has no fixed content.
template <typename T>
uint64_t Fold(uint64_t sum, const T& value) {
  return FoldChecksum(sum, &value, sizeof value);
}

uint64_t FoldActor(uint64_t sum, const Actor& actor) {
  sum = Fold(sum, actor.x);
  sum = Fold(sum, actor.y);
  sum = Fold(sum, actor.facing);
  sum = Fold(sum, actor.removed);
  return Fold(sum, actor.leaving);
}

template <typename T, size_t N>
uint64_t FoldTable(uint64_t sum, const T (&table)[N], int32_t count) {
  // A count of -1 gives 0 and one above N gives N, keeping the loop inside the table.
  const size_t used = std::min(N, size_t(std::max(count, 0)));
  for (size_t i = 0; i < used; ++i) sum = FoldActor(sum, table[i]);
  return sum;
}

}  // namespace

uint64_t FoldGameState(uint64_t sum) {
  sum = Fold(sum, GameState);
  sum = Fold(sum, LevelNumber);
  sum = Fold(sum, PlayRandom.state);
  const Level* level = CurrentLevel;
  if (level == nullptr) return sum;
  const Player& player = level->playingPlayer();
  sum = FoldActor(sum, player);
  // A level on its way out, which a start replaces at the fade's darkest
  // point, counts as having no courage left, as the stored replays' sums have
  // it.
  const int32_t courage = LevelStartPending ? 0 : player.courage;
  sum = Fold(sum, courage);
  sum = Fold(sum, player.charges);
  sum = Fold(sum, level->foesLeft);
  ForEachTable(*level, AllTables{},
               [&](Table, const auto& records, int32_t count) { sum = FoldTable(sum, records, count); });
  return sum;
}

bool FoldFrame(RunChecksum& run) {
  run.sum = FoldGameState(run.sum);
  return ++run.frames % ReplayCheckpointFrames == 0;
}
