#include "platform/replay_watcher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/files.h"

bool StartReplayWatcher(const std::string& path) {
  // The file as the game names it, resolved before the fork: the child may
  // only call what is safe there.
  const std::string file = GamePath(path.c_str());
  char program[] = "/proc/self/exe";
  char name[] = "zezad";
  char option[] = "--replay";
  char from[] = "--last-level";
  std::string replay = file;
  char* const arguments[] = {name, option, replay.data(), from, nullptr};
  // Forked twice, so that the watcher belongs to no one once it runs and
  // leaves no process of the game's to wait for.
  const pid_t child = fork();
  if (child < 0) {
    std::perror("zezad: the replay's window could not be started");
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      execv(program, arguments);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
