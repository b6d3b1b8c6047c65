/*
 * Turns a level pack into one text of counted records and back. Reading splits the text into named
 * files in memory, finds the manifest among them, and loads and checks each level it names from
 * those bytes alone; the bundle's id is filled in last. Installing takes a bundle that reading has
 * accepted and writes it out as a folder, while exporting goes the other way, from a folder to the
 * text. The two functions that take a file path join these steps for the command line and turn the
 * outcome into a message and an exit code.
 */
#include "game/packs_bundle.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "game/level_sets.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/set_id.h"
#include "platform/small_file.h"
#include "world/level.h"
#include "world/level_checks.h"
#include "world/level_set.h"
#include "world/level_source.h"
#include "world/loader.h"

namespace {

constexpr std::string_view BundleHead = "zezad-pack 1\n";
constexpr std::string_view FileWord = "file ";

std::string InFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '\\';
  path.append(name);
  return path;
}

// The first file of that exact name, or null. The pointer goes into bundle.files, so adding a file
// to the bundle can leave it dangling.
const BundledFile* Find(const PackBundle& bundle, std::string_view name) {
  for (const BundledFile& file : bundle.files)
    if (file.name == name) return &file;
  return nullptr;
}

// One record: "file NAME SIZE\n", the bytes, "\n".
bool ReadRecord(std::string_view& rest, BundledFile& file, std::string& error) {
  // On success rest is moved past the whole record, so the caller can loop until rest is empty. On
  // failure rest may already be partly consumed, and the caller must stop.
  if (rest.substr(0, FileWord.size()) != FileWord) {
    error = "a record starts with 'file NAME SIZE'";
    return false;
  }
  rest.remove_prefix(FileWord.size());
  const size_t lineEnd = rest.find('\n');
  // The last space of the line parts name from size. For "walk1.lvl 1630\n" the line end is at 14
  // and the space at 9, so the name is the first 9 characters and the digits are the 4 from
  // position 10. A space at 0 would mean an empty name.
  const size_t space = rest.substr(0, lineEnd).rfind(' ');
  if (lineEnd == std::string_view::npos || space == std::string_view::npos || space == 0) {
    error = "a record starts with 'file NAME SIZE'";
    return false;
  }
  file.name = std::string(rest.substr(0, space));
  const std::string_view digits = rest.substr(space + 1, lineEnd - space - 1);
  size_t size = 0;
  // At most 7 digits, so the sum below stays under 10,000,000 and cannot overflow; the real limit
  // is tested after it.
  if (digits.empty() || digits.size() > 7 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    error = file.name + ": the size is no number";
    return false;
  }
  for (char c : digits) size = size * 10 + size_t(c - '0');
  if (size > MaxBundledFileBytes) {
    error = file.name + ": larger than " + std::to_string(MaxBundledFileBytes) + " bytes";
    return false;
  }
  rest.remove_prefix(lineEnd + 1);
  // The bytes are taken by count, so they may hold line ends themselves. One more byte, the
  // closing line end, must follow them, after the last record too.
  if (rest.size() < size + 1 || rest[size] != '\n') {
    error = file.name + ": the file ends before its " + std::to_string(size) + " bytes";
    return false;
  }
  file.bytes = std::string(rest.substr(0, size));
  rest.remove_prefix(size + 1);
  return true;
}

