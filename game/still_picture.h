#pragma once
#include <cstdint>

#include "game/screens.h"

struct Level;

// The screens where nothing moves by itself: the pause menu, its options and
// the leave dialog over the frozen play field, and the chapter result once it
// has faded in. A frame there draws only when something on it has changed
// (a highlight, a slider, the graphics mode, a heads-up pulse, a caption, the
// screen or its size) or the window asks for its picture again; otherwise the picture
// shown last stays on the display and nothing is drawn or presented.

// True when this frame's picture is the one shown last, so it needs no drawing.
bool PictureUnchanged();
// The animated menus move in steps of the game's frame unit (33 ms). On a
// faster display a standing one (its picture known, no fade, no change of
// screen asked for, the highlight where it was) rests on the ticks that come
// sooner than MenuFrameMs after its last frame drawn: a 60 Hz display shows
// it at 30 frames a second, for half the drawing. A key, a button, an expose
// or a highlight that moves draws at once.
constexpr uint32_t MenuFrameMs = 25;
// True when this tick's frame rests; its frame units are kept.
bool MenuRests();
// The frame units rested since the last frame drawn, added to this frame's
// when it only moves the standing menu on, so that its motion loses nothing.
// A change drops them: a fade, and whatever a key starts, then runs from the
// tick before it as on a display that shows every tick.
void TakeRestedTime();
// The frame about to be drawn shows what the screen holds now.
void NotePictureDrawn();
// The window needs the picture again (an expose, a resize), or a key, a
// button or a tap came, whose change the picture may not hold.
void RedrawPicture();

// Everything a still screen's picture depends on that can change while it
// shows; the one shown last is kept in GameRun (game/run_state.h).
struct StillPicture {
  uint32_t state = 0;
  uint32_t level = 0;
  HoverRect hover;
  float effects = 0;
  float music = 0;
  uint8_t smooth = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  // The training's panels follow the player and the foes left.
  const Level* field = nullptr;
  float playerX = 0;
  float playerY = 0;
  int32_t foes = 0;

  bool operator==(const StillPicture&) const = default;
};
