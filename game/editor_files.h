#pragma once
#include <array>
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

// Writes the level as `file` (a level file name ending in .lvl) into the pack,
// making the folder and the manifest when they are not there, and adding the
// level to the manifest's last chapter when it is not listed yet. The shared
// legend is written into the level, so the folder needs nothing else. False,
// with the reason in error, when something could not be written; whatever was
// there before is then as it was, or holds the new level whole.
bool SaveEditLevel(const EditPack& pack, std::string_view file, const EditLevel& level, std::string_view title,
                   std::string_view sharedLegend, std::string& error);
