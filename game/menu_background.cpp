#include <memory>

#include "core/frame_clock.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/playfield.h"
#include "game/screens.h"
#include "gfx/assets.h"
#include "gfx/draw.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/menu_ghost.h"
#include "world/random.h"

namespace {

std::unique_ptr<MenuGhost> TheMenuGhost;

// A decorative ghost shows for the last 100 units of its countdown.
constexpr float SpookShown = 100;
constexpr float SpookVoice = 99;

struct SpookLook {
  Texture* picture;
  float glowX, glowRise, glowY, glowSize;  // glow at (x + glowX, T x glowRise + glowY)
  float pictureX, pictureRise, pictureY, pictureSize;
};

// Ghost 0 is a big horror rising in front; the others are smaller and rise less.
SpookLook Look(int i) {
  switch (i) {
    case 0: return {&HorrorFrames[32], -150, 0.25f, -150, 350, -100, 1.0f, -100, 400};
    case 1: return {&SoulFrames[35], -150, 0.125f, -50, 300, -100, 0.125f, 0, 200};
    case 2: return {&GhostFrames[32], -150, 0.125f, -50, 300, -100, 0.125f, 0, 200};
    default: return {&PhantomFrames[7], -150, 0.125f, -50, 300, -100, 0.125f, 0, 200};
  }
}

// The quarters as drawn at the drawn size, kept in tiles: the animated menu
// draws them one texel to a pixel instead of filtering the four pictures
// again every frame. Drawn afresh when the drawn size or the pictures change.
struct QuarterTiles {
  Texture tiles[CacheTiles];
  bool kept = false;
  uint32_t width = 0, height = 0, pictures = 0, context = 0;
};
QuarterTiles Quarters;

// The tiles' names are forgotten, not deleted: they died with a lost
// context (and may be other pictures' now), or belong to a run that is over.
void ForgetQuarterTiles() {
  for (Texture& tile : Quarters.tiles) tile.glName = 0;
  Quarters.kept = false;
}

void DrawQuarters() {
  SetWhite();
  if (Quarters.kept && Quarters.width == ScreenWidth && Quarters.height == ScreenHeight &&
      Quarters.pictures == PicturesGeneration()) {
    DrawTiles(Quarters.tiles);
    return;
  }
  // The title and the main menu's items are painted into the scene.
  DrawWordsPicture(MenuTextures[MenuQuarterTopLeft], 0, 0, 401, 301);
  DrawWordsPicture(MenuTextures[MenuQuarterTopRight], 400, 0, 400, 301);
  DrawWordsPicture(MenuTextures[MenuQuarterBottomLeft], 0, 300, 401, 300);
  DrawWordsPicture(MenuTextures[MenuQuarterBottomRight], 400, 300, 400, 300);
  // A quarter still to come (its file on its way) would be missing from the
  // tiles for good.
  for (int q = MenuQuarterTopLeft; q <= MenuQuarterBottomRight; ++q)
    if (MenuTextures[q].glName == 0) return;
  if (Quarters.context != ContextsLost()) ForgetQuarterTiles();
  Quarters.context = ContextsLost();
  for (uint32_t i = 0; i < TilesX * TilesY && i < CacheTiles; ++i)
    if (Quarters.tiles[i].glName == 0) Quarters.tiles[i].glName = Draw().CreateTexture();
  CaptureTiles(Quarters.tiles);
  Quarters.kept = true;
  Quarters.width = ScreenWidth;
  Quarters.height = ScreenHeight;
  Quarters.pictures = PicturesGeneration();
}

// Set for a decorative ghost whose countdown passed 99 in this frame: it
// speaks as it rises.
bool SpookSpeaks[SpookCount] = {};

void CountDown() {
  for (int i = 0; i < SpookCount; ++i) {
    const float before = SpookTimer[i];
    SpookTimer[i] -= (i == 0 ? 1 : 2) * FrameScale;
    // Frames of any length pass 99 once; few land on it exactly.
    SpookSpeaks[i] = before > SpookVoice && SpookTimer[i] <= SpookVoice;
  }
  ChatterTimer -= 2 * FrameScale;
}

void RestartTimers(const MenuGhost& ghost) {
  if (SpookTimer[0] <= 0) {
    SpookTimer[0] = static_cast<float>(DecorRandomBelow(2000));
    SpookX[0] = DecorRandomBelow(250) - 150;
  }
  for (int i = 1; i < SpookCount; ++i) {
    if (SpookTimer[i] <= 0) {
      SpookTimer[i] = static_cast<float>(DecorRandomBelow(2000));
      SpookX[i] = DecorRandomBelow(350) - 50;
    }
  }
  if (ChatterTimer <= 0) {
    ChatterTimer = static_cast<float>(DecorRandomBelow(2000) + 200);
    PlaySound(SoundGhostTalk + RandomUpTo(SoundGhostTalks - 1), ghost.x + 150);
  }
}

void DrawSpook(int i) {
  const float t = SpookTimer[i];
  if (t >= SpookShown) return;
  if (SpookSpeaks[i]) PlaySound(SoundGhostFright + RandomUpTo(SoundGhostFrights - 1), static_cast<float>(SpookX[i]));
  float u = 1;
  if (t < 20)
    u = t / 20;
  else if (t > 80)
    u = (100 - t) / 20;

  const SpookLook look = Look(i);
  const float x = static_cast<float>(SpookX[i]);
  if (Settings.smoothGraphics) {
    DrawGlow(MenuGlowTextures[SpookGlow], MenuGlowTints[SpookGlow], x + look.glowX, t * look.glowRise + look.glowY,
             look.glowSize, look.glowSize);
  }
  SetColour(u, u, u, u / 2);
  DrawTexture(*look.picture, x + look.pictureX, t * look.pictureRise + look.pictureY, look.pictureSize,
              look.pictureSize);
}

void DrawMenuGhost(const MenuGhost& ghost) {
  const float gx = ghost.x;
  const float g = ghost.y + 20 * ghost.bob;
  if (Settings.smoothGraphics) {
    DrawGlow(MenuGlowTextures[DriftingGhostGlow], MenuGlowTints[DriftingGhostGlow], gx - 100, g - 100, 500, 500);
  }
  SetColour(1, 1, 1, 0.7f);
  DrawTexture(MenuTextures[MenuGhostPicture], gx, g, 300, 300);
}

}  // namespace

MenuGhost* MenuGhostOrNull() { return TheMenuGhost.get(); }

void UpdateMenuBackground() {
  if (!TheMenuGhost) TheMenuGhost = std::make_unique<MenuGhost>();
  MenuGhost& ghost = *TheMenuGhost;
  // Two updates a frame: the ghost drifts at double speed.
  const FrameStep step = ClockStep();
  ghost.update(step);
  ghost.update(step);

  DrawQuarters();
  CountDown();
  RestartTimers(ghost);
  for (int i = 0; i < SpookCount; ++i) DrawSpook(i);

  // The foreground of the top-left quarter stands in front of the ghosts.
  SetWhite();
  DrawTexture(MenuTextures[MenuForeground], 0, 0, 401, 301);
  DrawMenuGhost(ghost);
  SetWhite();
}

void ForgetMenuGhost() {
  TheMenuGhost.reset();
  ForgetQuarterTiles();
}
