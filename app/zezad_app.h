#pragma once

// The application: opens the platform, runs the main window until it ends
// and releases what the run holds. Run returns the process's exit code.
class ZezadApp {
 public:
  int Run();
};

extern ZezadApp TheApp;
