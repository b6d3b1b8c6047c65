#pragma once
#include <string>
#include <vector>

// A program of the game's run beside it in a process of its own, which shares
// nothing with the game in play: the game starts it and looks once a frame
// whether it has ended, never waiting on it. Not in the browser, which runs
// no other program.

struct BackgroundProgram {
  int process = -1;  // -1 when none runs
};

// The program `name` in the folder of the game's own program (a program of
// the build lies beside the game, an installed one beside the installed
// game).
std::string ProgramBesideGame(const char* name);

// Starts `program` with the arguments, its output written to the game file
// `outputPath` (a path as the game names its files). False when it cannot be
// started, or one is running already in `running`.
bool StartBackgroundProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const char* outputPath, BackgroundProgram& running);

// -1 while it runs; once it has ended, its exit status (0 to 255), or 256
// when it ended by a signal. Asked again after the end, -1.
int BackgroundProgramEnd(BackgroundProgram& running);

// Ends it, when it still runs, and waits for it.
void StopBackgroundProgram(BackgroundProgram& running);
