/*
 * Starts another executable as a child process and follows it by its process number, the one piece
 * of state the calls share. A successful start stores the number. Whichever call later collects
 * the ended child sets it back to -1, which is what allows the next start.
 */
#include "platform/background_program.h"

#include "platform/files.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

extern char** environ;
#endif

std::string ProgramBesideGame(const char* name) {
#ifdef __EMSCRIPTEN__
  (void)name;
  return {};
#else
  char self[PATH_MAX];
  // readlink adds no closing zero, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return {};
  std::string path(self, size_t(length));
  const size_t slash = path.rfind('/');
  // The slash is kept: /games/bin/play with the name tool gives /games/bin/tool.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1) + name;
#endif
}

bool StartBackgroundProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const char* outputPath, BackgroundProgram& running) {
#ifdef __EMSCRIPTEN__
  (void)program;
  (void)arguments;
  (void)outputPath;
  (void)running;
  return false;
#else
  if (running.process > 0 || program.empty()) return false;
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // These pointers lead into words, which must stay unchanged until posix_spawn has returned.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string output = GamePath(outputPath);
  posix_spawn_file_actions_t files;
  if (posix_spawn_file_actions_init(&files) != 0) return false;
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t process = -1;
  const int failed = posix_spawn(&process, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) return false;
  running.process = process;
  return true;
#endif
}

int BackgroundProgramEnd(BackgroundProgram& running) {
#ifdef __EMSCRIPTEN__
  (void)running;
  return -1;
#else
  if (running.process <= 0) return -1;
  int status = 0;
  const pid_t ended = waitpid(running.process, &status, WNOHANG);
  if (ended == 0) return -1;
  // The system may give a collected number to a new process, so it is forgotten at once.
  running.process = -1;
  // A failed waitpid is reported as 256 too.
  if (ended < 0 || !WIFEXITED(status)) return 256;
  return WEXITSTATUS(status);
#endif
}

void StopBackgroundProgram(BackgroundProgram& running) {
#ifndef __EMSCRIPTEN__
  if (running.process <= 0) return;
  kill(running.process, SIGTERM);
  int status = 0;
  // Collects the child, which would otherwise stay behind as a zombie.
  waitpid(running.process, &status, 0);
#endif
  running.process = -1;
}
