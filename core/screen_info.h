#pragma once
#include <cstdint>

// The screen numbers of GameState and what each screen shows and does, in one
// table. The numbers are kept in replays and the save: they never change.

enum : uint32_t {
  StateLoading = 0,
  StateMainMenu = 1,
  StateOptions = 2,
  StateContinue = 3,
  StateGameMenu = 5,
  StateChapterResult = 13,
  StatePlaying = 14,
  StatePauseOptions = 15,
  StatePauseMenu = 16,
  StateLeaveLevel = 17,
  StatePacks = 18,       // the custom levels: the level packs to play
  StateDeletePack = 19,  // the question before a pack is deleted
  StateEditor = 20,      // the level editor
  StateTimes = 21,       // a set's best times, the team's, and the best runs to watch
};

// The overlay a screen's menu panel carries.
enum class PanelKind : uint8_t { None, Options, Continue, GameMenu, Pause, LeaveLevel, Packs, DeletePack, Times };

// What the controller's Start does on a screen.
enum class PadStart : uint8_t {
  Escape,  // what Escape does
  Nothing,
  Resume,  // back to play from the pause menu or any screen opened from it
};

struct ScreenInfo {
  uint32_t number = 0;
  bool menuBackground = false;  // the menu background and its ghosts
  bool playField = false;       // the play field, standing still unless playing
  PanelKind panel = PanelKind::None;
  bool menu = false;         // keys and the controller move a highlight over its items
  bool options = false;      // the options' pages and sliders, the music heard as set
  bool still = false;        // its picture may stay unchanged from frame to frame
  bool cleared = false;      // a number nothing sets: the frame clears the screen
  uint32_t back = 0;         // where Escape and the back button lead, 0 = nowhere
  bool escapeWaits = false;  // Escape requests `back` for the next frame rather than now
  bool padBack = false;      // the controller's B does what Escape does
  PadStart padStart = PadStart::Escape;
};

// The row of a screen number; a number above the table's answers as a cleared
// screen with nothing on it.
const ScreenInfo& ScreenInfoOf(uint32_t screen);

// The screens a frame draws the menu background, the play field and the menu
// panel on.
inline bool ShowsMenuBackground(uint32_t state) { return ScreenInfoOf(state).menuBackground; }
inline bool ShowsPlayField(uint32_t state) { return ScreenInfoOf(state).playField; }
inline bool ShowsMenuPanel(uint32_t state) { return ScreenInfoOf(state).panel != PanelKind::None; }
