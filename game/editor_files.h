#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct EditLevel;

// The editor's files: a level written as its source, one file a level, into
// a player's pack folder (Levels\<id>) with the pack's manifest, both through
// the safe rewrite (platform/small_file.h): a file is the old one or the new
// one whole, never a part.

struct EditPack {
  std::string id;                    // the folder's name and the set's identifier
  std::array<std::string, 2> title;  // in Russian and in English
  std::string author;
};

// A level is kept as a draft until it has been won, in a folder of drafts
// the custom levels never list (Levels\.drafts\<id>); then it is published
// into the pack's own folder: listed in the manifest, and played with the
// pack.
enum class EditSaving : uint8_t { Draft, Publish };

// Where the level `file` of the pack is written.
std::string EditLevelPath(std::string_view packId, std::string_view file, EditSaving saving);

// Writes the level as `file` (a level file name ending in .lvl), a draft or
// into the pack, making the folder when it is not there; published, also the
// manifest when there is none, adding the level to its last chapter when it
// is not listed yet. The shared
// legend is written into the level, so the folder needs nothing else. False,
// with the reason in error, when something could not be written; whatever was
// there before is then as it was, or holds the new level whole.
bool SaveEditLevel(const EditPack& pack, std::string_view file, const EditLevel& level, std::string_view title,
                   std::string_view sharedLegend, EditSaving saving, std::string& error);
