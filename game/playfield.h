#pragma once
#include <cstdint>

#include "gfx/texture.h"
#include "world/picture_numbers.h"

class Actor;
struct Level;
struct LevelSet;

// The play field in 60 depth passes: pass 0 the background, pass 1 the ground
// layer, pass 2 the shadows and the upright actors with y below 15, passes 3
// to 59 the upright actors band by band, 15 pixels each, so that an actor
// lower on the screen covers one higher up.

constexpr int PassCount = 60;
constexpr float BandHeight = 15.0f;

// One actor for one pass: its shadow (pass 2), its sprite when its layer
// belongs to the pass, and a glow around the sprite. Null or removed actors
// draw nothing.
void DrawActor(const Actor* actor, int pass, float bandTop, float bandBottom, bool glow);
// The same, smoothly (shadows, glows, blending) or not, whatever the setting.
void DrawActor(const Actor* actor, int pass, float bandTop, float bandBottom, bool glow, bool smooth);

// The texture a level's picture number names, as the asset loading numbered
// them; null for no picture and for a number the loading never gave.
Texture* PictureTexture(PictureNumber number);

// The picture frame number `frame` of the strip that starts at `first`. A frame
// past the end of the strip shows the strip's last picture; a texture that lies
// in no texture array gives null.
Texture* StripPicture(const Texture* first, int frame);

// The level whose scenery the background cache holds; none before the first
// capture. A level other than this one needs a fresh capture when it loads.
constexpr uint32_t NoBackgroundLevel = UINT32_MAX;
extern uint32_t& BackgroundLevel;       // a member of GameRun (game/run_state.h)
extern const LevelSet*& BackgroundSet;  // of the set in play then (null: the game's own)

// A level as play would show it at its start, drawn whole every time without
// the background cache and without the heads-up display: the editor's field.
void DrawLevelStill(const Level& level);

// The cached background: the screen tiles captured at the level's start,
// stretched over the play field.
void DrawBackgroundCache();

// Tiles of a drawn frame, TilesX by TilesY of TileSize pixels: CaptureTiles
// copies what the frame has drawn so far into those that have a texture
// (read from the back buffer, rows from the bottom), DrawTiles draws them
// back one texel to a pixel.
constexpr uint32_t CacheTiles = 32;
void CaptureTiles(Texture (&tiles)[CacheTiles]);
void DrawTiles(Texture (&tiles)[CacheTiles]);
