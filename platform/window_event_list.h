#pragma once
#include <cstdint>

// The main window's events, listed once. What names them one by one is made
// from this list: the handlers of WindowEvents (platform/window_shell.h) and
// of the game's window (app/glview.h), the replay's entry kinds and how many
// numbers each keeps (platform/replay_file.h), and the recorder that writes
// them down and the replay that hands them on (platform/replay_platform.h).
//
//   EVENT(kind, number, handler, parameters, arguments, flags)
//     kind, number  the replay's entry for it and that entry's byte in the
//                   file. The stored replays keep the numbers: a number once
//                   given is never changed nor given to anything else.
//     handler, parameters, arguments
//                   the handler, its parameters and their names; the entry
//                   keeps the arguments, in order, as its numbers (at most
//                   three), and a replay hands them back converted to the
//                   parameters' types.
//     flags         what else the event means to a recording (below).
//   KEY(kind, number, handler, altHandler)
//     A key: handler(int virtualKey), or altHandler(int virtualKey) while Alt
//     is held. The entry keeps the key and 1 with Alt, 0 without; the pointer
//     is written down before it (EventAtPointer).
//
// The replay's own kinds are not window events: Tick (1), Pointer (13) and
// StartLevel (18). Nor is OnDestroy, the end of the window, which whatever
// calls the handlers calls itself, once, at its end.

// Nothing else is written down with the event.
constexpr int EventPlain = 0;
// The handler reads the pointer: a recording writes down where it is first,
// when it has moved.
constexpr int EventAtPointer = 1;
// A frame runs, reading the pointer: the recording is whole after it, and the
// game's state is folded into the replay's checksum.
constexpr int EventFrame = 2 | EventAtPointer;

// clang-format off
#define ZEZAD_WINDOW_EVENTS(EVENT, KEY)                                                                       \
  /* The window was made. */                                                                                  \
  EVENT(InitDialog,   2, OnInitDialog,    (),                                (),              EventPlain)     \
  /* The window was shown: its first frame runs. */                                                           \
  EVENT(Show,         3, OnShowWindow,    (),                                (),              EventFrame)     \
  /* The window became inactive, active or active by a click (WindowInactive...). */                          \
  EVENT(Activate,     4, OnActivate,      (int state),                       (state),         EventPlain)     \
  /* A paint request from the window system: one frame. */                                                    \
  EVENT(Paint,        5, OnPaint,         (),                                (),              EventFrame)     \
  /* The frame timer: one frame. */                                                                           \
  EVENT(Timer,        6, OnTimer,         (),                                (),              EventFrame)     \
  /* A close request. */                                                                                      \
  EVENT(Close,        7, OnClose,         (),                                (),              EventPlain)     \
  /* The window's new size in pixels. */                                                                      \
  EVENT(Size,         8, OnSize,          (uint32_t width, uint32_t height), (width, height), EventPlain)     \
  /* A key (a virtual-key code, 0..255) went down or up. */                                                   \
  KEY(KeyDown,        9, OnKeyDown,       OnSysKeyDown)                                                       \
  KEY(KeyUp,         10, OnKeyUp,         OnSysKeyUp)                                                         \
  /* A game controller button (pad::Button) went down or up. The d-pad and A                                  \
     also hold their keys in the key state, for play. */                                                      \
  EVENT(PadDown,     11, OnPadButtonDown, (int button),                      (button),        EventPlain)     \
  EVENT(PadUp,       12, OnPadButtonUp,   (int button),                      (button),        EventPlain)     \
  EVENT(LButtonDown, 14, OnLButtonDown,   (),                                (),              EventAtPointer) \
  EVENT(LButtonUp,   15, OnLButtonUp,     (),                                (),              EventAtPointer) \
  EVENT(RButtonDown, 16, OnRButtonDown,   (),                                (),              EventAtPointer) \
  EVENT(MouseMove,   17, OnMouseMove,     (),                                (),              EventAtPointer) \
  /* A finger touched the screen at the pointer's place (a touch screen has no                                \
     right button: the game decides what the tap means). */                                                   \
  EVENT(Tap,         19, OnTap,           (),                                (),              EventAtPointer) \
  /* A file was dropped onto the window; the shell holds its path                                             \
     (WindowShell::DroppedFile). A replay cannot bring the file back. */                                      \
  EVENT(DropFile,    20, OnDropFile,      (),                                (),              EventPlain)
// clang-format on

// Declares every handler of the list, for a class that overrides them all.
#define ZEZAD_OVERRIDE_EVENT(kind, number, handler, parameters, arguments, flags) void handler parameters override;
#define ZEZAD_OVERRIDE_KEY(kind, number, handler, altHandler) \
  void handler(int virtualKey) override;                      \
  void altHandler(int virtualKey) override;
#define ZEZAD_WINDOW_EVENT_OVERRIDES ZEZAD_WINDOW_EVENTS(ZEZAD_OVERRIDE_EVENT, ZEZAD_OVERRIDE_KEY)
