/*
 * Moves the process into a newly made temporary folder and, on destruction, back out before
 * deleting that folder with its contents.
 */
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder that is the working folder for the lifetime of the object.
class TempWorkDir {
 public:
  TempWorkDir() : previous_(std::filesystem::current_path()) {
    // mkdtemp replaces the X's in this buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "zezad-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
  }
  ~TempWorkDir() {
    std::filesystem::current_path(previous_);
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
