#include "game/menu_note.h"

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/run_state.h"
#include "game/words.h"

namespace {

constinit bool& NoteShown = GameRun.MenuNoteShown;

// Right of the heroine and under the menu's items, where the picture is
// plain ground.
constexpr float NoteAxisX = 560;
constexpr float NoteWidth = 460;
constexpr float NoteTop = 525;
constexpr float NoteHeight = 16;
// A line of the file is shown up to this many bytes: enough to find it, and
// a file of one endless line (a link to /dev/zero) draws no thousands of
// glyphs.
constexpr size_t NoteLineBytes = 80;

// The line cut short at a character's start, with an ellipsis.
std::string Shortened(const std::string& line) {
  if (line.size() <= NoteLineBytes) return line;
  size_t cut = NoteLineBytes;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + "…";
}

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
  int number = 0;
  std::string line;
  // In the player's language; only the file's own words stay as written.
  const std::string header = ConfigNoteLine(number, line)
                                 ? WithNumber(Tr("Line {} of zezad.ini was not used; its default stays:"), number)
                                 : std::string(Tr("Some lines of zezad.ini were not used; their defaults stay."));
  DrawFittedLine(header, NoteAxisX, NoteTop, NoteHeight, NoteWidth, 1, 0.85f, 0.5f, 1, true);
  if (!line.empty())
    DrawFittedLine(Shortened(line), NoteAxisX, NoteTop + NoteHeight * 1.4f, NoteHeight, NoteWidth, 1, 1, 1, 1, true);
}
