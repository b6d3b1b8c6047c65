#include "platform/x11_dead_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <array>

namespace {

Display* Connection = nullptr;
int InputOpcode = 0;
// The dead keys pressed and handed on, by X keycode, so that their releases
// are too, whatever the layout is by then.
std::array<bool, 256> Held{};

// The places of the keys that carry dead keys on the layouts in use, by the
// X keycodes of the evdev keyboard every X server of today gives.
SDL_Scancode PlaceOfKeycode(int keycode) {
  switch (keycode) {
    case 20: return SDL_SCANCODE_MINUS;
    case 21: return SDL_SCANCODE_EQUALS;
    case 34: return SDL_SCANCODE_LEFTBRACKET;
    case 35: return SDL_SCANCODE_RIGHTBRACKET;
    case 47: return SDL_SCANCODE_SEMICOLON;
    case 48: return SDL_SCANCODE_APOSTROPHE;
    case 49: return SDL_SCANCODE_GRAVE;
    case 51: return SDL_SCANCODE_BACKSLASH;
    case 59: return SDL_SCANCODE_COMMA;
    case 60: return SDL_SCANCODE_PERIOD;
    case 61: return SDL_SCANCODE_SLASH;
    case 94: return SDL_SCANCODE_NONUSBACKSLASH;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

// The dead key the key gives unshifted on the layout in use now, 0 for none.
KeySym DeadKeyOf(int keycode) {
  XkbStateRec state{};
  if (XkbGetState(Connection, XkbUseCoreKbd, &state) != Success) return 0;
  const KeySym keysym = XkbKeycodeToKeysym(Connection, KeyCode(keycode), state.group, 0);
  return keysym >= XK_dead_grave && keysym <= XK_dead_greek ? keysym : 0;
}

}  // namespace

void WatchDeadKeys() {
  if (Connection != nullptr) return;
  Connection = XOpenDisplay(nullptr);
  if (Connection == nullptr) return;
  int event = 0;
  int error = 0;
  int major = 2;
  int minor = 0;
  if (!XQueryExtension(Connection, "XInputExtension", &InputOpcode, &event, &error) ||
      XIQueryVersion(Connection, &major, &minor) != Success) {
    StopWatchingDeadKeys();
    return;
  }
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
  XISelectEvents(Connection, DefaultRootWindow(Connection), &mask, 1);
  XFlush(Connection);
}

void ReadDeadKeys(bool focused, void (*key)(void* context, int place, bool down), void* context) {
  if (Connection == nullptr) return;
  while (XPending(Connection) > 0) {
    XEvent event;
    XNextEvent(Connection, &event);
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != InputOpcode || !XGetEventData(Connection, &cookie)) continue;
    const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
    const int keycode = raw->detail;
    const bool down = cookie.evtype == XI_RawKeyPress;
    XFreeEventData(Connection, &cookie);
    const SDL_Scancode place = PlaceOfKeycode(keycode);
    if (place == SDL_SCANCODE_UNKNOWN) continue;
    if (down && focused && !Held[size_t(keycode)] && DeadKeyOf(keycode) != 0) {
      Held[size_t(keycode)] = true;
      key(context, place, true);
    } else if (!down && Held[size_t(keycode)]) {
      Held[size_t(keycode)] = false;
      key(context, place, false);
    }
  }
}

int DeadKeyWrites(int place) {
  if (Connection == nullptr) return 0;
  for (int keycode = 8; keycode < 256; ++keycode) {
    if (PlaceOfKeycode(keycode) != place) continue;
    // The spacing forms of the common accents.
    switch (DeadKeyOf(keycode)) {
      case XK_dead_grave: return '`';
      case XK_dead_acute: return 0xB4;
      case XK_dead_circumflex: return '^';
      case XK_dead_tilde: return '~';
      case XK_dead_diaeresis: return 0xA8;
      case XK_dead_abovering: return 0xB0;
      case XK_dead_cedilla: return 0xB8;
      default: return 0;
    }
  }
  return 0;
}

void StopWatchingDeadKeys() {
  if (Connection != nullptr) XCloseDisplay(Connection);
  Connection = nullptr;
  Held = {};
}
