/*
 * Readies the game to play a recorded run: the recording's settings replace the live ones, then
 * hooks tie its level starts and the hurrying to the game. TakeReplaySettings hands its result
 * over in globals such as Config and PlaySeed, so it has to run before start-up uses them. The
 * other two functions only store lambdas, which run later, during play.
 */
#include "app/replay_setup.h"

#include "core/assists.h"
#include "core/binding_check.h"
#include "core/config.h"
#include "core/frame_clock.h"
#include "core/screen_info.h"
#include "game/level_flow.h"
#include "game/level_start.h"
#include "game/replay_header.h"
#include "save/progress.h"
#include "save/start_progress.h"
#include "sound/sound.h"
#include "world/random.h"

bool TakeReplaySettings(const Replay& replay, std::string& error) {
  if (replay.aspect > uint8_t(AspectRule::Integer) || replay.width == 0 || replay.height == 0) {
    error = "the replay's window is out of range";
    return false;
  }
  // Config.keys is indexed with b.key further down without another check, so a bad key has to be
  // refused here.
  for (const ReplayBinding& b : replay.bindings) {
    if (!SettingsFileTakesBinding(b.key, b.binding)) {
      error = "the replay binds a key out of range (" + std::to_string(b.key) + " = " + std::to_string(b.binding) + ")";
      return false;
    }
  }
  // What the menus can start a level with, and nothing else.
  for (const ReplayItem& item : replay.items) {
    if (item.kind == ReplayKind::StartLevel && (item.b < 0 || item.b > 9 || item.c < 1 || item.c > 3)) {
      error = "the replay starts a level with charges or courage out of range (" + std::to_string(item.b) + ", " +
              std::to_string(item.c) + ")";
      return false;
    }
  }
  // The refusals above leave Config untouched; one by TakeAssists comes after this reset, so a
  // caller that still needs the old settings copies them first.
  Config = GameConfig{};
  if (!TakeAssists(replay.assists, Config, error)) return false;
  Config.aspect = AspectRule(replay.aspect);
  // Clears the default bindings too, or a key the recording left unbound would still act.
  Config.keys.fill(0);
  for (const ReplayBinding& b : replay.bindings) Config.keys[b.key] = b.binding;
  Config.timed = replay.timed;
  PlaySeed = replay.playSeed;
  // A replay starts from the progress its recording began with (a fresh
  // save's before version 3) and leaves the player's progress and settings
  // alone.
  ReplayedProgress = {replay.startProgress, replay.levelSet, replay.startSetProgress};
  SaveFileInUse = false;
  ConfigFileInUse = false;
  return true;
}

void HookLevelStarts(ReplayHooks& hooks, const Replay& replay, std::string& problem) {
  // problem and replay are held by reference and must outlive the hooks.
  hooks.startLevel = [&problem, &replay](int32_t level, int32_t charges, int32_t courage) {
    std::string why;
    const LevelSet* set = ReplaySet(replay, why);
    if (set == nullptr) {
      problem = why;
    } else if (level < 0 || !StartLevelWith(*set, uint32_t(level), charges, courage)) {
      problem = "a level that does not exist";
    }
  };
}

void HurryToLastLevel(ReplayHooks& hooks, const Replay& replay) {
  if (replay.times.empty()) return;
  // Hurries, with the sound paused, until the last cleared level is first in play; reached then
  // stays set, so later calls leave the sound alone.
  hooks.hurry = [level = replay.times.back().level, reached = false]() mutable {
    if (reached) return false;
    reached = GameState == StatePlaying && LevelNumber == level;
    PauseSound(!reached);
    return !reached;
  };
}
