#pragma once
#include <cstdint>
#include <string>

class MenuGhost;

// The screens that are not the play field: loading screen, menu background,
// menu panel with the overlays, chapter result and the hover highlight.
// RunFrame calls these in its fixed order.

void DrawLoadingScreen();
void UpdateMenuBackground();
void DrawMenuPanel();
void DrawChapterResult();
// What the silver and the gold medal need, as the chapter result says it.
std::string MedalsLine();
void UpdateHoverHighlight();
// The highlight's half that finds the item under the pointer for the next
// frame, without drawing.
void FindHoverHighlight();

// LoadingPhase, the spooks' timers and places, ChatterTimer and HoverBox are
// members of GameRun (game/run_state.h).

// Phase of the loading picture's brightness pulse.
extern float& LoadingPhase;

// The four decorative ghosts of the menu background and the menu ghost's
// chatter: countdowns in frame units, restarted at random.
constexpr int SpookCount = 4;
extern float (&SpookTimer)[SpookCount];
extern int32_t (&SpookX)[SpookCount];
extern float& ChatterTimer;
// The ghost that drifts across the menus; made on the first menu frame.
MenuGhost* MenuGhostOrNull();
// The menu ghost goes, and the quarters kept as drawn; the next menu frame
// makes them anew (start of a run).
void ForgetMenuGhost();

// The rectangle the hover highlight draws in the next frame, when strength is
// above 0.
struct HoverRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  float strength = 0;

  bool operator==(const HoverRect&) const = default;
};
extern HoverRect& HoverBox;

// An item of a menu screen, as the point at the centre of its highlight: the
// highlight and the click regions both take that point as the item.
struct MenuItem {
  float x = 0;
  float y = 0;
};
// The items of a menu screen in the order of its highlights (the back button
// first, then from the top down); returns how many were written.
int MenuItemsOf(uint32_t screen, MenuItem* items, int capacity);
