/*
 * Turns SIGHUP and SIGQUIT into a flag that SdlPlatform polls, so closing runs outside the signal
 * handler.
 */
#include "platform/signals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t closeRequested = 0;

// Runs in signal context: only the flag is set.
void OnCloseSignal(int) { closeRequested = 1; }

void Install(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallCloseSignals() {
  // Cleared before the handlers go in, so a signal arriving during the install is kept.
  closeRequested = 0;
  Install(SIGHUP);
  Install(SIGQUIT);
}

bool CloseSignalReceived() { return closeRequested != 0; }