// Every level the manifest names loads and passes the checks, from the
// bundle alone.
bool CheckLevels(const PackBundle& bundle, const LevelSet& set, std::string& error) {
  // Hands the level compiler its shared sources from the bundle instead of the disk. Only the part
  // after the last slash or backslash is looked up, as the bundle's files have no folders:
  // "packs\\x\\common.lvl" finds "common.lvl".
  const auto shared = [&bundle](const std::string& path, std::string& text) {
    const size_t slash = path.find_last_of("/\\");
    const BundledFile* file = Find(bundle, slash == std::string::npos ? path : path.substr(slash + 1));
    if (file == nullptr) return false;
    text = file->bytes;
    return true;
  };
  // One Level is used for all the names in turn; each is loaded into it and checked before the
  // next.
  const std::unique_ptr<Level> level(NewLevel());
  for (const std::string& name : set.levels) {
    const BundledFile* file = Find(bundle, name);
    if (file == nullptr) {
      error = name + ": named by the manifest, not in the file";
      return false;
    }
    // A name ending in ".lvl" is source text and is compiled first; any other name is read
    // directly as level text. The length test keeps the substr start in range and wants at least
    // one character before the ending.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".lvl") {
      CompiledLevel compiled;
      if (!CompileLevelText(file->bytes, name, shared, compiled, error)) return false;
      LoadCompiledLevel(*level, compiled);
    } else {
      ReadLevelText(*level, file->bytes.data(), file->bytes.size());
    }
    if (!CheckLoadedLevel(*level, name, error)) return false;
  }
  return true;
}

}  // namespace

bool ReadPackBundle(std::string_view text, PackBundle& bundle, std::string& error) {
  // Starts from an empty bundle. After a failure it may still hold the files read so far, but its
  // id stays empty, so the result must be tested before the bundle is used.
  bundle = PackBundle{};
  if (text.size() > MaxBundleBytes) {
    error = "larger than " + std::to_string(MaxBundleBytes) + " bytes: no level pack";
    return false;
  }
  if (text.substr(0, BundleHead.size()) != BundleHead) {
    error = "no level pack: it does not begin with '" + std::string(BundleHead.substr(0, BundleHead.size() - 1)) + "'";
    return false;
  }
  std::string_view rest = text.substr(BundleHead.size());
  while (!rest.empty()) {
    // Tested before a record is read: 128 files pass, and anything after them is refused.
    if (bundle.files.size() >= MaxBundleFiles) {
      error = "more than " + std::to_string(MaxBundleFiles) + " files";
      return false;
    }
    BundledFile file;
    if (!ReadRecord(rest, file, error)) return false;
    // Tested before the file joins the bundle, because InstallPackBundle later uses this name as
    // part of a path.
    const bool plain = file.name == SetManifestName || IsLevelFileName(file.name);
    if (!plain) {
      error = "'" + file.name + "': a pack holds its manifest and level files, named plainly";
      return false;
    }
    // Find returns the first of two equal names, so the checks would see that one while installing
    // would write both, the unchecked one last.
    if (Find(bundle, file.name) != nullptr) {
      error = file.name + ": twice in the file";
      return false;
    }
    bundle.files.push_back(std::move(file));
  }
  // The manifest is found by name, so it may stand anywhere among the records.
  const BundledFile* manifest = Find(bundle, SetManifestName);
  if (manifest == nullptr) {
    error = std::string("no ") + SetManifestName + " in the file";
    return false;
  }
  LevelSet set;
  if (!ParseLevelSet(manifest->bytes, SetManifestName, set, error)) return false;
  if (!CheckLevels(bundle, set, error)) return false;
  bundle.id = set.id;
  return true;
}

bool ExportPack(std::string_view id, std::string& text, std::string& error) {
  // The id becomes part of folder paths below, so it is tested before any path is built from it.
  if (!IsSetId(id)) {
    error = "'" + std::string(id) + "' is no pack's name";
    return false;
  }
  const std::string players = InFolder(PlayerSetsFolder, id);
  std::vector<uint8_t> bytes;
  // A readable manifest decides that the player has this pack; without one the shipped folder is
  // used. The bytes read here are not kept, and the buffer is used again below.
  const bool own = ReadWholeFile(InFolder(players, SetManifestName).c_str(), bytes);
  const std::string folder = own ? players : InFolder(ShippedPacksFolder, id);
  LevelSet set;
  if (!ReadLevelSet(InFolder(folder, SetManifestName), set, error)) return false;
  // The manifest heads the list and so becomes the first record.
  std::vector<std::string> names = {SetManifestName};
  names.insert(names.end(), set.levels.begin(), set.levels.end());
  // The shared legend the shipped sources use goes with them.
  if (ReadWholeFile(InFolder(folder, "common.lvl").c_str(), bytes)) names.emplace_back("common.lvl");
  text = std::string(BundleHead);
  for (const std::string& name : names) {
    if (!ReadWholeFile(InFolder(folder, name).c_str(), bytes)) {
      error = InFolder(folder, name) + ": cannot be read";
      return false;
    }
    // The size written is that of the bytes just read, which is what ReadRecord counts off again.
    // If a later file fails, text is left holding a partial bundle.
    text += std::string(FileWord) + name + " " + std::to_string(bytes.size()) + "\n";
    text.append(bytes.begin(), bytes.end());
    text += '\n';
  }
  return true;
}

