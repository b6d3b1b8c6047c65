// Read-only figures the page's tests ask the running game for: the screen,
// whether the loading still runs, and where the heroine stands.
#include <emscripten.h>

#include "core/settings.h"
#include "game/frame.h"
#include "world/level.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int zezad_game_state() { return int(GameState); }

EMSCRIPTEN_KEEPALIVE int zezad_loading() { return Settings.loading; }

EMSCRIPTEN_KEEPALIVE float zezad_player_x() { return CurrentLevel ? CurrentLevel->playingPlayer().x : -1; }

EMSCRIPTEN_KEEPALIVE float zezad_player_y() { return CurrentLevel ? CurrentLevel->playingPlayer().y : -1; }

}
