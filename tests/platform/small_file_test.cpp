#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "platform/small_file.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because directory_iterator promises no order.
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
  // Reading /dev/zero never reaches an end, so only the limit of 10 bytes can stop it.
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
    // The old text must be gone even when the status is Missing or Unreadable.
    std::string contents = "stale";
    EXPECT_EQ(ReadFileStart(c.name, 10, contents).status, c.status) << c.name;
    EXPECT_EQ(contents, c.contents) << c.name;
  }
}

TEST(SmallFile, RewriteReplacesWholeAndKeepsTheRights) {
  TempWorkDir dir;
  // The rights of a new file depend on the umask: 0666 without the bits of 022 is 0644.
  const mode_t previousMask = umask(022);
  ASSERT_TRUE(RewriteFile("save", "first, and longer\n"));
  umask(previousMask);
  EXPECT_EQ(fs::status("save").permissions(), fs::perms(0644));
  fs::permissions("save", fs::perms(0600));
  // Shorter than the first text, so any bytes left over from it would show.
  ASSERT_TRUE(RewriteFile("save", "second\n"));
  EXPECT_EQ(Contents("save"), "second\n");
  EXPECT_EQ(fs::status("save").permissions(), fs::perms(0600));
  EXPECT_EQ(Names(), std::vector<std::string>{"save"});
}

TEST(SmallFile, RewriteLeavesWhatIsNoRegularFileAlone) {
  TempWorkDir dir;
  fs::create_directory("taken");
  // With a file inside, the folder cannot be replaced as an empty one could.
  std::ofstream("taken/inside") << "x";
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_FALSE(RewriteFile("taken", "new"));
  EXPECT_TRUE(fs::is_directory("taken"));
  EXPECT_FALSE(RewriteFile("pipe", "new"));  // no reader: refused, not waited for
  EXPECT_TRUE(fs::is_fifo("pipe"));
  // Linux takes a backslash as an ordinary name character, so a plain open could create this file;
  // Names() below shows that nothing was made.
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
// A folder that takes no new file gets its file written in place. Killed
// between that write and the cut, a file once held the new text and then the
// old text's end, whose "language = ru" won the next run; a text is padded
// with spaces to the old length first, so what follows it is blank.
TEST(SmallFile, AnInPlaceWriteKilledBeforeTheCutLeavesNoOldTail) {
  TempWorkDir dir;
  const std::string old = "[display]\nfullscreen = on\n[game]\ncaptions = off\nlanguage = ru\n";
  const std::string now = "[game]\nlanguage = en\n";
  struct Case {
    const char* what;
    bool text;
    bool killed;
    std::string after;
  };
  const Case cases[] = {
      {"a text, killed before the cut", true, true, now + std::string(old.size() - now.size(), ' ')},
      {"a text, not killed", true, false, now},
      {"other contents, not killed", false, false, now},
  };
  // The folder is this user's but takes no new file from the writer: root
  // writes as another user, whose file it is.
  fs::permissions(dir.path(), fs::perms(0755));
  fs::create_directory("locked");
  const uid_t writer = geteuid() == 0 ? 65534 : geteuid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions("locked", fs::perms(0755));
    { std::ofstream("locked/zezad.ini", std::ios::binary) << old; }
    ASSERT_EQ(chown("locked/zezad.ini", writer, gid_t(-1)), 0);
    if (geteuid() != 0) fs::permissions("locked", fs::perms(0555));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (geteuid() == 0 && setuid(writer) != 0) _exit(2);
      if (c.killed) BeforeInPlaceCut = [] { _exit(9); };
      const bool written = c.text ? RewriteTextFile("locked/zezad.ini", now) : RewriteFile("locked/zezad.ini", now);
      _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.killed ? 9 : 0);
    EXPECT_EQ(Contents("locked/zezad.ini"), c.after);
    EXPECT_EQ(Names(), std::vector<std::string>{"locked"});
    fs::permissions("locked", fs::perms(0755));
    EXPECT_EQ(fs::directory_iterator("locked")->path().filename(), "zezad.ini");  // no temporary
  }
}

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
