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
