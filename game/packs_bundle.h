#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A level pack as one file, to pass from player to player: its manifest, its
// level files and the shared legends its sources use, each under its name,
// in a text of plain records:
//
//   zezad-pack 1
//   file levels.set 212        the name and the size in bytes,
//   ...212 bytes...            then the bytes and a line end
//   file walk1.lvl 1630
//   ...
//
// An imported file is untrusted: it is read whole within the limits below,
// every file it holds is checked as the game would load it, and nothing is
// written unless all of it passes.

constexpr size_t MaxBundleBytes = 4u << 20;
constexpr size_t MaxBundleFiles = 128;
constexpr size_t MaxBundledFileBytes = 256u << 10;

struct BundledFile {
  std::string name;
  std::string bytes;
};

// The pack's files, read and checked: the manifest first.
struct PackBundle {
  std::string id;
  std::vector<BundledFile> files;
};

// Reads a bundle's text and checks all it holds: a manifest the game can
// play, every level it names there and loading by the level checks, with the
// shared legends its sources use; any other file in it is a plainly named
// level file. False, with the
// reason in error, for anything short of that.
bool ReadPackBundle(std::string_view text, PackBundle& bundle, std::string& error);

// The bundle of a pack: the player's pack of that identifier, or else a
// shipped one. False, with the reason in error, when it cannot be read.
bool ExportPack(std::string_view id, std::string& text, std::string& error);

// Writes a checked bundle as a player's pack. A pack of that identifier that
// is there already is not written over. False, with the reason in error.
bool InstallPackBundle(const PackBundle& bundle, std::string& error);

// zezad --import FILE and zezad --export PACK FILE: the work, its outcome on
// standard output or the reason on standard error, and the exit code.
int ImportPackFile(const std::string& path);
int ExportPackFile(const std::string& id, const std::string& path);
