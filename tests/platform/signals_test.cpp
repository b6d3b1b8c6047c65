#include <gtest/gtest.h>
#include <signal.h>

#include "platform/signals.h"

namespace {

// Puts a signal's disposition back as it was.
class SavedSignal {
 public:
  explicit SavedSignal(int signal) : signal_(signal) { sigaction(signal, nullptr, &saved_); }
  ~SavedSignal() { sigaction(signal_, &saved_, nullptr); }

 private:
  int signal_;
  struct sigaction saved_ {};
};

TEST(CloseSignals, HangUpAndQuitAskToCloseOnceThenActAsBefore) {
  for (int signal : {SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal);
    SavedSignal saved(signal);
    ::signal(signal, SIG_DFL);
    InstallCloseSignals();
    EXPECT_FALSE(CloseSignalReceived());
    raise(signal);
    EXPECT_TRUE(CloseSignalReceived());
    // A game that does not answer can still be ended by a second signal.
    struct sigaction after {};
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
  }
}

// A game started under nohup keeps running when its terminal closes.
TEST(CloseSignals, ASignalIgnoredAtStartStaysIgnored) {
  SavedSignal saved(SIGHUP);
  ::signal(SIGHUP, SIG_IGN);
  InstallCloseSignals();
  raise(SIGHUP);
  EXPECT_FALSE(CloseSignalReceived());
}

}  // namespace
