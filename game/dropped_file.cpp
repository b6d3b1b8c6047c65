/*
 * Tells a level pack from a level source by the file's first letters and passes it to the pack
 * installer or the editor's trial play. TakesFilesNow is for the caller to ask beforehand:
 * TakeDroppedFile does not check the game's state itself.
 */
#include "game/dropped_file.h"

#include <string>

#include "core/frame_clock.h"
#include "core/screen_info.h"
#include "core/settings.h"
#include "game/editor_screen.h"
#include "game/packs_bundle.h"
#include "game/packs_screen.h"
#include "game/words.h"
#include "platform/platform.h"
#include "platform/small_file.h"

namespace {

void Say(const std::string& text) { ThePlatform().ShowMessageBox(Tr("Custom levels"), text.c_str()); }

}  // namespace

bool TakesFilesNow() { return !Settings.loading && ShowsMenuBackground(GameState) && NextState == 0; }

bool TakeDroppedFile(const char* path) {
  std::string text;
  // One byte over the limit is asked for, so a file too large is not cut down to a size that fits.
  const FileReadResult read = ReadFileStart(path, MaxBundleBytes + 1, text);
  if (read.status != FileReadStatus::Read) {
    Say(Tr("The file cannot be read"));
    return false;
  }
  std::string error;
  if (text.rfind("zezad-pack", 0) != 0) {
    if (PlayLevelSource(text, error)) return true;
    Say(Tr("The level cannot be played: ") + error);
    return false;
  }
  PackBundle bundle;
  if (!ReadPackBundle(text, bundle, error) || !InstallPackBundle(bundle, error)) {
    Say(Tr("The pack is not added: ") + error);
    return false;
  }
  RefreshPacksScreen();
  Say(Tr("The pack is added: ") + bundle.id);
  return true;
}
