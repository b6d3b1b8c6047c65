#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// `zezad --replay FILE --verify` run by the tests, from the build's folder.

inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The status, the error stream sent to `errors` (a shell redirection's
// target), the standard output to `output`.
inline int Verify(const std::filesystem::path& replay, const std::string& errors = "&1",
                  const std::string& output = "/dev/null") {
  const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(ZEZAD_BINARY_DIR) + "/zezad' --replay '" +
                              replay.string() + "' --verify >'" + output + "' 2>" + errors;
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What it says on its error stream, and its status.
inline int VerifySaying(const std::filesystem::path& replay, std::string& said) {
  const std::filesystem::path log = replay.string() + ".said";
  std::string quoted(1, '\'');
  quoted += log.string();
  quoted += '\'';
  const int status = Verify(replay, quoted);
  said = Contents(log);
  return status;
}

// What it prints and says, both streams in one, and its status.
inline int VerifyPrinting(const std::filesystem::path& replay, std::string& printed) {
  const std::filesystem::path log = replay.string() + ".printed";
  const int status = Verify(replay, "&1", log.string());
  printed = Contents(log);
  return status;
}
