/*
 * Saves an edited level either as a lone draft or as a published member of a player's pack.
 * SaveEditLevel checks the names before it touches the disk, since they become parts of paths,
 * then makes the folders from the outside in. A draft ends there with its one file; publishing
 * reads or makes up the manifest, writes the level, and lists it if it is new.
 */
#include "game/editor_files.h"

#include <algorithm>

#include "game/editor_level.h"
#include "game/level_sets.h"
#include "platform/folders.h"
#include "platform/set_id.h"
#include "platform/small_file.h"
#include "world/level_set.h"
#include "world/level_set_text.h"

namespace {

std::string InFolder(const std::string& folder, std::string_view name) {
  std::string path = folder;
  path += '\\';
  path.append(name);
  return path;
}

// The pack's manifest as it is, or a new one of one chapter.
bool PackManifest(const EditPack& pack, const std::string& path, LevelSet& set, std::string& error) {
  std::string text;
  const FileReadResult read = ReadFileStart(path.c_str(), 1 << 16, text);
  // An existing manifest wins: its own titles and chapters stay, and those in pack are not used.
  // One that does not parse stops the save before the level is written.
  if (read.status == FileReadStatus::Read) return ParseLevelSet(text, path, set, error);
  // A file that is there but cannot be read must not pass for a missing one, or a new manifest
  // would replace it and its list of levels.
  if (read.status == FileReadStatus::Unreadable) {
    error = path + ": cannot be read; nothing was written";
    return false;
  }
  set = LevelSet{};
  set.id = pack.id;
  set.title = pack.title;
  set.author = pack.author;
  LevelChapter chapter;
  chapter.title = set.title;
  set.chapters.push_back(chapter);
  return true;
}

constexpr const char* DraftsFolder = "Levels\\.drafts";

}  // namespace

std::string EditLevelPath(std::string_view packId, std::string_view file, EditSaving saving) {
  return InFolder(InFolder(saving == EditSaving::Draft ? DraftsFolder : PlayerSetsFolder, packId), file);
}

bool SaveEditLevel(const EditPack& pack, std::string_view file, const EditLevel& level, std::string_view title,
                   std::string_view sharedLegend, EditSaving saving, std::string& error) {
  if (!IsSetId(pack.id)) {
    error = "'" + pack.id + "' is no pack's name: 1 to 40 of a-z, 0-9, '-', '_'";
    return false;
  }
  if (pack.title[0].empty() || pack.title[1].empty()) {
    error = "the pack needs a title";
    return false;
  }
  if (!IsLevelFileName(file) || file.size() < 4 || file.substr(file.size() - 4) != ".lvl") {
    error = std::string(file) + ": a level is named with letters, digits, '.', '-', '_' and ends in .lvl";
    return false;
  }
  if (saving == EditSaving::Draft) {
    const std::string folder = InFolder(DraftsFolder, pack.id);
    const std::string path = InFolder(folder, file);
    if (!MakeFolder(PlayerSetsFolder) || !MakeFolder(DraftsFolder) || !MakeFolder(folder.c_str()) ||
        !RewriteFile(path.c_str(), EditSourceText(level, sharedLegend, title))) {
      error = path + ": cannot be written (a read-only or full folder?)";
      return false;
    }
    return true;
  }
  const std::string folder = InFolder(PlayerSetsFolder, pack.id);
  if (!MakeFolder(PlayerSetsFolder) || !MakeFolder(folder.c_str())) {
    error = folder + ": the folder cannot be made";
    return false;
  }
  const std::string manifestPath = InFolder(folder, SetManifestName);
  LevelSet set;
  if (!PackManifest(pack, manifestPath, set, error)) return false;
  // The level goes first: a manifest never lists a level that is not there.
  const std::string levelPath = InFolder(folder, file);
  if (!RewriteFile(levelPath.c_str(), EditSourceText(level, sharedLegend, title))) {
    error = levelPath + ": cannot be written (a read-only or full folder?); the old file is as it was";
    return false;
  }
  // A level listed already needs no second entry: rewriting its file was the whole job, and the
  // manifest stays untouched.
  if (std::find(set.levels.begin(), set.levels.end(), file) != set.levels.end()) return true;
  if (LastLevel(set) >= MaxSetLevels) {
    error = manifestPath + ": the pack holds " + std::to_string(MaxSetLevels) + " levels already";
    return false;
  }
  set.levels.emplace_back(file);
  // The new level stands at the end of the list and so in the last chapter, whose count must grow
  // with it: chapters of 5 and 4 levels become 5 and 5.
  set.chapters.back().levelCount += 1;
  if (!RewriteFile(manifestPath.c_str(), LevelSetText(set))) {
    error = manifestPath + ": cannot be written; the level is saved but not listed";
    return false;
  }
  return true;
}
