#include "game/menu_note.h"

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/run_state.h"
#include "gfx/text.h"
#include "platform/language.h"

namespace {

constinit bool& NoteShown = GameRun.MenuNoteShown;

constexpr float NoteTop = 540;
constexpr float NoteHeight = 16;

}  // namespace

void DrawMenuNote() {
  const std::string& note = ConfigNote();
  if (note.empty()) return;
  if (GameState != StateMainMenu) {
    // Once read and left behind, it does not come back.
    if (NoteShown) DismissConfigNote();
    return;
  }
  NoteShown = true;
  const char* header = Language == GameLanguage::English
                           ? "A line of zezad.ini was not used; its default stays:"
                           : "Строка zezad.ini не принята, действует значение по умолчанию:";
  DrawTextShadowed(header, 400, NoteTop, NoteHeight, TextAlign::Centre, 1, 0.85f, 0.5f);
  DrawTextShadowed(note, 400, NoteTop + NoteHeight * 1.4f, NoteHeight, TextAlign::Centre, 1, 1, 1);
}
