// zezad.ini as a file: read boundedly and without waiting, written with the
// save's rules, and left alone by a replay.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/temp_dir.h"
#include "core/config.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ConfigFileOnDisk : public ::testing::Test {
 protected:
  void TearDown() override {
    ConfigFileInUse = true;
    StoredConfig = Config = DefaultConfig();
  }
  // A setting the player changed in play, so that the shut-down writes.
  static void ChangeASetting() { StoredConfig.aspect = AspectRule::Integer; }
  TempWorkDir dir;
};

// A pipe, an endless device and a huge sparse file start with the defaults at
// once and stay as they were.
TEST_F(ConfigFileOnDisk, ReadsBoundedlyWithoutWaiting) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  fs::create_symlink("/dev/zero", "zero");
  { std::ofstream("sparse"); }
  fs::resize_file("sparse", uintmax_t(100) << 30);
  for (const char* target : {"pipe", "zero", "sparse"}) {
    fs::remove(ConfigPath);
    fs::create_symlink(target, ConfigPath);
    LoadConfig({});
    EXPECT_EQ(StoredConfig.aspect, DefaultConfig().aspect) << target;
    ChangeASetting();
    EXPECT_FALSE(SaveConfigIfChanged()) << target;
    EXPECT_TRUE(fs::is_symlink(ConfigPath)) << target;
  }
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_EQ(fs::file_size("sparse"), uintmax_t(100) << 30);
}

TEST_F(ConfigFileOnDisk, AByteOrderMarkDoesNotHideTheFirstSection) {
  std::ofstream(ConfigPath, std::ios::binary) << "\xEF\xBB\xBF[display]\naspect = integer\n";
  LoadConfig({});
  EXPECT_EQ(StoredConfig.aspect, AspectRule::Integer);
}

// Through a link the target gets the change; a read-only file keeps its
// rights; a leftover temporary of a killed write is gone at the next start.
TEST_F(ConfigFileOnDisk, WritesWithTheSaveFilesRules) {
  fs::create_directory("store");
  std::ofstream("store/real.ini") << "[display]\naspect = stretch\n";
  fs::create_symlink("store/real.ini", ConfigPath);
  std::ofstream(std::string(ConfigPath) + ".tmpK1lled") << "half";
  LoadConfig({});
  EXPECT_FALSE(fs::exists(std::string(ConfigPath) + ".tmpK1lled"));
  ChangeASetting();
  ASSERT_TRUE(SaveConfigIfChanged());
  EXPECT_TRUE(fs::is_symlink(ConfigPath));
  EXPECT_NE(Contents("store/real.ini").find("aspect = integer"), std::string::npos);

  fs::remove(ConfigPath);
  std::ofstream(ConfigPath) << "[display]\naspect = stretch\n";
  fs::permissions(ConfigPath, fs::perms(0444));
  LoadConfig({});
  ChangeASetting();
  const bool written = SaveConfigIfChanged();
  EXPECT_EQ(fs::status(ConfigPath).permissions(), fs::perms(0444));
  // Only root may write a file of mode 444 at all.
  EXPECT_EQ(written, geteuid() == 0);
  EXPECT_EQ(Contents(ConfigPath).find("aspect = integer") != std::string::npos, geteuid() == 0);
}

TEST_F(ConfigFileOnDisk, NothingIsWrittenWhileTheFileIsNotInUse) {
  ConfigFileInUse = false;
  ChangeASetting();
  EXPECT_TRUE(SaveConfigIfChanged());
  EXPECT_FALSE(fs::exists(ConfigPath));
}

}  // namespace
