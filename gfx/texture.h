#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/draw.h"

// One picture as an OpenGL texture. Records are static objects for the whole
// run, held in the named texture arrays; glName stays 0 when loading failed,
// and such a texture draws nothing.
struct Texture {
  uint32_t glName = 0;
  int32_t number = 0;
  bool hasAlpha = false;
  // Where the picture is not empty (texels of colour and alpha all zero draw
  // nothing under either blending or the alpha test).
  TexturePart content;
  // Sampled with the nearest texel even when drawn smoothly: a picture
  // magnified when loaded, whose nearest texel is about what the filter of
  // the picture itself gives.
  bool nearest = false;
  // The colour it is drawn in is in its texels already: drawn as it is, with
  // no colour multiplied in (a glow tinted when it was loaded).
  bool finished = false;
  ~Texture();
};

constexpr int32_t MaxTextures = 4000;

// Entry n points at the texture whose number is n, in load order. This and
// TextureCount are members of GfxRun (gfx/run_state.h).
extern Texture* (&TextureRegistry)[MaxTextures];
// The next free number; only LoadTexture changes it.
extern int32_t& TextureCount;

// Colour-plus-alpha texels are packed here before upload. The asset loading
// allocates it (PixelStagingBytes) for the whole loading pass; pictures with
// alpha loaded outside that pass get a buffer of their own.
constexpr size_t PixelStagingTexels = 262144;
constexpr size_t PixelStagingBytes = PixelStagingTexels * 4;
extern uint8_t* PixelStaging;

// Loads the colour picture and, unless alphaPath is empty, takes the alpha of
// each texel from the red of the alpha picture. The number is used up even
// when loading fails. A picture with alpha is not uploaded when its partner
// differs in size or it has more than PixelStagingTexels pixels.
bool LoadTexture(const char* colourPath, Texture& texture, const char* alphaPath);
// Gives the texture the next number, as LoadTexture does, without loading it:
// a picture loaded later under the number it would have had.
void NumberTexture(Texture& texture);
// The same for a picture outside the numbering (the font): takes no number
// and leaves the registry as it is; gives the picture's size (0 on failure).
bool LoadUnnumberedTexture(const char* colourPath, Texture& texture, const char* alphaPath, uint32_t& width,
                           uint32_t& height);

// A glow's colour and opacity, multiplied into the blur.
struct GlowTint {
  float r, g, b, a;
};

// A glow to make and its tint; with no tint, the picture to be tinted as it
// is drawn.
struct GlowPicture {
  Texture* texture;
  const GlowTint* tint;
};

// Loads a picture whose alpha is its own red as count glows, clamped to the
// edge and kept in the order a software renderer samples fastest: with a
// tint, a finished glow (the tint multiplied in, its colour premultiplied);
// without, the picture to be tinted as it is drawn. Magnified factor times in each
// direction with the weights of the linear filter (the picture's edge fading
// to nothing, as clamping to the black border does), to be drawn with the
// nearest texel at up to factor times the picture's size; with factor 1 it
// is the picture itself, drawn filtered. Its number is not counted among the
// loaded pictures.
bool LoadGlows(const char* path, int factor, const GlowPicture* pictures, size_t count);

// A glow added over the frame, blended, with the alpha test off: a finished
// picture as it is, any other tinted as it is drawn. The alpha test is on
// again after it.
void DrawGlow(Texture& picture, GlowTint tint, float x, float y, float w, float h);

// LoadTexture keeps the reader's file and pixels of the last pictures for the
// next ones; the asset loading gives that memory back when it is done (one
// large picture would otherwise hold hundreds of megabytes for the whole run).
void ReleasePictureBuffers();
// The memory those buffers hold now.
size_t PictureBufferBytes();

// A screen-aligned quad in play-field units; nothing when glName is 0. Drawn
// smoothly (filtered and blended) when smooth, else with the nearest texel and
// the alpha test; without smooth, as the player's setting says.
void DrawTexture(Texture& texture, float x, float y, float w, float h);
void DrawTexture(Texture& texture, float x, float y, float w, float h, bool smooth);
// A picture with words on it, always drawn smoothly: shown smaller than it
// was painted, the nearest texel drops whole strokes of thin letters, and the
// alpha test cuts their anti-aliased edges.
void DrawWordsPicture(Texture& texture, float x, float y, float w, float h);

// Blending (smooth) or the alpha test (without) for pictures with alpha;
// without smooth, as the player's setting says.
void SetAlphaState();
void SetAlphaState(bool smooth);

// Forgets every number (tests only; the game never unloads pictures).
void ResetTextureRegistry();
