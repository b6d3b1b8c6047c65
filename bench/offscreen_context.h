#pragma once
#include "core/settings.h"
#include "game/frame.h"
#include "game/loading.h"
#include "gfx/catalogue.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "platform/sdl_platform.h"

// A 1024x768 window's OpenGL context (offscreen unless SDL_VIDEODRIVER says
// otherwise) for the benchmarks that load the game's pictures.
struct OffscreenContext {
  SdlPlatform sdl;
  bool ready = false;
  OffscreenContext() { ready = sdl.Init() && sdl.OpenWindow(1024, 768) && sdl.CreateGLContext(); }
  ~OffscreenContext() { sdl.DeleteGLContext(); }
};

// Waits until the drawing asked for so far is done.
inline void WaitForDrawing() {
  uint8_t pixel[4];
  Draw().ReadPixels(0, 0, 1, 1, pixel);
}

// The picture drawn at 1024x768 with 2 x 2 background tiles.
inline void DrawAt1024x768() {
  ScreenWidth = 1024;
  ScreenHeight = 768;
  TilesX = 2;
  TilesY = 2;
  Draw().SetBaseState(1024, 768);
}

// The loading picture, then the whole catalogue, as a start of the game does.
inline void LoadEveryPicture() {
  ResetTextureRegistry();
  ResetFrameState();
  FirstActivation = false;
  Settings.loading = 1;
  LoadTexture(Catalogue()[LoadingPictureNumber].colour.c_str(), MenuTextures[LoadingPicture], "");
  LoadAssets();
}
