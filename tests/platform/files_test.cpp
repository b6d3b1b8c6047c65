#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/temp_dir.h"
#include "platform/files.h"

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

}  // namespace