// Expects a bundle for which ReadPackBundle returned true: the names and contents are not tested
// again here.
bool InstallPackBundle(const PackBundle& bundle, std::string& error) {
  const std::string folder = InFolder(PlayerSetsFolder, bundle.id);
  std::vector<uint8_t> bytes;
  // Either a readable manifest or any subfolder makes the folder count as taken, and nothing is
  // written.
  if (ReadWholeFile(InFolder(folder, SetManifestName).c_str(), bytes) || !SubfolderNames(folder.c_str()).empty()) {
    error = folder + ": a pack of this name is there already; delete it first";
    return false;
  }
  // FindPacks would list a player's pack of a shipped pack's name as one that cannot be played, so
  // it is refused before its folder is made.
  if (ReadWholeFile(InFolder(InFolder(ShippedPacksFolder, bundle.id), SetManifestName).c_str(), bytes)) {
    error = "'" + bundle.id + "' is a pack shipped with the game";
    return false;
  }
  if (!MakeFolder(PlayerSetsFolder) || !MakeFolder(folder.c_str())) {
    error = folder + ": the folder cannot be made";
    return false;
  }
  // The manifest goes last: until it is there, the folder is no pack.
  std::vector<const BundledFile*> order;
  for (const BundledFile& file : bundle.files)
    if (file.name != SetManifestName) order.push_back(&file);
  order.push_back(Find(bundle, SetManifestName));
  for (const BundledFile* file : order) {
    const std::string path = InFolder(folder, file->name);
    if (file == nullptr || !RewriteFile(path.c_str(), file->bytes)) {
      error = path + ": cannot be written";
      return false;
    }
  }
  return true;
}

int ImportPackFile(const std::string& path) {
  std::string text;
  // Asks for one byte more than the limit, so a file that is too large shows itself: 4194305 bytes
  // arrive, and ReadPackBundle refuses them instead of taking a cut-off file for a whole one.
  const FileReadResult read = ReadFileStart(path.c_str(), MaxBundleBytes + 1, text);
  PackBundle bundle;
  std::string error;
  if (read.status != FileReadStatus::Read) {
    error = "cannot be read";
  } else if (ReadPackBundle(text, bundle, error) && InstallPackBundle(bundle, error)) {
    std::printf("zezad: %s: the pack '%s' is in %s/%s\n", path.c_str(), bundle.id.c_str(), PlayerSetsFolder,
                bundle.id.c_str());
    return 0;
  }
  std::fprintf(stderr, "zezad: %s: %s\n", path.c_str(), error.c_str());
  return 1;
}

int ExportPackFile(const std::string& id, const std::string& path) {
  std::string text;
  std::string error;
  if (!ExportPack(id, text, error)) {
    std::fprintf(stderr, "zezad: %s\n", error.c_str());
    return 1;
  }
  // The output is written once the whole bundle is in memory, so a failed export leaves whatever
  // was at path untouched.
  if (!RewriteFile(path.c_str(), text)) {
    std::fprintf(stderr, "zezad: %s: cannot be written\n", path.c_str());
    return 1;
  }
  std::printf("zezad: the pack '%s' is in %s\n", id.c_str(), path.c_str());
  return 0;
}
