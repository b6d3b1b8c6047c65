#pragma once
#include <cstdint>

// Independent one-byte flags, all 1 at program start.
struct GameSettings {
  uint8_t smoothGraphics = 1;     // filtered, blended drawing; kept in the save file
  uint8_t rebuildBackground = 1;  // the background cache must be captured again
  uint8_t loading = 1;            // asset loading still runs; input does nothing

  bool operator==(const GameSettings&) const = default;
};

// Settings, FirstActivation, ShutdownDone and the volumes are members of
// CoreRun (core/run_state.h).
extern GameSettings& Settings;
extern uint32_t ScreenWidth;   // size of the drawn picture in pixels (the whole window
extern uint32_t ScreenHeight;  // when the picture is stretched over it)
extern float ScaleX;           // window pixels per play-field unit across the picture
extern float ScaleY;           // and down it
extern float PictureLeft;      // window pixels left of the picture and above it: the
extern float PictureTop;       // black bars of an aspect rule other than stretch
extern uint32_t TilesX;        // 512-pixel background tiles across and down
extern uint32_t TilesY;
extern uint32_t TileSize;      // side of a background tile in window pixels: 512, doubled
                               // until at most 32 tiles cover the screen
extern bool& FirstActivation;  // start-up has not run; the first frame clears it
extern bool& ShutdownDone;     // the shut-down sequence has run

// The player's sound settings, kept in the save file.
extern float& EffectsVolume;  // 0 to 1, given to every effect as it starts
extern float& MusicVolume;    // 0 to 1, the music volume setting
