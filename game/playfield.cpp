#include "game/playfield.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/settings.h"
#include "game/hud.h"
#include "game/level_flow.h"
#include "game/play.h"
#include "gfx/draw.h"
#include "gfx/texture_arrays.h"
#include "world/actor.h"
#include "world/in_use.h"
#include "world/level.h"
#include "world/splash.h"

namespace {

// Frames per direction of the creature strips; every other array is one strip.
int StripLength(TextureArray array, int capacity) {
  switch (array) {
    case TextureArray::PlayerFrames: return 41;
    case TextureArray::DogFrames: return 31;
    case TextureArray::SoulFrames:
    case TextureArray::GhostFrames:
    case TextureArray::HorrorFrames: return 14;
    default: return capacity;
  }
}

// One textured quad of an actor's draw.
struct PlayQuad {
  enum Kind { Shadow, Sprite, Glow };
  Texture* texture;
  float x, y, w, h;
  Kind kind;
};

struct ActorQuads {
  PlayQuad quads[3];
  int count = 0;
};

// The quads DrawActor draws, in order; false when it draws nothing.
bool ActorQuadsFor(const Actor* actor, int pass, float bandTop, float bandBottom, bool glow, bool smooth,
                   ActorQuads& out);
void DrawQuad(const PlayQuad& quad, bool smooth);

bool NeverLoaded(const Texture& texture) { return texture.glName == 0 && texture.number == 0; }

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

// Copies what has been drawn into the cache tiles, read from the back buffer
// with rows counted from the bottom.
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

// Calls visit(tile, x, y, w, h) with the play-field rectangle of every cache
// tile the screen uses.
template <typename Visit>
void ForEachCacheTileQuad(Texture (&tiles)[CacheTiles], Visit visit) {
  const float tile = static_cast<float>(TileSize);
  // Tiles are in drawn pixels, whatever the pointer's scale.
  const float w = tile / (static_cast<float>(ScreenWidth) / 800.0f);
  const float h = tile / (static_cast<float>(ScreenHeight) / 600.0f);
  ForEachCacheTile(tiles, [&](Texture& texture, uint32_t c, uint32_t r) {
    visit(texture, c + 1 == TilesX ? 800 - w : c * w, r + 1 == TilesY ? 600 - h : r * h, w, h);
  });
}

void DrawScenery(const Level& level, int pass, float bandTop, float bandBottom, bool smooth) {
  ForEachInUse(level.loaded, level.loadedCount,
               [&](const Actor* actor) { DrawActor(actor, pass, bandTop, bandBottom, false, smooth); });
}

// Calls visit(actor, glow) for the creatures and the player, in drawing order.
template <typename Visit>
void ForEachCreature(const Level& level, Visit visit) {
  auto table = [&](const auto& records, auto count, bool glow) {
    ForEachInUse(records, count, [&](const auto& actor) { visit(&actor, glow); });
  };
  table(level.souls, level.soulCount, true);
  table(level.ghosts, level.ghostCount, true);
  table(level.tombs, level.tombCount, true);
  table(level.horrors, level.horrorCount, true);
  table(level.phantoms, level.phantomCount, true);
  table(level.dogs, level.dogCount, false);
  visit(&level.playingPlayer(), false);
}

void DrawCreatures(const Level& level, int pass, float bandTop, float bandBottom) {
  ForEachCreature(level, [&](const Actor* actor, bool glow) { DrawActor(actor, pass, bandTop, bandBottom, glow); });
}

bool WaterShows(float bandTop, float bandBottom) {
  return bandTop <= Splash.y && Splash.y < bandBottom && Splash.frame >= 0 && Splash.frame <= 19;
}

Texture& WaterPicture() { return WaterFrames[static_cast<int>(Splash.frame)]; }

void DrawFlyingWater(float bandTop, float bandBottom) {
  if (!WaterShows(bandTop, bandBottom)) return;
  SetColour(0.33f, 0.4f, 0.44f, 0.1f);
  DrawTexture(WaterPicture(), Splash.x - 50, Splash.y - 100, 100, 100);
  SetWhite();
}

}  // namespace

void DrawBackgroundCache() { DrawCacheTiles(BackgroundCache); }

void DrawCacheTiles(Texture (&tiles)[CacheTiles]) {
  ForEachCacheTileQuad(tiles, [](Texture& texture, float x, float y, float w, float h) {
    // One texel to one pixel: every pixel centre lies on a texel centre, where
    // the filtered, white-tinted texel is the texel itself, so the nearest
    // texel gives the same picture for half the work.
    DrawTexture(texture, x, y, w, h, false);
  });
}

