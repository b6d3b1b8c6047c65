/*
 * Turns level set manifests into LevelSet values and checks the numbering, chapter settings, file
 * paths and error messages that come out. The manifest kept in the source tree is read from disk
 * with ReadLevelSet; the other tests hand text straight to ParseLevelSet. The path passed along
 * with the text opens each expected error message and also supplies the folder that LevelPath puts
 * before a file name. Manifests that must parse go through Parsed, while those that must be
 * refused are parsed in the test itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/level_set.h"

namespace {

// A refused manifest is reported with EXPECT, because ASSERT cannot be used in a function that
// returns a value. The caller therefore still gets a set back and has to check the chapter count
// before indexing into it.
LevelSet Parsed(const std::string& text, std::string* error = nullptr) {
  LevelSet set;
  std::string why;
  EXPECT_TRUE(ParseLevelSet(text, "Levels\\mine\\levels.set", set, why)) << why;
  if (error) *error = why;
  return set;
}

// The game's own manifest, as the build copies it beside the levels: the
// numbering, the chapters and their charges the game has always had.
TEST(LevelSet, TheGamesOwnManifestNumbersItsLevelsAsTheyAlwaysWere) {
  LevelSet set;
  std::string error;
  ASSERT_TRUE(ReadLevelSet(ZEZAD_SOURCE_DIR "/data/levels/builtin.set", set, error)) << error;
  EXPECT_EQ(set.id, "builtin");
  ASSERT_EQ(set.chapters.size(), 3u);
  EXPECT_EQ(LastLevel(set), 30u);
  const int32_t startCharges[] = {3, 2, 1};
  for (size_t c = 0; c < 3; ++c) {
    // Level numbers run on from chapter to chapter, so the three chapters begin at levels 1, 11
    // and 21.
    EXPECT_EQ(set.chapters[c].firstLevel, 10 * c + 1);
    EXPECT_EQ(set.chapters[c].levelCount, 10u);
    EXPECT_EQ(set.chapters[c].startCharges, startCharges[c]);
    EXPECT_EQ(set.chapters[c].gain, 1);
    EXPECT_EQ(set.chapters[c].cap, 9);
  }
  // Named as the game names files, from the manifest's own folder.
  set.folder = "Data\\Levels";
  // Number 0 is the training level: it has a path but belongs to no chapter, which is why
  // ChapterOf gives -1 for it below. Number 31 has neither.
  EXPECT_EQ(LevelPath(set, 0), "Data\\Levels\\training.it");
  for (uint32_t n = 1; n <= 30; ++n) {
    EXPECT_EQ(LevelPath(set, n), "Data\\Levels\\lev" + std::to_string(n) + ".it");
    // Levels count from 1 and chapters from 0: level 10 gives 9 / 10 = 0 and still ends the first
    // chapter, level 11 gives 10 / 10 = 1.
    EXPECT_EQ(ChapterOf(set, n), int32_t((n - 1) / 10)) << n;
    EXPECT_EQ(EndsChapter(set, n), n % 10 == 0) << n;
  }
  EXPECT_EQ(ChapterOf(set, 0), -1);
  EXPECT_EQ(ChapterOf(set, 31), -1);
  EXPECT_EQ(LevelPath(set, 31), "");
  EXPECT_STREQ(SetTitle(set, GameLanguage::English), "The night graveyard");
}

TEST(LevelSet, ChaptersTakeTheirOwnChargesAndDefaults) {
  // The first chapter sets all three numbers and the second none, so the second shows the defaults
  // 3, 1 and 9 and proves that nothing carries over from the chapter before. The spaces around the
  // author's name are there to be trimmed.
  const LevelSet set = Parsed(
      "; a player's levels\n"
      "set mine\ntitle ru Моё\ntitle en Mine\nauthor  Anna K.  \n\n"
      "chapter\ntitle ru Один\ntitle en One\ncharges 2\ngain 2\ncap 5\nlevel a.lvl\nlevel b.it\n"
      "chapter\ntitle ru Два\ntitle en Two\nlevel c.lvl\n");
  ASSERT_EQ(set.chapters.size(), 2u);
  EXPECT_EQ(set.folder, "Levels\\mine");
  EXPECT_EQ(set.author, "Anna K.");
  EXPECT_EQ(LevelPath(set, 2), "Levels\\mine\\b.it");
  EXPECT_EQ(set.chapters[0].gain, 2);
  EXPECT_EQ(set.chapters[0].cap, 5);
  EXPECT_EQ(set.chapters[1].firstLevel, 3u);
  EXPECT_EQ(set.chapters[1].startCharges, 3);
  EXPECT_EQ(set.chapters[1].gain, 1);
  EXPECT_EQ(set.chapters[1].cap, 9);
  EXPECT_EQ(set.chapters[1].title[0], "Два");
  // The chapters hold two levels and one, so levels 2 and 3 both end a chapter.
  EXPECT_TRUE(EndsChapter(set, 2));
  EXPECT_TRUE(EndsChapter(set, 3));
}

TEST(LevelSet, AManifestTheGameCannotPlayIsRefusedWithItsLine) {
  const std::string head = "set mine\ntitle ru М\ntitle en M\n";
  const std::string chapter = "chapter\ntitle ru Г\ntitle en C\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "x.set:0: a manifest begins with: set <identifier>"},
      {"title en M\n", "x.set:1: a manifest begins with: set <identifier>"},
      {"set My/Set\n", "x.set:1: set <identifier>: 1 to 40 letters a-z, digits, '-' or '_'"},
      {"set " + std::string(41, 'a') + "\n", "x.set:1: set <identifier>: 1 to 40 letters a-z, digits, '-' or '_'"},
      {"set mine\nset again\n", "x.set:2: a second 'set' line"},
      {"set mine\ntitle de M\n", "x.set:2: title ru <text> or title en <text>"},
      {"set mine\ntitle en M\ntitle en N\n", "x.set:3: a second en title"},
      {"set mine\ntitle en M\n" + chapter + "level a.it\n", "x.set:3: the set has no ru title"},
      {head, "x.set:3: the set has no chapter"},
      {head + "level a.it\n", "x.set:4: a level belongs to a chapter"},
      {head + chapter + "level ../../etc/passwd.it\n",
       "x.set:7: level <file>: a .it or .lvl file beside the manifest, named with letters, digits, '.', '-', '_'"},
      {head + chapter + "level .hidden.it\n",
       "x.set:7: level <file>: a .it or .lvl file beside the manifest, named with letters, digits, '.', '-', '_'"},
      {head + chapter + "level a.txt\n",
       "x.set:7: level <file>: a .it or .lvl file beside the manifest, named with letters, digits, '.', '-', '_'"},
      {head + chapter + "charges 10\nlevel a.it\n", "x.set:7: charges takes a whole number from 0 to 9"},
      {head + chapter + "cap 0\nlevel a.it\n", "x.set:7: cap takes a whole number from 1 to 9"},
      {head + chapter + "gain two\nlevel a.it\n", "x.set:7: gain takes a whole number from 0 to 9"},
      {head + chapter + "charges 5\ncap 4\nlevel a.it\n", "x.set:4: the chapter starts with more charges than its cap"},
      {head + chapter + "chapter\n", "x.set:4: the chapter has no level"},
      {head + "chapter\ntitle ru Г\nlevel a.it\n", "x.set:4: the chapter has no en title"},
      {head + chapter + "level a.it\nboss b.it\n", "x.set:8: unknown word 'boss'"},
      {head + "author\n", "x.set:4: author <text>"},
      {head + "author A\nauthor B\n", "x.set:5: a second 'author' line"},
      {head + chapter + "author A\nlevel a.it\n", "x.set:7: the author belongs to the set, before its first chapter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelSet set;
    std::string error;
    EXPECT_FALSE(ParseLevelSet(c.text, "x.set", set, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(LevelSet, LevelsStopAtWhatTheHeadsUpDisplayCanShow) {
  std::string text = "set many\ntitle ru М\ntitle en M\nchapter\ntitle ru Г\ntitle en C\n";
  for (int n = 1; n <= 100; ++n) text += "level l" + std::to_string(n) + ".it\n";
  LevelSet set;
  std::string error;
  EXPECT_FALSE(ParseLevelSet(text, "x.set", set, error));
  EXPECT_EQ(error, "x.set:106: more than 99 levels");
}

}  // namespace
