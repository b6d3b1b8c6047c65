// Read-only figures the page's tests ask the running game for: the screen,
// whether the loading still runs, whether the main menu takes clicks, and
// where the heroine stands.
#include <emscripten.h>

#include "core/settings.h"
#include "game/frame.h"
#include "world/level.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int zezad_game_state() { return int(GameState); }

EMSCRIPTEN_KEEPALIVE int zezad_loading() { return Settings.loading; }

// Loaded, on the main menu, and the fade into it over.
EMSCRIPTEN_KEEPALIVE int zezad_menu_ready() {
  return !Settings.loading && GameState == StateMainMenu && NextState == 0 && Fade <= 0;
}

EMSCRIPTEN_KEEPALIVE float zezad_player_x() { return CurrentLevel ? CurrentLevel->playingPlayer().x : -1; }

EMSCRIPTEN_KEEPALIVE float zezad_player_y() { return CurrentLevel ? CurrentLevel->playingPlayer().y : -1; }

}
