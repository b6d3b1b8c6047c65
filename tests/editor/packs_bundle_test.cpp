// A level pack as one file: exported, read back and installed as a player's
// pack; an untrusted file refused for what is wrong with it, with nothing
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/editor_files.h"
#include "game/editor_level.h"
#include "game/packs_bundle.h"
#include "game/packs_list.h"
#include "tests/support/temp_dir.h"
#include "world/level_set.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that the bytes compare and count exactly as stored. A file that can't be
// opened gives an empty string and no error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds one record by hand: a header line, the bytes and a closing newline that the size leaves
// out. Record("run.sh", "#!/bin/sh") gives "file run.sh 9", then those nine bytes.
std::string Record(const std::string& name, const std::string& bytes) {
  return "file " + name + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
}

// A player's pack of one level made in the editor.
void MakePack(const std::string& id) {
  EditLevel level = NewEditLevel();
  PlaceCreature(level, EditCreatureKind::Soul, {10, 10});
  PlaceWaypoint(level, 1, {20, 10});
  std::string error;
  // ASSERT_TRUE returns from this helper alone, so after a failed save the calling test still runs
  // on.
  ASSERT_TRUE(SaveEditLevel({id, {"Двор", "Yard"}, "Anna"}, "one.lvl", level, "One",
                            ReadText(ZEZAD_SOURCE_DIR "/data/levels/common.lvl"), EditSaving::Publish, error))
      << error;
}

TEST(PackBundle, APackGoesOutAsOneFileAndComesBackWhole) {
  TempWorkDir work;
  MakePack("yard");
  const std::string level = ReadText("Levels/yard/one.lvl");
  std::string text;
  std::string error;
  ASSERT_TRUE(ExportPack("yard", text, error)) << error;
  // The level's text is already held in memory. The folder has to go because an install under an
  // id that is present is refused, as the end of this test shows.
  fs::remove_all("Levels/yard");

  PackBundle bundle;
  ASSERT_TRUE(ReadPackBundle(text, bundle, error)) << error;
  EXPECT_EQ(bundle.id, "yard");
  ASSERT_TRUE(InstallPackBundle(bundle, error)) << error;
  EXPECT_EQ(ReadText("Levels/yard/one.lvl"), level);
  const std::vector<PackEntry> packs = FindPacks();
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_NE(packs[0].set, nullptr) << packs[0].error;
  // A pack of the name that is there already stays as it is.
  EXPECT_FALSE(InstallPackBundle(bundle, error));
  EXPECT_NE(error.find("there already"), std::string::npos) << error;
}

TEST(PackBundle, TheShippedPackGoesOutWithItsSharedLegend) {
  TempWorkDir work;
  // The test runs in a temporary directory, so the built data is linked in under the relative path
  // used here.
  fs::create_symlink(fs::path(ZEZAD_BINARY_DIR) / "Data", "Data");
  if (!fs::exists("Data/Packs/lantern-walk/levels.set")) GTEST_SKIP() << "level data not built";
  std::string text;
  std::string error;
  ASSERT_TRUE(ExportPack("lantern-walk", text, error)) << error;
  PackBundle bundle;
  ASSERT_TRUE(ReadPackBundle(text, bundle, error)) << error;
  EXPECT_EQ(bundle.files.size(), 7u);  // the manifest, five levels, common.lvl
  EXPECT_LT(text.size(), 64u << 10);
  // It is the game's already.
  EXPECT_FALSE(InstallPackBundle(bundle, error));
  EXPECT_NE(error.find("shipped with the game"), std::string::npos) << error;
  // The refused install must not leave a player's folder behind.
  EXPECT_FALSE(fs::exists("Levels/lantern-walk"));
}

TEST(PackBundle, AnUntrustedFileIsRefusedForWhatIsWrong) {
  TempWorkDir work;
  MakePack("yard");
  std::string good;
  std::string error;
  ASSERT_TRUE(ExportPack("yard", good, error)) << error;
  const std::string manifest = ReadText("Levels/yard/levels.set");
  const std::string level = ReadText("Levels/yard/one.lvl");
  const std::string head = "zezad-pack 1\n";
  std::string many = head + Record("levels.set", manifest) + Record("one.lvl", level);
  // Brings the count to MaxBundleFiles + 2 records, over the limit whatever its value. The names
  // x0.lvl, x1.lvl and so on all differ, so the refusal can't be for a repeated name.
  for (size_t i = 0; i < MaxBundleFiles; ++i)
    many += Record(std::string(1, 'x').append(std::to_string(i)) + ".lvl", "");
  std::string noPlayer = level;
  noPlayer.replace(noPlayer.rfind('@'), 1, ".");  // the map's, after the legend's
  // Each reason is a part of the expected message, so a case also shows which check speaks first.
  // The size 9999999 is called too large although nothing follows it, so that limit is tested
  // before the bytes that remain are counted. The 99 is refused because just 6 bytes follow. The
  // text that is too large as a whole exceeds MaxBundleBytes by the 13 bytes of head.
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "does not begin with"},
      {"another kind of file", "PK\x03\x04", "does not begin with"},
      {"no manifest", head + Record("one.lvl", level), "no levels.set"},
      {"a size that is no number", head + "file one.lvl 12x\n", "the size is no number"},
      {"a size past the end", head + "file one.lvl 99\nshort\n", "ends before"},
      {"a file too large", head + "file one.lvl 9999999\n", "larger than"},
      {"a name that leaves the folder", head + Record("../one.lvl", level), "named plainly"},
      {"a name of another kind", head + Record("run.sh", "#!/bin/sh"), "named plainly"},
      {"a file twice", head + Record("one.lvl", level) + Record("one.lvl", level), "twice"},
      {"a level the manifest names missing", head + Record("levels.set", manifest), "one.lvl: named by the manifest"},
      {"a level with no player", head + Record("levels.set", manifest) + Record("one.lvl", noPlayer),
       "never placed in the map"},
      {"a damaged manifest", head + Record("levels.set", "set yard\n"), "levels.set:"},
      {"too many files", many, "more than"},
      {"too large a whole", head + std::string(MaxBundleBytes, 'x'), "larger than"},
      {"a record cut short", good.substr(0, good.size() / 2), ""},
  };
  // The texts are all strings in memory by now. With the folder gone, a Levels found after the
  // loop could only have been written while reading.
  fs::remove_all("Levels");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PackBundle bundle;
    EXPECT_FALSE(ReadPackBundle(c.text, bundle, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_FALSE(fs::exists("Levels"));
}

}  // namespace
