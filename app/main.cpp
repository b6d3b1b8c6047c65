#include "app/zezad_app.h"
#include "core/command_line.h"
#include "game/packs_bundle.h"

int main(int argc, char** argv) {
  // --help, --version and bad options are answered before any display or
  // sound device is opened.
  const CommandLine line = ParseCommandLine(argc, argv);
  if (auto code = AnswerWithoutRunning(line)) return *code;
  // Level packs pass in and out without a window.
  if (!line.options.importPath.empty()) return ImportPackFile(line.options.importPath);
  if (!line.options.exportPack.empty()) return ExportPackFile(line.options.exportPack, line.options.exportPath);
  TheApp.launch = line.options;
  return TheApp.Run();
}
