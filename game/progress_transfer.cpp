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

constinit ProgressNote& Note = GameRun.ProgressTransferNote;

constexpr float ItemHeight = 15;
constexpr float NoteHeight = 15;

void Tell(ProgressNote note) {
  Note = note;
  RedrawPicture();
}

// The sets whose progress files may be there: the player's and the shipped.
std::vector<std::string> SetIds() {
  std::vector<std::string> ids = SubfolderNames(PlayerSetsFolder);
  for (std::string& id : SubfolderNames(ShippedPacksFolder)) ids.push_back(std::move(id));
  return ids;
}

void Export() {
  SaveProgress();
  Tell(ThePlatform().GivePlayerFile(ProgressFileName, FormatProgressFile(SetIds())) ? ProgressNote::Exported
                                                                                    : ProgressNote::NotExported);
}

void Import() {
  std::string text;
  switch (ThePlatform().BringPlayerFile(ProgressFileName, ProgressFileLimit + 1, text)) {
    case BroughtFile::Read: TakeBroughtProgress(text); break;
    case BroughtFile::Missing: Tell(ProgressNote::Missing); break;
    case BroughtFile::Unreadable: Tell(ProgressNote::Damaged); break;
    case BroughtFile::Later: break;
  }
}

void DrawItem(const MenuPlace& item, const char* words) {
  const MenuPlace place = OnScreen(item);
  DrawFittedLine(words, CentreX(place), CentreY(place) - ItemHeight / 2, ItemHeight, place.right - place.left - 6, 1,
                 0.9f, 0.1f);
}

}  // namespace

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
    case ProgressNote::Exported:
      return Words("Успехи выгружены в файл zezad-progress.txt.", "The progress is in zezad-progress.txt.");
    case ProgressNote::NotExported: return Words("Не удалось выгрузить успехи.", "The progress could not be exported.");
    case ProgressNote::Imported: return Words("Успехи загружены из файла.", "The progress was imported from the file.");
    case ProgressNote::Missing:
      return Words("Нет файла zezad-progress.txt рядом с игрой.", "There is no zezad-progress.txt beside the game.");
    case ProgressNote::NotProgress:
      return Words("Это не файл успехов: ничего не изменилось.", "That is no progress file: nothing has changed.");
    case ProgressNote::Damaged:
      return Words("Файл успехов повреждён: ничего не изменилось.",
                   "The progress file is damaged: nothing has changed.");
    case ProgressNote::NotWritten:
      return Words("Успехи загружены, но не все удалось записать.",
                   "The progress was imported, but not all of it could be kept.");
    case ProgressNote::None: break;
  }
  return "";
}

void ForgetProgressNote() { Note = ProgressNote::None; }

void DrawProgressTransfer() {
  DrawItem(ExportProgressItem, Words("Выгрузить успехи", "Export progress"));
  DrawItem(ImportProgressItem, Words("Загрузить успехи", "Import progress"));
  const char* note = ProgressNoteText();
  if (*note != 0) DrawFittedLine(note, 400, ProgressNoteTop, NoteHeight, 600, 1, 0.85f, 0.5f, 1, true);
  SetWhite();
}
