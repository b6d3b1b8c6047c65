#include "app/zezad_app.h"
#include "core/command_line.h"

int main(int argc, char** argv) {
  // --help, --version and bad options are answered before any display or
  // sound device is opened.
  const CommandLine line = ParseCommandLine(argc, argv);
  if (auto code = AnswerWithoutRunning(line)) return *code;
  TheApp.launch = line.options;
  return TheApp.Run();
}