Texture* StripPicture(const Texture* first, int frame) {
  if (first == nullptr || frame < 0) return nullptr;
  const std::less<const Texture*> before;
  for (int kind = 0; kind < TextureArrayKinds; ++kind) {
    const TextureArray array = static_cast<TextureArray>(kind);
    const TextureSpan span = TextureArrayOf(array);
    if (before(first, span.textures) || !before(first, span.textures + span.capacity)) continue;
    const int index = static_cast<int>(first - span.textures);
    const int length = StripLength(array, span.capacity);
    const int stripStart = index - index % length;
    const int stripLast = stripStart + length - 1;
    int picture = index + frame;
    if (picture > stripLast) {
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
  ActorQuads quads;
  if (ActorQuadsFor(actor, pass, bandTop, bandBottom, glow, smooth, quads)) {
    for (int i = 0; i < quads.count; ++i) DrawQuad(quads.quads[i], smooth);
  }
  SetWhite();
}

namespace {

bool ActorQuadsFor(const Actor* actor, int pass, float bandTop, float bandBottom, bool glow, bool smooth,
                   ActorQuads& out) {
  out.count = 0;
  if (actor == nullptr || actor->removed) return false;
  const float s = actor->scale;
  const float m = static_cast<float>(actor->mirror);
  const float x = actor->x;
  const float y = actor->y + actor->yOffset;
  const bool shadow = actor->layer == 2 && pass == 2 && actor->shadow && smooth;
  const bool sprite = (actor->layer == 2 && bandTop <= actor->y && actor->y < bandBottom) ||
                      (actor->layer == 1 && pass == 1);
  if (!shadow && !sprite) return false;
  const int facing = actor->facing;
  if (facing < 0 || facing > 4) return false;
  Texture* picture = StripPicture(actor->textures[facing], static_cast<int>(std::trunc(actor->frame)));
  auto add = [&](Texture* texture, float qx, float qy, float w, float h, PlayQuad::Kind kind) {
    out.quads[out.count++] = PlayQuad{texture, qx, qy, w, h, kind};
  };
  // The shadow is the picture turned upside down and squeezed to half height,
  // hung so that its foot row (70 of 100 from the top) meets the actor's feet.
  if (shadow && picture != nullptr) add(picture, x - 50 * s * m, y + 35 * s, 100 * s * m, -50 * s, PlayQuad::Shadow);
  if (sprite) {
    if (picture != nullptr) add(picture, x - 50 * s * m, y - 70 * s, 100 * s * m, 100 * s, PlayQuad::Sprite);
    if (glow && smooth) add(&BlurTexture, x - 100 * s * m, y - 119 * s, 200 * s * m, 200 * s, PlayQuad::Glow);
  }
  return true;
}

void DrawQuad(const PlayQuad& quad, bool smooth) {
  switch (quad.kind) {
    case PlayQuad::Shadow:
      SetColour(0, 0, 0, 0.5f);
      DrawTexture(*quad.texture, quad.x, quad.y, quad.w, quad.h, smooth);
      return;
    case PlayQuad::Sprite:
      SetWhite();
      DrawTexture(*quad.texture, quad.x, quad.y, quad.w, quad.h, smooth);
      return;
    case PlayQuad::Glow:
      SetAlphaTest(false);
      SetColour(0.15f, 0.15f, 0.2f, 0.05f);
      DrawTexture(*quad.texture, quad.x, quad.y, quad.w, quad.h, smooth);
      SetAlphaTest(true);
      return;
  }
}

}  // namespace

uint32_t BackgroundLevel = NoBackgroundLevel;

// The scenery cache. A play frame draws the background cache, then redraws
// the upright scenery band by band between the creatures. Where no creature,
// shadow, glow or water was drawn before a scenery redraw, the result is the
// same as drawing the scenery first, so the frame starts from a picture of
// the background with all the redraws done (the scenery cache) and redraws
// scenery only inside rectangles where an earlier draw lies under it, starting
// there from the background cache as before.
namespace {

// A play-field rectangle.
struct Box {
  float left, top, right, bottom;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The rectangle of a quad that its picture can change: outside its content a
// picture is empty. A pixel whose centre lies outside it keeps its value.
bool ShownBox(const Texture& texture, float x, float y, float w, float h, Box& box) {
  const TexturePart& part = texture.content;
  if (texture.glName == 0 || part.u0 >= part.u1 || part.v0 >= part.v1) return false;
  const float x0 = x + w * part.u0, x1 = x + w * part.u1;
  const float y0 = y + h * (1 - part.v1), y1 = y + h * (1 - part.v0);
  box = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  return true;
}

bool ShownBox(const PlayQuad& quad, Box& box) { return ShownBox(*quad.texture, quad.x, quad.y, quad.w, quad.h, box); }

// Calls visit(pass, bandTop, bandBottom) for the passes from first on.
template <typename Visit>
void ForEachPass(int first, Visit visit) {
  for (int pass = first; pass < PassCount; ++pass) {
    const float top = pass >= 2 ? BandHeight * static_cast<float>(pass - 2) : 0;
    visit(pass, top, pass >= 2 ? top + BandHeight : 1000);
  }
}

// Calls visit(quad) for every scenery quad of a pass that draws from the caches.
template <typename Visit>
void ForEachSceneryQuad(const Level& level, int pass, float bandTop, float bandBottom, bool smooth, Visit visit) {
  ForEachInUse(level.loaded, level.loadedCount, [&](const Actor* actor) {
    ActorQuads quads;
    if (!ActorQuadsFor(actor, pass, bandTop, bandBottom, false, smooth, quads)) return;
    for (int i = 0; i < quads.count; ++i) visit(quads.quads[i]);
  });
}

// What the scenery cache was drawn from.
struct SceneryCacheSource {
  uint32_t capture = 0;  // the background capture it lies over
  bool smooth = false;
  uint32_t width = 0, height = 0;
  bool operator==(const SceneryCacheSource&) const = default;
};

uint32_t Captures = 0;
SceneryCacheSource SceneryCacheDrawn;
bool SceneryCacheValid = false;

// Whether the frame can draw from the scenery cache; draws and captures it
// first when it is out of date (once per level and setting).
bool SceneryCacheReady(const Level& level, bool smooth) {
  if (!Draw().CanClip()) return false;
  bool named = true;
  ForEachCacheTile(SceneryCache, [&](const Texture& tile, uint32_t, uint32_t) { named = named && tile.glName != 0; });
  if (!named) return false;
  const SceneryCacheSource now{Captures, smooth, ScreenWidth, ScreenHeight};
  if (SceneryCacheValid && SceneryCacheDrawn == now) return true;
  DrawBackgroundCache();
  // Scenery as a frame redraws it after a glow: with the alpha test on.
  ForEachPass(3, [&](int pass, float top, float bottom) {
    ForEachSceneryQuad(level, pass, top, bottom, smooth, [&](const PlayQuad& quad) {
      SetAlphaTest(true);
      DrawQuad(quad, smooth);
    });
  });
  SetWhite();
  CaptureTiles(SceneryCache);
  SceneryCacheDrawn = now;
  SceneryCacheValid = true;
  return true;
}

constexpr size_t MostRedrawBoxes = 16;

// Adds a rectangle to rectangles of which no two overlap, joined with those
// it overlaps into their bounding rectangle, so that no pixel is redrawn twice.
void AddBox(std::vector<Box>& boxes, Box box) {
  for (size_t i = 0; i < boxes.size();) {
    if (!Overlap(boxes[i], box)) {
      ++i;
      continue;
    }
    const Box& other = boxes[i];
    box = {std::min(box.left, other.left), std::min(box.top, other.top), std::max(box.right, other.right),
           std::max(box.bottom, other.bottom)};
    boxes[i] = boxes.back();
    boxes.pop_back();
    i = 0;  // the larger rectangle may reach ones already passed
  }
  boxes.push_back(box);
}

// A draw and the pass it belongs to.
struct PassBox {
  Box box;
  int pass;
};

// Rectangles, no two overlapping, that hold every pixel where a creature,
// shadow, glow or water draw comes before a scenery redraw.
std::vector<Box> RedrawBoxes(const Level& level, bool smooth) {
  std::vector<PassBox> early;
  std::vector<PassBox> scenery;
  std::vector<Box> whole;  // scenery drawn otherwise than in the cache
  // With smooth graphics the alpha test is left as the last draw set it: off
  // after a picture without alpha (the background first), on after a glow.
  bool alphaTest = false;
  auto drawn = [&](const PlayQuad& quad) {
    if (quad.kind == PlayQuad::Glow) {
      alphaTest = true;
    } else if (!quad.texture->hasAlpha) {
      alphaTest = false;
    }
  };
  ForEachPass(0, [&](int pass, float top, float bottom) {
    if (pass >= 3) {
      ForEachSceneryQuad(level, pass, top, bottom, smooth, [&](const PlayQuad& quad) {
        Box box;
        if (ShownBox(quad, box)) {
          const bool likeCache = !smooth || alphaTest || !quad.texture->hasAlpha;
          (likeCache ? scenery.push_back({box, pass}) : whole.push_back(box));
        }
        drawn(quad);
      });
    }
    ForEachCreature(level, [&](const Actor* actor, bool glow) {
      ActorQuads quads;
      if (!ActorQuadsFor(actor, pass, top, bottom, glow, smooth, quads)) return;
      for (int i = 0; i < quads.count; ++i) {
        Box box;
        if (ShownBox(quads.quads[i], box)) early.push_back({box, pass});
        drawn(quads.quads[i]);
      }
    });
    if (pass >= 2 && WaterShows(top, bottom)) {
      Box water;
      if (ShownBox(WaterPicture(), Splash.x - 50, Splash.y - 100, 100, 100, water)) early.push_back({water, pass});
      if (!WaterPicture().hasAlpha) alphaTest = false;
    }
  });
  // A unit of margin holds the pixels whose centres lie on an edge.
  constexpr float Margin = 1;
  std::vector<Box> boxes;
  for (const Box& box : whole) AddBox(boxes, {box.left - Margin, box.top - Margin, box.right + Margin, box.bottom + Margin});
  for (const PassBox& redraw : scenery) {
    for (const PassBox& before : early) {
      if (before.pass >= redraw.pass || !Overlap(before.box, redraw.box)) continue;
      AddBox(boxes, {std::max(before.box.left, redraw.box.left) - Margin,
                     std::max(before.box.top, redraw.box.top) - Margin,
                     std::min(before.box.right, redraw.box.right) + Margin,
                     std::min(before.box.bottom, redraw.box.bottom) + Margin});
    }
  }
  return boxes;
}

// The background from the scenery cache, and from the background cache inside
// the rectangles where the scenery is drawn again.
void DrawCachedBackground(const std::vector<Box>& redraw) {
  DrawCacheTiles(SceneryCache);
  for (const Box& box : redraw) {
    Draw().ClipTo(box.left, box.top, box.right, box.bottom);
    // Only the pieces of the tiles under the rectangle, a unit larger than
    // the clip so that they cover every pixel it lets through.
    ForEachCacheTileQuad(BackgroundCache, [&](Texture& texture, float x, float y, float w, float h) {
      const TexturePart piece{std::clamp((box.left - 1 - x) / w, 0.0f, 1.0f),
                              std::clamp(1 - (box.bottom + 1 - y) / h, 0.0f, 1.0f),
                              std::clamp((box.right + 1 - x) / w, 0.0f, 1.0f),
                              std::clamp(1 - (box.top - 1 - y) / h, 0.0f, 1.0f)};
      DrawTexturePiece(texture, x, y, w, h, piece, false);
    });
  }
  Draw().Unclip();
}

void RedrawSceneryWithin(const Level& level, int pass, float bandTop, float bandBottom, bool smooth,
                         const std::vector<Box>& redraw) {
  ForEachSceneryQuad(level, pass, bandTop, bandBottom, smooth, [&](const PlayQuad& quad) {
    Box shown;
    if (!ShownBox(quad, shown)) return;
    for (const Box& box : redraw) {
      if (!Overlap(box, shown)) continue;
      Draw().ClipTo(box.left, box.top, box.right, box.bottom);
      DrawQuad(quad, smooth);
    }
    Draw().Unclip();
    SetWhite();
  });
}

}  // namespace

void ForgetSceneryCache() { SceneryCacheValid = false; }

void DrawPlayField() {
  SetWhite();
  if (CurrentLevel == nullptr) return;
  const Level& level = *CurrentLevel;
  // The cached picture always gets its shadows and blending.
  const bool smooth = Settings.smoothGraphics != 0;
  std::vector<Box> redraw;
  bool cached = !Settings.rebuildBackground && SceneryCacheReady(level, smooth);
  if (cached) {
    redraw = RedrawBoxes(level, smooth);
    // Each rectangle costs draws of its own; with many, the frame is cheaper
    // drawn the plain way.
    cached = redraw.size() <= MostRedrawBoxes;
  }
  ForEachPass(0, [&](int pass, float bandTop, float bandBottom) {
    if (pass == 0) {
      if (Settings.rebuildBackground) {
        DrawBackgroundQuarters(true);
      } else if (cached) {
        DrawCachedBackground(redraw);
      } else {
        DrawBackgroundCache();
      }
    }
    if (cached && pass >= 3) {
      RedrawSceneryWithin(level, pass, bandTop, bandBottom, smooth, redraw);
    } else if (Settings.rebuildBackground ? pass <= 2 : pass >= 3) {
      DrawScenery(level, pass, bandTop, bandBottom, Settings.rebuildBackground || smooth);
    }
    if (Settings.rebuildBackground && pass == 2) {
      CaptureTiles(BackgroundCache);
      ++Captures;
      BackgroundLevel = LevelNumber;
      Settings.rebuildBackground = 0;
    }
    if (Settings.rebuildBackground) return;
    DrawCreatures(level, pass, bandTop, bandBottom);
    if (pass >= 2) DrawFlyingWater(bandTop, bandBottom);
  });
  if (LevelNumber != 0) {
    DrawHud();
  } else {
    DrawTrainingPanels();
  }
}
