#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../support/temp_dir.h"
#include "platform/file_lock.h"

namespace {

// A second lock on the same file stands for a second game: locks on two
// openings of one file exclude each other even within one process.
TEST(FileLock, OneHolderAtATimeAndTheFileGoesWithTheLastRelease) {
  TempWorkDir dir;
  HeldLock first;
  HeldLock second;
  ASSERT_EQ(TakeLock("zezad.lock", first), LockStatus::Held);
  EXPECT_TRUE(std::filesystem::exists("zezad.lock"));
  EXPECT_EQ(TakeLock("zezad.lock", second), LockStatus::Taken);
  EXPECT_EQ(second.fd, -1);
  ReleaseLock(first);
  EXPECT_FALSE(std::filesystem::exists("zezad.lock"));
  EXPECT_EQ(TakeLock("zezad.lock", second), LockStatus::Held);
  EXPECT_EQ(TakeLock("zezad.lock", first), LockStatus::Taken);
  ReleaseLock(second);
}

TEST(FileLock, AHolderThatDiesLetsTheLockGo) {
  TempWorkDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HeldLock held;
    const char status = TakeLock("zezad.lock", held) == LockStatus::Held ? 'y' : 'n';
    (void)!write(ready[1], &status, 1);
    pause();  // killed below, holding the lock and its file
    _exit(0);
  }
  char status = 0;
  ASSERT_EQ(read(ready[0], &status, 1), 1);
  ASSERT_EQ(status, 'y');
  HeldLock mine;
  EXPECT_EQ(TakeLock("zezad.lock", mine), LockStatus::Taken);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(std::filesystem::exists("zezad.lock"));  // left behind, and harmless
  EXPECT_EQ(TakeLock("zezad.lock", mine), LockStatus::Held);
  ReleaseLock(mine);
  close(ready[0]);
  close(ready[1]);
}

TEST(FileLock, AReadOnlyFolderWithoutTheFileHasNoLockAndOneWithItStillLocks) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  TempWorkDir dir;
  std::filesystem::create_directory("bare");
  std::filesystem::create_directory("kept");
  HeldLock made;
  ASSERT_EQ(TakeLock("kept/zezad.lock", made), LockStatus::Held);
  made.removable = false;  // the file stays for the read-only folder below
  ReleaseLock(made);
  chmod("bare", 0555);
  chmod("kept", 0555);
  HeldLock first;
  HeldLock second;
  EXPECT_EQ(TakeLock("bare/zezad.lock", first), LockStatus::Unavailable);
  EXPECT_EQ(TakeLock("kept/zezad.lock", first), LockStatus::Held);
  EXPECT_EQ(TakeLock("kept/zezad.lock", second), LockStatus::Taken);
  ReleaseLock(first);
  EXPECT_TRUE(std::filesystem::exists("kept/zezad.lock"));  // a read-only folder keeps it
  chmod("bare", 0755);
  chmod("kept", 0755);
}

}  // namespace
