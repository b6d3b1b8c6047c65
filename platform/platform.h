#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How a file the player brings came (Platform::BringPlayerFile).
enum class BroughtFile : uint8_t { Read, Missing, Unreadable, Later };

#include "platform/pad.h"

// Everything the game asks of the outside world goes through this interface:
// the SDL implementation runs the real window, the fake one lets tests drive
// whole frames with a clock, keys and a pointer of their own. The calls that
// make and place the window are the window shell's (platform/window_shell.h),
// which only the application uses.

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds since some fixed moment; wraps as an unsigned 32-bit value.
  virtual uint32_t Ticks() = 0;

  // Windows virtual-key code 0..255. True when the key is down now or was
  // pressed since the previous query of the same key; the query clears that
  // latch. Both the down state and the latch clear when the window loses focus.
  virtual bool AsyncKeyState(int virtualKey) = 0;

  // Pointer position in window pixels (the window covers the screen from (0, 0)).
  virtual void PointerPosition(int& x, int& y) = 0;

  // Modal box with one OK button; when nothing can be shown the text goes to
  // standard error and the game goes on.
  virtual void ShowMessageBox(const char* caption, const char* text) = 0;

  // Shows the frame just drawn (the caller has flushed the drawing).
  virtual void Present() = 0;

  // Runs the paint path at once, nested in the caller: a frame is drawn
  // before this returns (the loading bar relies on it).
  virtual void RequestRepaint() = 0;

  // Ends the event loop; the program then exits with the code.
  virtual void EndDialog(int exitCode) = 0;

  // False where the player cannot end the program from the game (a page in
  // the browser, which the player closes like any page): the main menu then
  // offers no exit and Escape there does nothing.
  virtual bool CanExit() { return true; }

  // What the key that gives the virtual key writes on the keyboard's layout
  // in use, in capitals ("Х" where a Russian layout has the US "["), empty
  // for a key that writes no character or where the layout is not known:
  // the game then names the key itself.
  virtual std::string KeyCaption(int virtualKey) {
    (void)virtualKey;
    return {};
  }

  // The kind of the controller in use, for the names of its buttons; generic
  // where no controller is open or its maker is not known.
  virtual pad::Kind PadKind() { return pad::Kind::Generic; }
  // Shows a kept replay (a file the game named) to the player beside the
  // game, which goes on as it was; false where that cannot be done. A
  // replay's own platform never does: watching changes nothing in play.
  virtual bool WatchReplay(const std::string& path) {
    (void)path;
    return false;
  }
  // A file the player takes away: natively written into the working folder
  // under its name (by the safe rewrite); in the browser, downloaded under
  // it. False when it could not be given.
  virtual bool GivePlayerFile(const char* name, std::string_view text);
  // A file the player brings: natively the working folder's file of that
  // name, read now (at most `limit` bytes); in the browser the page's file
  // picker opens and the file chosen comes later (Later), to the program.
  virtual BroughtFile BringPlayerFile(const char* name, size_t limit, std::string& text);
  // A level's link for the player to pass on, its `#level=` part given:
  // natively the part alone goes onto the clipboard (the game knows no
  // page's address); in the browser the page's own address with it. False
  // where it cannot be given.
  virtual bool GiveLevelLink(const std::string& part) {
    (void)part;
    return false;
  }
};

class WindowShell;

// The platform the game runs on. Before SetPlatform is called this is a
// headless stand-in: a steady clock, no keys, messages on standard error.
// A platform that also makes the window (SDL, the test fake) becomes the
// window shell as well.
Platform& ThePlatform();
void SetPlatform(Platform* platform);
