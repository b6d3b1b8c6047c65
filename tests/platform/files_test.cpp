#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/temp_dir.h"
#include "platform/files.h"

namespace {

std::string Contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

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

TEST(GameFiles, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
  TempWorkDir dir;
  ASSERT_TRUE(WriteFileAtomically("game_save.sav", "first\n"));
  ASSERT_TRUE(WriteFileAtomically("game_save.sav", "second\n"));
  EXPECT_EQ(Contents("game_save.sav"), "second\n");

  // A target that cannot be replaced keeps what it was and leaves no temporary.
  std::filesystem::create_directory("taken");
  std::ofstream("taken/inside") << "x";
  EXPECT_FALSE(WriteFileAtomically("taken", "new"));
  EXPECT_TRUE(std::filesystem::is_directory("taken"));
  EXPECT_FALSE(WriteFileAtomically("no_such_folder\\file", "new"));

  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"game_save.sav", "taken"}));
}

}  // namespace
