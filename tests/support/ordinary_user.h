#pragma once
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

// Rights on files bind ordinary users only, and CI runs the tests as root. The
// cases about them run in a child process that, under root, becomes the
// ordinary user nobody (uid and gid 65534, no other groups) before it does
// anything; under any other user it stays that user.

inline bool TestsRunAsRoot() { return geteuid() == 0; }
inline uid_t OrdinaryUid() { return TestsRunAsRoot() ? 65534 : geteuid(); }
inline gid_t OrdinaryGid() { return TestsRunAsRoot() ? 65534 : getegid(); }

// Hands a file, folder or link made by the test to the ordinary user.
inline void GiveToOrdinaryUser(const std::string& path) {
  if (TestsRunAsRoot() && lchown(path.c_str(), OrdinaryUid(), OrdinaryGid()) != 0) {
    throw std::runtime_error("cannot hand " + path + " to the ordinary user");
  }
}

// Exit status of a child that could not become the ordinary user.
constexpr int CouldNotDropRoot = 101;

// Runs `body` in a child process as the ordinary user, with its standard error
// going to `errorFile` (made before the switch, so it may lie where the user
// cannot write), and returns body's result, or -1 when the child did not end
// by itself.
inline int RunAsOrdinaryUser(const std::function<int()>& body, const std::string& errorFile) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (error < 0 || dup2(error, STDERR_FILENO) < 0) _exit(CouldNotDropRoot);
    if (TestsRunAsRoot() && (setgroups(0, nullptr) != 0 || setgid(OrdinaryGid()) != 0 || setuid(OrdinaryUid()) != 0)) {
      _exit(CouldNotDropRoot);
    }
    if (geteuid() == 0 || getuid() == 0 || setuid(0) == 0) _exit(CouldNotDropRoot);
    _exit(body());
  }
  int status = 0;
  pid_t ended;
  while ((ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  return ended == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
