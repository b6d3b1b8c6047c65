#pragma once
#include "core/command_line.h"

// The application: opens the platform, runs the main window until it ends
// and releases what the run holds. Run returns the process's exit code.
class ZezadApp {
 public:
  int Run();
  // What the command line asked for; it wins over zezad.ini for this run.
  LaunchOptions launch;

 private:
  // The run once this game holds its working folder.
  int RunHoldingFolder();
};

extern ZezadApp TheApp;
