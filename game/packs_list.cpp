/*
 * Builds the list of packs from the shipped and the player's folders, joining each manifest with
 * the medals in its progress file, and deletes a player's pack. A pack that cannot be used still
 * gets an entry, with a null set and a reason, so the list can show it.
 */
#include "game/packs_list.h"

#include <algorithm>

#include "game/level_flow.h"
#include "game/level_sets.h"
#include "platform/folders.h"
#include "platform/set_id.h"
#include "save/set_progress.h"
#include "world/level_set.h"

namespace {

PackEntry ReadPack(const char* parent, const std::string& id, bool shipped) {
  PackEntry pack;
  pack.id = id;
  pack.shipped = shipped;
  // Tested first, since the name goes on to the manifest's and the progress file's readers.
  if (!IsSetId(id)) {
    pack.error = std::string(parent) + "\\" + id + ": a pack's folder is named by 1 to 40 of a-z, 0-9, '-', '_'";
    return pack;
  }
  pack.set = ReadKeptSet(parent, id, pack.error);
  if (pack.set == nullptr) return pack;
  const uint32_t chapters = uint32_t(pack.set->chapters.size());
  const SetProgress progress = PeekSetProgress(id, chapters);
  // The manifest and the progress may disagree on the number of chapters, so both bound the loop.
  // With 5 chapters and progress for 2, two medals are copied and the resize adds three zeros.
  // PackStartChapter relies on one medal per chapter.
  for (uint32_t c = 0; c < chapters && c < progress.chapterCount; ++c)
    pack.medals.push_back(progress.chapters[c].bestMedal);
  pack.medals.resize(chapters, 0);
  return pack;
}

}  // namespace

std::vector<PackEntry> FindPacks() {
  std::vector<PackEntry> packs;
  const std::vector<std::string> shipped = SubfolderNames(ShippedPacksFolder);
  const std::vector<std::string> players = SubfolderNames(PlayerSetsFolder);
  packs.reserve(shipped.size() + players.size());
  for (const std::string& id : shipped) packs.push_back(ReadPack(ShippedPacksFolder, id, true));
  for (const std::string& id : players) {
    if (std::find(shipped.begin(), shipped.end(), id) == shipped.end()) {
      packs.push_back(ReadPack(PlayerSetsFolder, id, false));
      continue;
    }
    PackEntry clash;
    clash.id = id;
    clash.error = std::string(PlayerSetsFolder) + "\\" + id + ": a pack shipped with the game has this name";
    packs.push_back(clash);
  }
  return packs;
}

bool DeletePack(const PackEntry& pack, std::string& error) {
  if (pack.shipped) {
    error = "a pack shipped with the game is not deleted";
    return false;
  }
  if (!IsSetId(pack.id)) {
    error = "'" + pack.id + "' is no pack's name";
    return false;
  }
  // A pack of this name in play is played no more.
  if (PlayingLevelSet != nullptr && PlayingLevelSet->id == pack.id) PlayingLevelSet = nullptr;
  const std::string folder = std::string(PlayerSetsFolder) + "\\" + pack.id;
  if (!RemoveFolderOfFiles(folder.c_str(), error)) return false;
  if (ForgetSetProgress(pack.id)) return true;
  error = SetProgressFileName(pack.id) + ": cannot be removed";
  return false;
}

uint32_t PackStartChapter(const PackEntry& pack) {
  // Medals of 3, 1, 0, 2 give chapter 2, counted from 0. An empty list gives 0 as well, so the
  // caller must make sure there is a chapter.
  for (uint32_t c = 0; c < pack.medals.size(); ++c)
    if (pack.medals[c] == 0) return c;
  return 0;
}
