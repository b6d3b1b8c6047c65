#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/temp_dir.h"
#include "platform/files.h"
#include "platform/language.h"

namespace {

TEST(GameFiles, BackslashesBecomeSlashes) {
  EXPECT_EQ(GamePath("Data\\Menu\\Loading.bmp"), "Data/Menu/Loading.bmp");
  EXPECT_EQ(GamePath("game_save.sav"), "game_save.sav");
  EXPECT_EQ(GamePath(nullptr), "");
  EXPECT_EQ(OpenGameFile("", "rb"), nullptr);
}

TEST(GameFiles, ReadsWholeFiles) {
  TempWorkDir dir;
  std::filesystem::create_directories("Data/Levels");
  std::ofstream("Data/Levels/a.it", std::ios::binary) << std::string("1 2\0 3", 6);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile("Data\\Levels\\a.it", bytes));
  EXPECT_EQ(bytes.size(), 6u);
  EXPECT_FALSE(ReadWholeFile("Data\\Levels\\b.it", bytes));
  EXPECT_TRUE(bytes.empty());
}

// Where the data are still arriving, every file is waited for before it is
// looked at: one that arrives during the wait is read, and an English copy on
// its way is taken as if it had been there.
TEST(GameFiles, WaitsForAFileOnItsWay) {
  TempWorkDir dir;
  std::filesystem::create_directories("Data/Levels");
  std::filesystem::create_directories("Data/en/Menu");
  static std::vector<std::string> awaited;
  awaited.clear();
  AwaitGameFile = [](const char* path) {
    awaited.push_back(path);
    std::ofstream(path, std::ios::binary) << "xy";
  };
  // Choosing an English copy on its way does not wait for it; opening it does.
  GameFileComing = [](const char* path) { return std::string(path) == "Data/en/Menu/late.bmp"; };
  std::vector<uint8_t> bytes;
  const bool read = ReadWholeFile("Data\\Levels\\late.it", bytes);
  Language = GameLanguage::English;
  const std::string english = GamePath("Data\\Menu\\late.bmp");
  const std::string absent = GamePath("Data\\Menu\\other.bmp");
  const size_t waitsBeforeOpening = awaited.size();
  std::vector<uint8_t> late;
  const bool lateRead = ReadWholeFile("Data\\Menu\\late.bmp", late);
  Language = GameLanguage::Russian;
  AwaitGameFile = nullptr;
  GameFileComing = nullptr;
  EXPECT_TRUE(read);
  EXPECT_EQ(bytes.size(), 2u);
  EXPECT_EQ(english, "Data/en/Menu/late.bmp");
  EXPECT_EQ(absent, "Data/Menu/other.bmp");
  EXPECT_EQ(waitsBeforeOpening, 1u);
  EXPECT_TRUE(lateRead);
  EXPECT_EQ(awaited, (std::vector<std::string>{"Data/Levels/late.it", "Data/en/Menu/late.bmp"}));
}

// Where the data's listing is known, an English copy it lists is taken once
// it is there, and one it does not list is not looked for.
TEST(GameFiles, AListingOfTheDataAnswersForTheEnglishCopies) {
  TempWorkDir dir;
  std::filesystem::create_directories("Data/en/Menu");
  std::ofstream("Data/en/Menu/listed.bmp") << "x";
  std::ofstream("Data/en/Menu/unlisted.bmp") << "x";
  GameFileUnlisted = [](const char* path) { return std::string(path) != "Data/en/Menu/listed.bmp"; };
  Language = GameLanguage::English;
  const std::string listed = GamePath("Data\\Menu\\listed.bmp");
  const std::string unlisted = GamePath("Data\\Menu\\unlisted.bmp");
  Language = GameLanguage::Russian;
  GameFileUnlisted = nullptr;
  EXPECT_EQ(listed, "Data/en/Menu/listed.bmp");
  EXPECT_EQ(unlisted, "Data/Menu/unlisted.bmp");
}

}  // namespace
