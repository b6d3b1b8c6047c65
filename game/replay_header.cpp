/*
 * Fills a recording's header from the running game, and checks before playback that the level
 * files it noted are here unchanged. NewReplay takes what is fixed at the start; after each frame
 * NoteLevelFiles and then NoteRun add what has happened since. That order matters because NoteRun
 * looks for the progress of the set whose id NoteLevelFiles has just noted. Both spot news by
 * comparing a counter of the run state with the value they saw last.
 */
#include "game/replay_header.h"

#include <algorithm>

#include "core/assists.h"
#include "core/config.h"
#include "core/version.h"
#include "game/assists.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "save/set_progress.h"
#include "save/start_progress.h"
#include "world/random.h"

Replay NewReplay(uint16_t width, uint16_t height) {
  Replay replay;
  replay.playSeed = PlaySeed;
  replay.width = width;
  replay.height = height;
  replay.aspect = uint8_t(Config.aspect);
  for (size_t key = 0; key < Config.keys.size(); ++key) {
    // A key with the value 0 is left out; index and value are each stored in one byte.
    if (Config.keys[key] != 0) replay.bindings.push_back({uint8_t(key), uint8_t(Config.keys[key])});
  }
  replay.gameVersion = std::string(GameVersion).substr(0, MaxReplayVersionLength);
  replay.playerName = Config.playerName.substr(0, MaxReplayNameLength);
  replay.timed = Config.timed;
  replay.assists = AssistsOf(Config);
  return replay;
}

void NoteRun(RunNotes& notes, Replay& replay) {
  // Replaced on every call, so the list after the last frame covers the whole run.
  replay.assistsUsed = AssistsUsedInRun();
  if (!notes.progressNoted) {
    notes.progressNoted = true;
    // Starting from the present count keeps a level cleared before the notes began from being
    // taken for a new one.
    notes.clearsSeen = LevelsCleared;
    replay.startProgress = FormatStartProgress();
  }
  // Waits until the progress in memory belongs to the noted set, then is filled once; later frames
  // leave it alone, or it would no longer show the state at the start.
  if (!replay.levelSet.empty() && replay.startSetProgress.empty() && SetIdOf(OtherSetProgress) == replay.levelSet)
    replay.startSetProgress = FormatSetProgress(OtherSetProgress);
  if (replay.timed) {
    NoteClearedTimes(notes.clearsSeen, replay.times);
  } else {
    notes.clearsSeen = LevelsCleared;
  }
}

// Adds at most one time a call, as ClearedLevel and ClearedMs hold a single clear; it has to be
// called before the next level is cleared. With the list full, the count is still taken over and
// the time dropped.
void NoteClearedTimes(uint32_t& clearsSeen, std::vector<ReplayLevelTime>& times) {
  if (clearsSeen == LevelsCleared) return;
  clearsSeen = LevelsCleared;
  if (times.size() < MaxReplayTimes) times.push_back({ClearedLevel, ClearedMs});
}

namespace {

// The training is every set's own, and names none.
std::string LevelFileOf(const LevelSet* set, uint32_t level) {
  if (level == 0) return TrainingLevelPath;
  // Without a set there is no path; ReplayLevelsAreHere also meets an empty path for a level the
  // set does not hold.
  return set == nullptr ? std::string() : LevelPath(*set, level);
}

}  // namespace

void NoteLevelFiles(LevelFileNotes& notes, Replay& replay) {
  if (notes.loadsSeen == LevelLoads) return;
  notes.loadsSeen = LevelLoads;
  // Level 0 is the training, which must not put a set's name into the replay.
  const LevelSet* set = LevelNumber == 0 ? nullptr : &PlayingSet();
  if (set != nullptr && !IsBuiltinSet(*set) && replay.levelSet.empty()) replay.levelSet = set->id;
  for (const ReplayLevelHash& noted : replay.levelHashes) {
    // A level loaded again keeps the hash of its first load.
    if (noted.level == LevelNumber) return;
  }
  if (replay.levelHashes.size() >= MaxReplayLevelHashes) return;
  replay.levelHashes.push_back({LevelNumber, LevelFileHash(LevelFileOf(set, LevelNumber))});
}

const LevelSet* ReplaySet(const Replay& replay, std::string& error) {
  std::string why;
  const LevelSet* set = FindLevelSet(replay.levelSet, why);
  if (set == nullptr) error = "the replay's level set '" + replay.levelSet + "' is not here (" + why + ")";
  return set;
}

bool ReplayLevelsAreHere(const Replay& replay, std::string& error) {
  // Also true for an empty list: a replay without hashes needs no set and passes.
  const bool onlyTheTraining = std::all_of(replay.levelHashes.begin(), replay.levelHashes.end(),
                                           [](const ReplayLevelHash& noted) { return noted.level == 0; });
  // The training's file is found without any set's manifest.
  const LevelSet* set = onlyTheTraining ? nullptr : ReplaySet(replay, error);
  if (!onlyTheTraining && set == nullptr) return false;
  for (const ReplayLevelHash& noted : replay.levelHashes) {
    const std::string path = LevelFileOf(set, noted.level);
    // The empty path is tested first, so that no hash is asked for without a file.
    if (path.empty() || LevelFileHash(path) != noted.hash) {
      error = "the replay was recorded on another version of level " + std::to_string(noted.level) +
              (path.empty() ? std::string(", which its set does not hold") : " (" + path + ")");
      return false;
    }
  }
  return true;
}
