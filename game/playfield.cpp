#include "game/playfield.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/settings.h"
#include "game/ghost_run.h"
#include "game/hud.h"
#include "game/level_flow.h"
#include "game/play.h"
#include "gfx/draw.h"
#include "gfx/texture_arrays.h"
#include "world/actor.h"
#include "world/in_use.h"
#include "world/level.h"
#include "world/level_tables.h"
#include "world/splash.h"

namespace {

// Frames per direction of the creature strips; every other array is one strip.
int StripLength(TextureArray array, int capacity) {
  // These lengths have to agree with the strides that Build in gfx/catalogue.cpp passes to
  // directional; otherwise StripPicture would end a strip in the middle of another direction.
  switch (array) {
    case TextureArray::PlayerFrames: return 41;
    case TextureArray::DogFrames: return 31;
    case TextureArray::SoulFrames:
    case TextureArray::GhostFrames:
    case TextureArray::HorrorFrames: return 14;
    default: return capacity;
  }
}

bool NeverLoaded(const Texture& texture) { return texture.glName == 0 && texture.number == 0; }

// Without smooth graphics the creatures' glows of a play frame are gathered
// while it is drawn and drawn together into the glow layer, at a quarter of
// the pixels, which is put over the frame once: a glow at a fraction of its
// cost. Smooth graphics draw each glow over its own sprite instead, for the
// half-transparent creatures' sake.
struct GlowPlace {
  float x, y, w, h;
};
std::vector<GlowPlace> LayerGlows;
bool GatheringGlows = false;

bool SamePlace(const GlowPlace& a, const GlowPlace& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A place gathered three times (an upright creature glows in passes 0 and 1
// and in its band) takes the triple glow once: a third of the pixels.
void DrawLayerGlows() {
  std::vector<bool> drawn(LayerGlows.size());
  for (size_t i = 0; i < LayerGlows.size(); ++i) {
    if (drawn[i]) continue;
    const GlowPlace& g = LayerGlows[i];
    int count = 1;
    for (size_t j = i + 1; j < LayerGlows.size(); ++j) {
      if (drawn[j] || !SamePlace(g, LayerGlows[j])) continue;
      drawn[j] = true;
      ++count;
    }
    if (count == 3 && TripleGlowTexture.glName != 0) {
      DrawGlow(TripleGlowTexture, TripleGlowTint, g.x, g.y, g.w, g.h);
      continue;
    }
    for (int n = 0; n < count; ++n) DrawGlow(GlowTexture, CreatureGlowTint, g.x, g.y, g.w, g.h);
  }
}

void DrawGatheredGlows() {
  GatheringGlows = false;
  if (LayerGlows.empty()) return;
  if (Draw().BeginGlowLayer()) {
    DrawLayerGlows();
    Draw().EndGlowLayer();
    Draw().DrawGlowLayer();
    SetAlphaState(false);
  }
  LayerGlows.clear();
}

// The left and upper quarters reach one unit into their neighbours, 401 instead of 400 and 301
// instead of 300, so that no gap shows where they meet.
void DrawBackgroundQuarters(bool smooth) {
  DrawTexture(BackgroundTextures[0], 0, 0, 401, 301, smooth);
  DrawTexture(BackgroundTextures[1], 400, 0, 400, 301, smooth);
  DrawTexture(BackgroundTextures[2], 0, 300, 401, 300, smooth);
  DrawTexture(BackgroundTextures[3], 400, 300, 400, 300, smooth);
}

// Calls visit(tile, column, row) for every cache tile the screen uses.
template <typename Visit>
void ForEachCacheTile(Texture (&tiles)[CacheTiles], Visit visit) {
  for (uint32_t c = 0; c < TilesX; ++c) {
    for (uint32_t r = 0; r < TilesY; ++r) {
      const uint32_t index = r * TilesX + c;
      if (index < CacheTiles) visit(tiles[index], c, r);
    }
  }
}

}  // namespace

void CaptureTiles(Texture (&tiles)[CacheTiles]) {
  const int tile = static_cast<int>(TileSize);
  const int width = static_cast<int>(ScreenWidth);
  const int height = static_cast<int>(ScreenHeight);
  ForEachCacheTile(tiles, [&](Texture& texture, uint32_t c, uint32_t r) {
    // A tile that never got its texture has nowhere to keep the copy.
    if (texture.glName == 0) return;
    const int px = c + 1 == TilesX ? width - tile : static_cast<int>(c) * tile;
    const int py = r + 1 == TilesY ? height - tile : static_cast<int>(r) * tile;
    SetTexturing(true);
    Draw().BindTexture(texture.glName);
    Draw().CopyScreenToTexture(px, height - py - tile, tile, tile);
  });
}

namespace {

void DrawScenery(const Level& level, int pass, float bandTop, float bandBottom, bool smooth) {
  ForEachInUse(level.loaded, level.loadedCount,
               [&](const Actor* actor) { DrawActor(actor, pass, bandTop, bandBottom, false, smooth); });
}

template <typename Record, size_t Capacity, typename Count>
void DrawTable(const Record (&table)[Capacity], Count count, int pass, float bandTop, float bandBottom, bool glow) {
  ForEachInUse(table, count, [&](const Record& actor) { DrawActor(&actor, pass, bandTop, bandBottom, glow); });
}

// The spirits and their tombs glow; dogs and the player do not.
void DrawCreatures(const Level& level, int pass, float bandTop, float bandBottom) {
  ForEachTable(level, DrawOrder{}, [&](Table table, const auto& records, int32_t count) {
    DrawTable(records, count, pass, bandTop, bandBottom, table != Table::Dogs);
  });
  DrawActor(&level.playingPlayer(), pass, bandTop, bandBottom, false);
}

void DrawFlyingWater(float bandTop, float bandBottom) {
  if (!(bandTop <= Splash.y && Splash.y < bandBottom)) return;
  // WaterFrames has 20 pictures, so the range is tested before the frame becomes an index. A frame
  // of 19.5 already draws nothing.
  if (!(Splash.frame >= 0 && Splash.frame <= 19)) return;
  SetColour(0.33f, 0.4f, 0.44f, 0.1f);
  DrawTexture(WaterFrames[static_cast<int>(Splash.frame)], Splash.x - 50, Splash.y - 100, 100, 100);
  SetWhite();
}

}  // namespace

void DrawBackgroundCache() { DrawTiles(BackgroundCache); }

void DrawTiles(Texture (&tiles)[CacheTiles]) {
  const float tile = static_cast<float>(TileSize);
  // Tiles are in drawn pixels, whatever the pointer's scale.
  const float w = tile / (static_cast<float>(ScreenWidth) / 800.0f);
  const float h = tile / (static_cast<float>(ScreenHeight) / 600.0f);
  ForEachCacheTile(tiles, [&](Texture& texture, uint32_t c, uint32_t r) {
    const float x = c + 1 == TilesX ? 800 - w : c * w;
    const float y = r + 1 == TilesY ? 600 - h : r * h;
    // One texel to one pixel: every pixel centre lies on a texel centre, where
    // the filtered, white-tinted texel is the texel itself, so the nearest
    // texel gives the same picture for half the work.
    DrawTexture(texture, x, y, w, h, false);
  });
}

Texture* PictureTexture(PictureNumber number) {
  if (number == NoPicture || number >= static_cast<PictureNumber>(MaxTextures)) return nullptr;
  return TextureRegistry[number];
}

Texture* StripPicture(const Texture* first, int frame) {
  if (first == nullptr || frame < 0) return nullptr;
  // The arrays are separate objects, and std::less gives a total order over pointers where a plain
  // < between them would be unspecified.
  const std::less<const Texture*> before;
  for (int kind = 0; kind < TextureArrayKinds; ++kind) {
    const TextureArray array = static_cast<TextureArray>(kind);
    const TextureSpan span = TextureArrayOf(array);
    if (before(first, span.textures) || !before(first, span.textures + span.capacity)) continue;
    const int index = static_cast<int>(first - span.textures);
    const int length = StripLength(array, span.capacity);
    // A dog picture at index 40 lies in the strip 31 to 61. Frame 5 gives picture 45, while frame
    // 30 would be 70 and is held at 61.
    const int stripStart = index - index % length;
    const int stripLast = stripStart + length - 1;
    int picture = index + frame;
    if (picture > stripLast) {
      // The end of a strip may have no pictures loaded, so this steps back to the last one that
      // has, but not before the starting picture.
      picture = stripLast;
      while (picture > index && NeverLoaded(span.textures[picture])) --picture;
    }
    return span.textures + picture;
  }
  return nullptr;
}

void DrawActor(const Actor* actor, int pass, float bandTop, float bandBottom, bool glow) {
  DrawActor(actor, pass, bandTop, bandBottom, glow, Settings.smoothGraphics != 0);
}

void DrawActor(const Actor* actor, int pass, float bandTop, float bandBottom, bool glow, bool smooth) {
  if (actor == nullptr || actor->removed) return;
  const float s = actor->scale;
  const float m = static_cast<float>(actor->mirror);
  const float x = actor->x;
  const float y = actor->y + actor->yOffset;
  const bool shadow = actor->layer == 2 && pass == 2 && actor->shadow && smooth;
  const bool sprite =
      (actor->layer == 2 && bandTop <= actor->y && actor->y < bandBottom) || (actor->layer == 1 && pass == 1);
  if (!shadow && !sprite) return;
  const int facing = actor->facing;
  if (facing < 0 || facing > 4) return;
  Texture* picture = StripPicture(PictureTexture(actor->pictures[facing]), static_cast<int>(std::trunc(actor->frame)));
  if (shadow && picture != nullptr) {
    // The picture turned upside down and squeezed to half height, hung so
    // that its foot row (70 of 100 from the top) meets the actor's feet.
    SetColour(0, 0, 0, 0.5f);
    DrawTexture(*picture, x - 50 * s * m, y + 35 * s, 100 * s * m, -50 * s, smooth);
  }
  if (sprite) {
    SetWhite();
    if (picture != nullptr) DrawTexture(*picture, x - 50 * s * m, y - 70 * s, 100 * s * m, 100 * s, smooth);
    const GlowPlace place{x - 100 * s * m, y - 119 * s, 200 * s * m, 200 * s};
    if (glow && smooth) {
      // The nearest texel of the magnified blur rounds a level or so away
      // from the filter here and there, the same in each of a creature's
      // glows; with one of the three filtered, a few overlapping creatures
      // still stay within a few levels of the filtered picture.
      DrawGlow(pass == 1 ? FilteredGlowTexture : GlowTexture, CreatureGlowTint, place.x, place.y, place.w, place.h);
    } else if (glow && GatheringGlows) {
      LayerGlows.push_back(place);
    }
  }
  SetWhite();
}

void DrawPlayField() {
  SetWhite();
  if (CurrentLevel == nullptr) return;
  const Level& level = *CurrentLevel;
  float bandTop = 0;
  float bandBottom = 1000;
  // The cached picture always gets its shadows and blending.
  const bool smooth = Settings.smoothGraphics != 0;
  LayerGlows.clear();
  GatheringGlows = !smooth;
  for (int pass = 0; pass < PassCount; ++pass) {
    if (pass >= 2) {
      bandTop = BandHeight * static_cast<float>(pass - 2);
      bandBottom = bandTop + BandHeight;
    }
    if (pass == 0) {
      if (Settings.rebuildBackground) {
        DrawBackgroundQuarters(true);
      } else {
        DrawBackgroundCache();
      }
    }
    if (Settings.rebuildBackground ? pass <= 2 : pass >= 3)
      DrawScenery(level, pass, bandTop, bandBottom, Settings.rebuildBackground || smooth);
    if (Settings.rebuildBackground && pass == 2) {
      CaptureTiles(BackgroundCache);
      BackgroundLevel = LevelNumber;
      BackgroundSet = PlayingLevelSet;
      Settings.rebuildBackground = 0;
    }
    if (Settings.rebuildBackground) continue;
    DrawCreatures(level, pass, bandTop, bandBottom);
    if (pass >= 2) DrawFlyingWater(bandTop, bandBottom);
  }
  DrawGatheredGlows();
  if (LevelNumber != 0) {
    DrawGhostRun();
    DrawHud();
  } else {
    DrawTrainingPanels();
  }
}

void DrawLevelStill(const Level& level) {
  SetWhite();
  const bool smooth = Settings.smoothGraphics != 0;
  DrawBackgroundQuarters(true);
  for (int pass = 1; pass < PassCount; ++pass) {
    const float bandTop = pass >= 2 ? BandHeight * static_cast<float>(pass - 2) : 0;
    const float bandBottom = pass >= 2 ? bandTop + BandHeight : 1000;
    DrawScenery(level, pass, bandTop, bandBottom, smooth);
    DrawCreatures(level, pass, bandTop, bandBottom);
  }
  SetWhite();
}
