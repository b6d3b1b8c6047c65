/*
 * Finds, reads and keeps level sets, and switches the one in play. The game's own set is read on
 * first use and held until ForgetBuiltinSet; FindLevelSet looks for others among the kept sets
 * before it reads a manifest. PlayingLevelSet is null for the game's own set and otherwise points
 * at the caller's set, which must outlive its play, as those from KeepLevelSet do.
 */
#include "game/level_sets.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/messages.h"
#include "game/level_flow.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/replay_file.h"
#include "save/progress.h"
#include "save/set_progress.h"

namespace {

constexpr uint32_t BuiltinChapterLevels = 10;

// The shape game_save.sav keeps: three chapters of ten levels.
bool FitsTheSaveFile(const LevelSet& set, std::string& error) {
  bool fits = set.chapters.size() == size_t(ChapterCount);
  for (const LevelChapter& chapter : set.chapters) fits = fits && chapter.levelCount == BuiltinChapterLevels;
  if (!fits) error = std::string(BuiltinSetPath) + ": the game's own levels are three chapters of ten";
  return fits;
}

LevelSet ReadBuiltinSet() {
  LevelSet set;
  std::string error;
  if (ReadLevelSet(BuiltinSetPath, set, error) && FitsTheSaveFile(set, error)) return set;
  std::fprintf(stderr, "zezad: %s\n", error.c_str());
  ThePlatform().ShowMessageBox(MessageCaption, LevelSetMessage);
  // BuiltinSet holds this empty set as it would a good one, so the message shows once and not at
  // every call; callers must cope with a set without chapters.
  return LevelSet{};
}

std::string ManifestPath(const char* parent, std::string_view id) {
  std::string path = parent;
  path += '\\';
  path.append(id);
  path += '\\';
  path += SetManifestName;
  return path;
}

bool HasFile(const std::string& path) {
  FILE* file = OpenGameFile(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// Kept sets live as long as the program: the game keeps pointers to them.
std::vector<std::unique_ptr<LevelSet>>& KeptSets() {
  // Each set has its own allocation, so its address holds when the vector grows.
  static std::vector<std::unique_ptr<LevelSet>> sets;
  return sets;
}

}  // namespace

namespace {

std::optional<LevelSet>& BuiltinSetRead() {
  static std::optional<LevelSet> set;
  return set;
}

}  // namespace

const LevelSet& BuiltinSet() {
  std::optional<LevelSet>& set = BuiltinSetRead();
  if (!set) set = ReadBuiltinSet();
  return *set;
}

// Ends the life of the set BuiltinSet handed out: nothing taken from it, such as a reference to a
// chapter, may be used afterwards. The next BuiltinSet reads the file again.
void ForgetBuiltinSet() { BuiltinSetRead().reset(); }

// Compared by address, so a copy of the game's own set does not count as it.
bool IsBuiltinSet(const LevelSet& set) { return &set == &BuiltinSet(); }

const LevelSet& PlayingSet() { return PlayingLevelSet != nullptr ? *PlayingLevelSet : BuiltinSet(); }

void PlaySet(const LevelSet& set) {
  PlayingLevelSet = IsBuiltinSet(set) ? nullptr : &set;
  // Progress already open for this set is left alone, so starting another of its levels does not
  // read it again over what is in memory.
  if (PlayingLevelSet != nullptr && SetIdOf(OtherSetProgress) != set.id) {
    OpenSetProgress(set.id, uint32_t(set.chapters.size()));
    // A continue point is kept only for a level of its own chapter.
    for (uint32_t c = 0; c < OtherSetProgress.chapterCount; ++c) {
      ChapterRecord& record = OtherSetProgress.chapters[c];
      // The sign is tested first, as the cast would turn a negative number into a huge level. If
      // chapter 0 holds level 7 and that level now belongs to chapter 1, the point is cleared.
      if (record.continueLevel < 0 || ChapterOf(set, uint32_t(record.continueLevel)) != int32_t(c))
        record.continueLevel = 0;
    }
  }
}

const LevelSet& KeepLevelSet(LevelSet set) {
  auto& kept = KeptSets();
  for (auto& held : kept) {
    if (held->id != set.id) continue;
    // In place: a set in play stays the one played.
    *held = std::move(set);
    // The set's address stays valid, but references into its old contents, such as its chapters,
    // do not.
    return *held;
  }
  kept.push_back(std::make_unique<LevelSet>(std::move(set)));
  return *kept.back();
}

const LevelSet* FindLevelSet(std::string_view id, std::string& error) {
  // An empty identifier also means the game's own set.
  if (id.empty() || id == BuiltinSet().id) return &BuiltinSet();
  for (const auto& held : KeptSets()) {
    if (held->id == id) return held.get();
  }
  // The identifier becomes a folder name in the path below, so its form is checked first.
  if (!IsSetId(id)) {
    error = std::string(id).insert(0, 1, '\'') + "' is no level set's identifier";
    return nullptr;
  }
  // A player's folder of the shipped pack's name is not that pack.
  const std::string own = ManifestPath(PlayerSetsFolder, id);
  // The player's folder wins as soon as it has a manifest; if that one cannot be read, the search
  // fails and does not turn to the shipped pack.
  return ReadKeptSet(HasFile(own) ? PlayerSetsFolder : ShippedPacksFolder, id, error);
}

const LevelSet* ReadKeptSet(const char* parent, std::string_view id, std::string& error) {
  const std::string path = ManifestPath(parent, id);
  LevelSet set;
  if (!ReadLevelSet(path, set, error)) return nullptr;
  // Sets are kept by the manifest's identifier, so a mismatch would replace another kept set and
  // leave the one asked for still not found.
  if (set.id != id) {
    error = path + ": the manifest names the set '" + set.id + "', not '" + std::string(id) + "'";
    return nullptr;
  }
  return &KeepLevelSet(std::move(set));
}

uint64_t LevelFileHash(const std::string& path) {
  std::vector<uint8_t> bytes;
  // 0 tells of a file that could not be read. Otherwise the raw bytes are hashed, so even a
  // changed line ending counts as a different level.
  if (!ReadWholeFile(path.c_str(), bytes)) return 0;
  return FoldChecksum(ChecksumStart, bytes.data(), bytes.size());
}
