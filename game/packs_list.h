#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct LevelSet;

// The level packs the custom levels screen offers: those shipped with the
// game (ShippedPacksFolder) and the player's own, each a folder of its
// identifier under PlayerSetsFolder in the working folder, which is the
// player's data folder (the XDG data home for the installed game, the game's
// own folder for the portable one, IndexedDB in the browser).

struct PackEntry {
  std::string id;                 // the folder's name
  const LevelSet* set = nullptr;  // a kept set; null for one that cannot be played
  std::string error;              // why it cannot be played
  bool shipped = false;           // comes with the game, so it cannot be deleted
  // The best medal won in each chapter (0 none), as its progress file holds it.
  std::vector<int32_t> medals;
};

// The shipped packs first, then the player's, each group in the order of the
// folders' names; every manifest is read afresh. A player's folder of a
// shipped pack's name is listed as one that cannot be played.
std::vector<PackEntry> FindPacks();

// Removes a player's pack: its folder of files and its progress. A shipped
// pack stays. False, with the reason in error, when something is left.
bool DeletePack(const PackEntry& pack, std::string& error);

// The chapter a pack's play starts from: the first one without a medal, or
// the first when every chapter has one.
uint32_t PackStartChapter(const PackEntry& pack);
