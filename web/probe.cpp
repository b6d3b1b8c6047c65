// Read-only figures the page's tests ask the running game for: the screen,
// whether the loading still runs, whether the main menu takes clicks, and
// where the heroine stands, and the foes she has left to meet.
#include <emscripten.h>

#include "core/settings.h"
#include "game/frame.h"
#include "world/actor.h"
#include "world/level.h"

namespace {

// The creature nearest the heroine, if any.
const Actor* NearestFoe() {
  if (!CurrentLevel) return nullptr;
  const Player& player = CurrentLevel->playingPlayer();
  return FindNearestCreature(player.x, player.y, 1e6f);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zezad_game_state() { return int(GameState); }

EMSCRIPTEN_KEEPALIVE int zezad_loading() { return Settings.loading; }

// Loaded, on the main menu, and the fade into it over.
EMSCRIPTEN_KEEPALIVE int zezad_menu_ready() {
  return !Settings.loading && GameState == StateMainMenu && NextState == 0 && Fade <= 0;
}

EMSCRIPTEN_KEEPALIVE float zezad_player_x() { return CurrentLevel ? CurrentLevel->playingPlayer().x : -1; }

EMSCRIPTEN_KEEPALIVE float zezad_player_y() { return CurrentLevel ? CurrentLevel->playingPlayer().y : -1; }

EMSCRIPTEN_KEEPALIVE int zezad_foes_left() { return CurrentLevel ? CurrentLevel->foesLeft : -1; }

// Where the creature nearest the heroine is, -1 when there is none.
EMSCRIPTEN_KEEPALIVE float zezad_foe_x() { return NearestFoe() ? NearestFoe()->x : -1; }

EMSCRIPTEN_KEEPALIVE float zezad_foe_y() { return NearestFoe() ? NearestFoe()->y : -1; }

}
