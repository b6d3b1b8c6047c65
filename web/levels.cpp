// The page's ways in for players' levels: a `#level=` link, whose level the
// page unpacks into a file, and a file dropped onto the page, a level pack
// or a level source (web/levels.js).
#include <emscripten.h>

#include <string>

#include "game/dropped_file.h"
#include "game/editor_screen.h"
#include "game/packs_bundle.h"
#include "game/words.h"
#include "platform/platform.h"
#include "platform/small_file.h"

namespace {

void Say(const std::string& text) { ThePlatform().ShowMessageBox(Tr("Custom levels"), text.c_str()); }

}  // namespace

extern "C" {

namespace {

// Where the page puts a link's level and a dropped file (web/levels.js).
constexpr const char* LinkedLevel = "Levels\\.editor\\link.lvl";
constexpr const char* DroppedFile = "Levels\\.editor\\dropped";

int PlayLevelFile(const char* path) {
  std::string text;
  std::string error;
  const FileReadResult read = ReadFileStart(path, MaxBundleBytes + 1, text);
  if (read.status != FileReadStatus::Read) error = "cannot be read";
  if (error.empty() && PlayLevelSource(text, error)) return 1;
  Say(Tr("The level cannot be played: ") + error);
  return 0;
}

}  // namespace

// Plays the level the page unpacked from its link; 0 when it cannot be
// played, and the page says why.
EMSCRIPTEN_KEEPALIVE int zezad_play_linked_level() { return PlayLevelFile(LinkedLevel); }

// A file dropped onto the page: a level pack goes in among the player's
// packs, after the same checks as zezad --import; a level source is played.
EMSCRIPTEN_KEEPALIVE int zezad_take_dropped_file() { return TakeDroppedFile(DroppedFile) ? 1 : 0; }
}
