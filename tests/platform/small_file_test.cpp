#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "platform/small_file.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SmallFile, ReadsAtMostTheLimitAndNeverWaits) {
  TempWorkDir dir;
  std::ofstream("long", std::ios::binary) << std::string(100, 'x');
  std::ofstream("short", std::ios::binary) << "1 2";
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  fs::create_symlink("/dev/zero", "endless");
  const struct {
    const char* name;
    FileReadStatus status;
    std::string contents;
  } cases[] = {
      {"long", FileReadStatus::Read, std::string(10, 'x')},
      {"short", FileReadStatus::Read, "1 2"},
      {"endless", FileReadStatus::Read, std::string(10, '\0')},
      {"pipe", FileReadStatus::Read, ""},  // no writer: nothing to wait for
      {"missing", FileReadStatus::Missing, ""},
      {"folder", FileReadStatus::Unreadable, ""},
  };
  for (const auto& c : cases) {
    std::string contents = "stale";
    EXPECT_EQ(ReadFileStart(c.name, 10, contents).status, c.status) << c.name;
    EXPECT_EQ(contents, c.contents) << c.name;
  }
}

TEST(SmallFile, RewriteReplacesWholeAndKeepsTheRights) {
  TempWorkDir dir;
  const mode_t previousMask = umask(022);
  ASSERT_TRUE(RewriteFile("save", "first, and longer\n"));
  umask(previousMask);
  EXPECT_EQ(fs::status("save").permissions(), fs::perms(0644));
  fs::permissions("save", fs::perms(0600));
  ASSERT_TRUE(RewriteFile("save", "second\n"));
  EXPECT_EQ(Contents("save"), "second\n");
  EXPECT_EQ(fs::status("save").permissions(), fs::perms(0600));
  EXPECT_EQ(Names(), std::vector<std::string>{"save"});
}

TEST(SmallFile, RewriteLeavesWhatIsNoRegularFileAlone) {
  TempWorkDir dir;
  fs::create_directory("taken");
  std::ofstream("taken/inside") << "x";
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_FALSE(RewriteFile("taken", "new"));
  EXPECT_TRUE(fs::is_directory("taken"));
  EXPECT_FALSE(RewriteFile("pipe", "new"));  // no reader: refused, not waited for
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_FALSE(RewriteFile("no_such_folder\\file", "new"));
  EXPECT_FALSE(RewriteFile("", "new"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"pipe", "taken"}));
}

// A link whose file is not there yet gets the file where it points, as
// opening it for writing would make it.
TEST(SmallFile, RewriteThroughALinkToAFileNotMadeYet) {
  TempWorkDir dir;
  fs::create_directory("store");
  fs::create_symlink("store/real", "save");
  ASSERT_TRUE(RewriteFile("save", "new"));
  EXPECT_TRUE(fs::is_symlink("save"));
  EXPECT_EQ(Contents("store/real"), "new");
}

// A small file takes about what it holds, however large the limit.
TEST(SmallFile, ReadingTakesWhatTheFileHoldsNotTheLimit) {
  TempWorkDir dir;
  std::ofstream("small", std::ios::binary) << "ZRPL\x01";
  std::string contents;
  ASSERT_EQ(ReadFileStart("small", 64u << 20, contents).status, FileReadStatus::Read);
  EXPECT_EQ(contents, "ZRPL\x01");
  EXPECT_LT(contents.capacity(), 1u << 16);
  std::ofstream("grown", std::ios::binary) << std::string(100000, 'y');
  ASSERT_EQ(ReadFileStart("grown", 64u << 20, contents).status, FileReadStatus::Read);
  EXPECT_EQ(contents.size(), 100000u);
}

// A kill during a write leaves a temporary; the next start removes it, and
// nothing else that only looks like one.
TEST(SmallFile, LeftoverTemporariesOfOurOwnAreRemoved) {
  TempWorkDir dir;
  for (const char* name : {"zezad.ini", "zezad.ini.tmpAb12Cd", "zezad.ini.tmpshort", "zezad.ini.backup",
                           "zezad.ini.tmpAb12Cd7", "other.tmpAb12Cd"}) {
    std::ofstream(name) << "x";
  }
  fs::create_directory("zezad.ini.tmpFolder");
  fs::create_symlink("zezad.ini", "zezad.ini.tmpLinked");
  RemoveLeftoverTemporaries("zezad.ini");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"other.tmpAb12Cd", "zezad.ini", "zezad.ini.backup", "zezad.ini.tmpAb12Cd7",
                                      "zezad.ini.tmpFolder", "zezad.ini.tmpLinked", "zezad.ini.tmpshort"}));
}

}  // namespace
