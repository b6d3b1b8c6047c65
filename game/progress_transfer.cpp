/*
 * Takes the player's progress out to a file and back in from one, at a click on either of two menu
 * items. Export and Import both end in a note of how it went, which is kept in GameRun and drawn
 * with the items. An import may finish inside the click, or the text may come later through
 * TakeBroughtProgress, which sets the note then.
 */
#include "game/progress_transfer.h"

#include <string>
#include <vector>

#include "game/level_sets.h"
#include "game/run_state.h"
#include "game/still_picture.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "save/progress.h"
#include "save/progress_file.h"

namespace {

// Bound to the member itself, so assigning GameRun = {} also puts this back to None.
constinit ProgressNote& Note = GameRun.ProgressTransferNote;

constexpr float ItemHeight = 15;
constexpr float NoteHeight = 15;

// A new outcome goes through here so that a redraw is asked for along with it; ForgetProgressNote
// changes the note without one.
void Tell(ProgressNote note) {
  Note = note;
  RedrawPicture();
}

// The sets whose progress files may be there: the player's and the shipped.
std::vector<std::string> SetIds() {
  std::vector<std::string> ids = SubfolderNames(PlayerSetsFolder);
  // The temporary list lives until the loop ends, so its strings can be moved out.
  for (std::string& id : SubfolderNames(ShippedPacksFolder)) ids.push_back(std::move(id));
  return ids;
}

void Export() {
  // Saved first, so that the exported text is put together after the current progress has been
  // written.
  SaveProgress();
  Tell(ThePlatform().GivePlayerFile(ProgressFileName, FormatProgressFile(SetIds())) ? ProgressNote::Exported
                                                                                    : ProgressNote::NotExported);
}

void Import() {
  std::string text;
  // A read capped at the limit itself could not tell a file of just that length from a longer one;
  // the extra byte can.
  switch (ThePlatform().BringPlayerFile(ProgressFileName, ProgressFileLimit + 1, text)) {
    case BroughtFile::Read: TakeBroughtProgress(text); break;
    case BroughtFile::Missing: Tell(ProgressNote::Missing); break;
    case BroughtFile::Unreadable: Tell(ProgressNote::Damaged); break;
    // No outcome yet: the previous note stays until TakeBroughtProgress is called with the text.
    case BroughtFile::Later: break;
  }
}

void DrawItem(const MenuPlace& item, const char* words) {
  // The same OnScreen conversion as in ClickProgressTransfer, which keeps the words over the area
  // that takes the click.
  const MenuPlace place = OnScreen(item);
  DrawFittedLine(words, CentreX(place), CentreY(place) - ItemHeight / 2, ItemHeight, place.right - place.left - 6, 1,
                 0.9f, 0.1f);
}

}  // namespace

// True means the click was on an item, not that the transfer worked: a failed export returns true
// as well.
bool ClickProgressTransfer(float px, float py) {
  if (Contains(OnScreen(ExportProgressItem), px, py)) {
    Export();
    return true;
  }
  if (Contains(OnScreen(ImportProgressItem), px, py)) {
    Import();
    return true;
  }
  return false;
}

void TakeBroughtProgress(std::string_view text) {
  switch (ImportProgressFile(text)) {
    case ProgressImport::Done: Tell(ProgressNote::Imported); break;
    case ProgressImport::NotProgress: Tell(ProgressNote::NotProgress); break;
    case ProgressImport::Damaged: Tell(ProgressNote::Damaged); break;
    case ProgressImport::NotWritten: Tell(ProgressNote::NotWritten); break;
  }
}

const char* ProgressNoteText() {
  switch (Note) {
    case ProgressNote::Exported: return Tr("The progress is in zezad-progress.txt.");
    case ProgressNote::NotExported: return Tr("The progress could not be exported.");
    case ProgressNote::Imported: return Tr("The progress was imported from the file.");
    case ProgressNote::Missing: return Tr("There is no zezad-progress.txt beside the game.");
    case ProgressNote::NotProgress: return Tr("That is no progress file: nothing has changed.");
    case ProgressNote::Damaged: return Tr("The progress file is damaged: nothing has changed.");
    case ProgressNote::NotWritten: return Tr("The progress was imported, but not all of it could be kept.");
    case ProgressNote::None: break;
  }
  // An empty text, never null, because DrawProgressTransfer reads its first character.
  return "";
}

void ForgetProgressNote() { Note = ProgressNote::None; }

void DrawProgressTransfer() {
  DrawItem(ExportProgressItem, Tr("Export progress"));
  DrawItem(ImportProgressItem, Tr("Import progress"));
  const char* note = ProgressNoteText();
  if (*note != 0) DrawFittedLine(note, 400, ProgressNoteTop, NoteHeight, 600, 1, 0.85f, 0.5f, 1, true);
  SetWhite();
}
