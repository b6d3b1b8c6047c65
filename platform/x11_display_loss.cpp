#include "platform/x11_display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

DisplayLostHook lastCall = nullptr;
bool ending = false;

void Say(const char* text, size_t length) {
  // Straight to the descriptor: nothing buffered is left behind by _exit.
  while (length > 0) {
    ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= size_t(written);
  }
}

// Never returns into Xlib: a return would have it call exit(), which runs the
// global destructors and SDL's exit handlers against a dead display.
int OnXIOError(Display*) {
  // A second lost connection (SDL keeps two) while the hook runs ends at once.
  if (ending) _exit(1);
  ending = true;
  constexpr char message[] = "Zezad: the connection to the display was lost; saving and closing\n";
  Say(message, sizeof message - 1);
  if (lastCall) lastCall();
  _exit(1);
}

}  // namespace

void InstallX11DisplayLossHandler() { XSetIOErrorHandler(OnXIOError); }

void SetDisplayLostHook(DisplayLostHook hook) { lastCall = hook; }
