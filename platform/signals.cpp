/*
 * Handlers here only raise one flag, which is read outside signal context: by callers through
 * CloseSignalReceived, and by a watcher thread while a blocking wait runs. SIGHUP and SIGQUIT are
 * taken by InstallCloseSignals, SIGTERM and SIGINT just for the length of a wait. Only the install
 * clears the flag, so a request from before a wait still ends the process during it.
 */
#include "platform/signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

volatile sig_atomic_t closeRequested = 0;
CloseWhileWaitingHook closeWhileWaiting = nullptr;

// Runs in signal context: only the flag is set.
void OnCloseSignal(int) { closeRequested = 1; }

void Install(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND restores the default action once the first signal is delivered, so a second
  // SIGHUP kills the process.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(signal, &action, nullptr);
}

// Our handler for SIGTERM and SIGINT while a message box waits; SDL's own
// (or what was there) afterwards.
class QuitSignalsHeard {
 public:
  QuitSignalsHeard() {
    Take(SIGTERM, term_);
    Take(SIGINT, interrupt_);
  }
  ~QuitSignalsHeard() {
    sigaction(SIGTERM, &term_, nullptr);
    sigaction(SIGINT, &interrupt_, nullptr);
  }
  QuitSignalsHeard(const QuitSignalsHeard&) = delete;
  QuitSignalsHeard& operator=(const QuitSignalsHeard&) = delete;

 private:
  static void Take(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // An ignored signal still fills `previous`, so the destructor can restore both without a
    // check.
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
  struct sigaction term_ {};
  struct sigaction interrupt_ {};
};

void Say(const char* text, size_t length) {
  while (length > 0) {
    const ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= size_t(written);
  }
}

}  // namespace

void InstallCloseSignals() {
  closeRequested = 0;
  Install(SIGHUP);
  Install(SIGQUIT);
}

bool CloseSignalReceived() { return closeRequested != 0; }

void SetCloseWhileWaitingHook(CloseWhileWaitingHook hook) { closeWhileWaiting = hook; }

void AnswerCloseSignalsDuring(void (*wait)(void* context), void* context) {
  const QuitSignalsHeard heard;
  std::atomic<bool> answered = false;
  std::thread watcher([&answered] {
    while (!answered) {
      if (closeRequested) {
        constexpr char message[] = "Zezad: asked to close while a message waited; saving and closing\n";
        Say(message, sizeof message - 1);
        if (closeWhileWaiting) closeWhileWaiting();
        // Skips atexit handlers and static destructors, which would otherwise run while the other
        // thread is still inside `wait`.
        _exit(0);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  wait(context);
  // The watcher sees this after its current sleep, so the join may take about 50 ms.
  answered = true;
  watcher.join();
}
