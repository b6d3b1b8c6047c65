/*
 * Checks how ParseCommandLine turns arguments into an action and a set of options, first inside
 * this process with tables of argument lists, then by running the built program through a shell.
 * The in-process tests put a program name before a row's arguments, since the parser takes argc
 * and argv as main receives them. Where a row expects a refusal, the options are not compared. The
 * last test goes through RunGame, which collects the exit status and both output streams of the
 * real binary, and compares them with what UsageText, GameVersion and SystemLanguage give here.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/command_line.h"

namespace {

// An empty optional is itself an expectation: the setting must come back unset, which is not the
// same as false or a default value. Error rows leave the three optionals unchecked.
struct Case {
  std::vector<const char*> args;
  LaunchAction action;
  std::optional<bool> fullscreen;
  std::optional<AspectRule> aspect;
  std::optional<GameLanguage> language;
};

TEST(CommandLine, ParsesEveryOption) {
  // For one setting the later argument wins: --fullscreen --windowed gives false. Help is chosen
  // over a --version before it, but a bad argument is an Error even after --help. A language may
  // be joined with = or follow as the next argument.
  const Case cases[] = {
      {{}, LaunchAction::Run, {}, {}, {}},
      {{"--help"}, LaunchAction::Help, {}, {}, {}},
      {{"-h"}, LaunchAction::Help, {}, {}, {}},
      {{"--version"}, LaunchAction::Version, {}, {}, {}},
      {{"--version", "--help"}, LaunchAction::Help, {}, {}, {}},
      {{"--windowed"}, LaunchAction::Run, false, {}, {}},
      {{"--fullscreen"}, LaunchAction::Run, true, {}, {}},
      {{"--fullscreen", "--windowed"}, LaunchAction::Run, false, {}, {}},
      {{"--aspect=stretch"}, LaunchAction::Run, {}, AspectRule::Stretch, {}},
      {{"--aspect=keep"}, LaunchAction::Run, {}, AspectRule::Keep, {}},
      {{"--aspect=integer", "--lang=en"}, LaunchAction::Run, {}, AspectRule::Integer, GameLanguage::English},
      {{"--lang=ru"}, LaunchAction::Run, {}, {}, GameLanguage::Russian},
      {{"--aspect=wide"}, LaunchAction::Error, {}, {}, {}},
      {{"--aspect"}, LaunchAction::Error, {}, {}, {}},
      {{"--lang=de_DE"}, LaunchAction::Error, {}, {}, {}},
      {{"--lang", "en"}, LaunchAction::Run, {}, {}, GameLanguage::English},
      {{"--lang", "ru", "--windowed"}, LaunchAction::Run, false, {}, GameLanguage::Russian},
      {{"--lang"}, LaunchAction::Error, {}, {}, {}},
      {{"--lang", "fr"}, LaunchAction::Error, {}, {}, {}},
      {{"--lang=uk"}, LaunchAction::Run, {}, {}, GameLanguage::Ukrainian},
      {{"--lang", "de"}, LaunchAction::Run, {}, {}, GameLanguage::German},
      {{"--frobnicate"}, LaunchAction::Error, {}, {}, {}},
      {{"level1"}, LaunchAction::Error, {}, {}, {}},
      {{"--help", "--bogus"}, LaunchAction::Error, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // The name takes index 0, so the row without arguments still passes an argc of 1.
    std::vector<const char*> argv{"zezad"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(line.action, c.action);
    if (c.action == LaunchAction::Error) {
      // A refusal needs a reason of a single line. The output expected from the real program has
      // the same shape: one line of reason, then the usage.
      EXPECT_FALSE(line.error.empty());
      EXPECT_EQ(line.error.find('\n'), std::string::npos);
      continue;
    }
    EXPECT_EQ(line.options.fullscreen, c.fullscreen);
    EXPECT_EQ(line.options.aspect, c.aspect);
    EXPECT_EQ(line.options.language, c.language);
  }
}

// A replay names its file in the next argument; --verify only goes with one.
TEST(CommandLine, ReplayOptionsTakeTheirFile) {
  // ok stands for the action being Run. --verify is accepted before --replay as well as after it,
  // so whether it has a replay to go with can't be settled until the whole line is read. An empty
  // file name is refused like a missing one, and so is recording together with replaying.
  struct ReplayCase {
    std::vector<const char*> args;
    bool ok;
    std::string record, replay;
    bool verify;
    bool lastLevel = false;
  } cases[] = {
      {{"--record", "run.zrp"}, true, "run.zrp", "", false},
      {{"--replay", "run.zrp", "--verify"}, true, "", "run.zrp", true},
      {{"--verify", "--replay", "a b.zrp", "--windowed"}, true, "", "a b.zrp", true},
      {{"--record"}, false, "", "", false},
      {{"--replay", ""}, false, "", "", false},
      {{"--verify"}, false, "", "", false},
      {{"--replay", "best-builtin-3.zrp", "--last-level"}, true, "", "best-builtin-3.zrp", false, true},
      {{"--last-level"}, false, "", "", false},
      {{"--record", "a", "--replay", "b"}, false, "", "", false},
  };
  for (const ReplayCase& c : cases) {
    std::vector<const char*> argv{"zezad"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    // A row of one argument has no args[1], so its option is the label; {"--record", "run.zrp"} is
    // labelled run.zrp.
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
    EXPECT_EQ(line.action == LaunchAction::Run, c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(line.options.recordPath, c.record);
    EXPECT_EQ(line.options.replayPath, c.replay);
    EXPECT_EQ(line.options.verify, c.verify);
    EXPECT_EQ(line.options.lastLevel, c.lastLevel);
  }
  // The names of the values are part of the text searched for, so rewording FILE or PACK in the
  // usage fails here too.
  for (const char* option :
       {"--record FILE", "--replay FILE", "--verify", "--last-level", "--import FILE", "--export PACK FILE"})
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

// --import takes one value and --export two, the pack before the file. The option that was not
// given must leave its paths empty.
TEST(CommandLine, ImportAndExportTakeTheirFiles) {
  const struct {
    std::vector<const char*> args;
    bool ok;
    const char* import;
    const char* pack;
    const char* file;
  } cases[] = {
      {{"--import", "mine.zpack"}, true, "mine.zpack", "", ""},
      {{"--import"}, false, "", "", ""},
      {{"--import", ""}, false, "", "", ""},
      {{"--export", "my-levels", "out.zpack"}, true, "", "my-levels", "out.zpack"},
      {{"--export", "my-levels"}, false, "", "", ""},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{"zezad"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    SCOPED_TRACE(c.args[0]);
    // The parser's own reason is printed on a mismatch, which tells why a row was refused
    // unexpectedly.
    EXPECT_EQ(line.action == LaunchAction::Run, c.ok) << line.error;
    if (!c.ok) continue;
    EXPECT_EQ(line.options.importPath, c.import);
    EXPECT_EQ(line.options.exportPack, c.pack);
    EXPECT_EQ(line.options.exportPath, c.file);
  }
}

// A status of -1 means that the pipe could not be opened or the command did not exit normally. It
// can't be mistaken for an exit code, as those run from 0 to 255.
struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The real program with no display and no video driver at all: it must answer
// at once instead of opening (or waiting for) a window.
GameRun RunGame(const std::string& args) {
  const std::string dir = ::testing::TempDir();
  const std::string errFile = dir + "zezad_cmdline_err.txt";
  // timeout ends a hanging run after 20 seconds with status 124, which fails the status checks.
  // Standard error goes to a file because popen's "r" carries standard output alone. The paths are
  // quoted, but args is left bare so that the shell splits "--help --lang=en" into two arguments.
  const std::string command = "cd '" + dir + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '" +
                              std::string(ZEZAD_BINARY_DIR) + "/zezad' " + args + " 2>'" + errFile + "'";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  // pclose waits for the command to end and returns a wait status, from which the exit code has to
  // be extracted. The error file is read after this, when nothing more is written to it.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    while ((got = fread(buffer, 1, sizeof buffer, err)) > 0) run.err.append(buffer, got);
    fclose(err);
  }
  std::remove(errFile.c_str());
  return run;
}

TEST(CommandLine, RealProgramAnswersWithoutADisplay) {
  // The child inherits this process's environment, so --lang=en keeps the result from depending on
  // the system's language.
  GameRun help = RunGame("--help --lang=en");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, UsageText());
  EXPECT_EQ(RunGame("--lang=de --help").out, UsageText(GameLanguage::German));
  // Without this, the German check above would also pass if both languages gave the same text.
  EXPECT_NE(UsageText(GameLanguage::German), UsageText());
  EXPECT_EQ(help.err, "");

  GameRun version = RunGame("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("zezad ") + GameVersion + "\n");

  // The usage after an error speaks the system's language, the test's own.
  GameRun bad = RunGame("--nonsense");
  // A refusal exits with 2 and leaves standard output empty, so a script reading it gets no usage
  // text in place of an answer.
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "zezad: unknown option '--nonsense'\n" + UsageText(SystemLanguage()));
}

}  // namespace
