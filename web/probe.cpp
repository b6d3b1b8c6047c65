// Read-only figures the page's tests ask the running game for: the screen,
// whether the loading still runs, the fade, whether the main menu takes
// clicks, the graphics and their offer, which pictures are loaded, where the
// heroine stands, and the foes she has left to meet.
#include <emscripten.h>

#include <cmath>

#include "core/config.h"
#include "core/input_device.h"
#include "core/settings.h"
#include "game/frame.h"
#include "game/run_state.h"
#include "gfx/assets.h"
#include "gfx/catalogue.h"
#include "gfx/texture_arrays.h"
#include "world/actor.h"
#include "world/level.h"

namespace {

// The texture is one of the drawing context the page has now.
// clang-format off
EM_JS(int, LiveTexture, (unsigned name), {
  return name && GL.textures[name] && GLctx.isTexture(GL.textures[name]) ? 1 : 0;
});
// clang-format on

// What the heroine has to meet next: the creature nearest her, or, with
// none about, the nearest grave still closed, if any.
const Actor* NearestFoe() {
  if (!CurrentLevel) return nullptr;
  const Player& player = CurrentLevel->playingPlayer();
  if (const Actor* creature = FindNearestCreature(player.x, player.y, 1e6f)) return creature;
  const Actor* nearest = nullptr;
  float best = 1e6f;
  for (int i = 0; i < CurrentLevel->tombCount && i < TombCapacity; ++i) {
    const Tomb& tomb = CurrentLevel->tombs[i];
    const float d = std::hypot(tomb.x - player.x, tomb.y - player.y);
    if (!tomb.opened && !tomb.leaving && d < best) {
      best = d;
      nearest = &tomb;
    }
  }
  return nearest;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zezad_game_state() { return int(GameState); }

// The display option: full screen (1) or a window.
EMSCRIPTEN_KEEPALIVE int zezad_display_fullscreen() { return Config.fullscreen ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int zezad_loading() { return Settings.loading; }

// Smooth graphics (1) or fast; and whether slow frames made the pause menu
// offer fast graphics.
EMSCRIPTEN_KEEPALIVE int zezad_smooth_graphics() { return Settings.smoothGraphics; }
EMSCRIPTEN_KEEPALIVE int zezad_fast_offer_due() { return GameRun.FastOffer.due ? 1 : 0; }
// The line under the options after an export or an import (ProgressNote).
EMSCRIPTEN_KEEPALIVE int zezad_progress_note() { return int(GameRun.ProgressTransferNote); }

// Loaded, on the main menu, and the fade into it over.
EMSCRIPTEN_KEEPALIVE int zezad_menu_ready() {
  return !Settings.loading && GameState == StateMainMenu && NextState == 0 && Fade <= 0;
}

// Pictures of the catalogue and background tiles loaded ahead that have no
// texture in the page's drawing context now (each file of the data has a
// picture, so every one counts).
EMSCRIPTEN_KEEPALIVE int zezad_pictures_not_uploaded() {
  int missing = 0;
  for (const CatalogueEntry& entry : Catalogue()) {
    const Texture* texture = TextureArrayOf(entry.array).at(entry.index);
    if (texture && !LiveTexture(texture->glName)) ++missing;
  }
  for (int n = 0; n < int(TilesX * TilesY); ++n) {
    const Texture* tile = TextureArrayOf(TextureArray::BackgroundCache).at(BackgroundCacheIndex(n, TilesX, TilesY));
    if (tile && !LiveTexture(tile->glName)) ++missing;
  }
  return missing;
}

// The play's pictures still to load after the menu has come.
EMSCRIPTEN_KEEPALIVE int zezad_play_pictures_pending() { return PlayPicturesPending(); }

// The fade of a screen change: clicks are taken below 0.3, and it is over
// below 0.
EMSCRIPTEN_KEEPALIVE float zezad_fade() { return Fade; }

EMSCRIPTEN_KEEPALIVE float zezad_player_x() { return CurrentLevel ? CurrentLevel->playingPlayer().x : -1; }

EMSCRIPTEN_KEEPALIVE float zezad_player_y() { return CurrentLevel ? CurrentLevel->playingPlayer().y : -1; }

// 0 keyboard, 1 controller, 2 touch: what the player last played with.
EMSCRIPTEN_KEEPALIVE int zezad_input_device() { return int(LastInputDevice); }

EMSCRIPTEN_KEEPALIVE int zezad_foes_left() { return CurrentLevel ? CurrentLevel->foesLeft : -1; }

// Where that is, -1 when there is nothing left to meet.
EMSCRIPTEN_KEEPALIVE float zezad_foe_x() { return NearestFoe() ? NearestFoe()->x : -1; }

EMSCRIPTEN_KEEPALIVE float zezad_foe_y() { return NearestFoe() ? NearestFoe()->y : -1; }
}
