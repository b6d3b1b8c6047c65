// The editor's files: a level saved into a player's pack with its manifest,
// and the manifest written so that it reads back as the same set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/editor_files.h"
#include "game/editor_level.h"
#include "game/packs_list.h"
#include "tests/support/temp_dir.h"
#include "world/level.h"
#include "world/level_set.h"
#include "world/level_set_text.h"
#include "world/loader.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, not an exception, so a missing file shows up
// in the tests as a failed text comparison.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SharedLegend() { return ReadText(ZEZAD_SOURCE_DIR "/data/levels/common.lvl"); }

TEST(LevelSetText, AManifestReadsBackAsTheSameSet) {
  LevelSet set;
  std::string error;
  ASSERT_TRUE(ReadLevelSet(ZEZAD_SOURCE_DIR "/data/packs/lantern-walk/levels.set", set, error)) << error;
  LevelSet again;
  // The written text is parsed under the path the set was first read from, so whatever a set takes
  // from its path is equal on both sides and the comparison rests on the text.
  ASSERT_TRUE(ParseLevelSet(LevelSetText(set), ZEZAD_SOURCE_DIR "/data/packs/lantern-walk/levels.set", again, error))
      << error;
  EXPECT_EQ(again, set);
}

TEST(EditorFiles, ALevelIsSavedIntoItsPackAndPlaysFromThere) {
  TempWorkDir work;
  EditLevel level = NewEditLevel();
  PlaceCreature(level, EditCreatureKind::Ghost, {10, 10});
  PlaceTomb(level, 1, {20, 12});
  const EditPack pack{"my-yard", {"Мой двор", "My yard"}, "Anna"};
  std::string error;
  ASSERT_TRUE(SaveEditLevel(pack, "first.lvl", level, "The first", SharedLegend(), EditSaving::Publish, error))
      << error;
  ASSERT_TRUE(SaveEditLevel(pack, "second.lvl", level, "The second", SharedLegend(), EditSaving::Publish, error))
      << error;
  // Saved again: written over, listed once.
  PlacePlayer(level, {3, 3});
  ASSERT_TRUE(SaveEditLevel(pack, "first.lvl", level, "The first", SharedLegend(), EditSaving::Publish, error))
      << error;
  // A draft is kept apart, where no list shows it, until it is won.
  ASSERT_TRUE(SaveEditLevel(pack, "third.lvl", level, "A draft", SharedLegend(), EditSaving::Draft, error)) << error;
  EXPECT_TRUE(fs::exists("Levels/.drafts/my-yard/third.lvl"));
  EXPECT_FALSE(fs::exists("Levels/my-yard/third.lvl"));

  const std::vector<PackEntry> packs = FindPacks();
  ASSERT_EQ(packs.size(), 1u);
  // A pack whose set is null carries its reason in error, so the test stops here and prints it
  // before the set is dereferenced.
  ASSERT_NE(packs[0].set, nullptr) << packs[0].error;
  const LevelSet& set = *packs[0].set;
  EXPECT_EQ(set.author, "Anna");
  EXPECT_STREQ(SetTitle(set, GameLanguage::English), "My yard");
  // Four saves leave two levels: first.lvl was published twice but counts once, and the draft
  // third.lvl is not counted. The check is fatal because the next lines index both entries.
  ASSERT_EQ(LastLevel(set), 2u);
  EXPECT_EQ(set.levels[0], "first.lvl");
  EXPECT_EQ(set.levels[1], "second.lvl");
  // Nothing is left half-written beside them.
  for (const auto& entry : fs::directory_iterator("Levels/my-yard"))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();

  const std::unique_ptr<Level> loaded(NewLevel());
  ASSERT_TRUE(LoadLevelFile(*loaded, LevelPath(set, 1), error)) << error;
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the file begins with its title as a comment line.
  EXPECT_EQ(ReadText("Levels/my-yard/first.lvl").rfind("; The first\n", 0), 0u);
}

TEST(EditorFiles, WhatCannotBeSavedIsSaidAndNothingIsWritten) {
  TempWorkDir work;
  const EditLevel level = NewEditLevel();
  // Each row breaks one rule and keeps the other fields acceptable, so the expected fragment of
  // the message can be tied to that one field.
  const struct {
    EditPack pack;
    const char* file;
    const char* reason;
  } cases[] = {
      {{"My Yard", {"Т", "T"}, ""}, "a.lvl", "is no pack's name"},
      {{"yard", {"", "T"}, ""}, "a.lvl", "needs a title"},
      {{"yard", {"Т", "T"}, ""}, "../a.lvl", "a level is named with"},
      {{"yard", {"Т", "T"}, ""}, "a.it", "ends in .lvl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_FALSE(SaveEditLevel(c.pack, c.file, level, "", SharedLegend(), EditSaving::Publish, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Three of the rows name the pack yard, and a refused save must not leave even its empty folder.
  // This has to be checked before the folder is made by hand below.
  EXPECT_FALSE(fs::exists("Levels/yard"));
  EXPECT_FALSE(fs::exists("a.lvl"));

  // A damaged manifest is not written over, and no level goes in beside it.
  fs::create_directories("Levels/yard");
  std::ofstream("Levels/yard/levels.set") << "set yard\nchapter\n";
  std::string error;
  EXPECT_FALSE(SaveEditLevel({"yard", {"Т", "T"}, ""}, "a.lvl", level, "", SharedLegend(), EditSaving::Publish, error));
  EXPECT_NE(error.find("levels.set:2"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists("Levels/yard/a.lvl"));
  EXPECT_EQ(ReadText("Levels/yard/levels.set"), "set yard\nchapter\n");
}

}  // namespace
