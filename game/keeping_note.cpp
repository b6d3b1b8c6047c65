/*
 * Shows one line about a failed write for a limited time, driven by the shared NotKept record,
 * where a negative file number means no note. AdvanceKeepingNote ages the note and retires it,
 * while KeepingNoteText joins the phrases from What and Why for DrawKeepingNote.
 */
#include "game/keeping_note.h"

#include <cerrno>

#include "core/frame_clock.h"
#include "core/keeping.h"
#include "game/still_picture.h"
#include "game/words.h"
#include "gfx/text.h"
#include "platform/language.h"

namespace {

// About six seconds.
constexpr float ShownFor = 180;

const char* What(int file) {
  switch (KeptFile(file)) {
    case KeptFile::Settings: return Tr("The settings cannot be kept");
    case KeptFile::Progress: return Tr("The progress cannot be kept");
    default: return Tr("The recording has stopped");
  }
}

const char* Why(int error) {
  switch (error) {
    case EROFS: return Tr("the disk is read-only");
    case EACCES:
    case EPERM: return Tr("no right to write there");
    case ENOSPC:
    case EDQUOT: return Tr("the disk is full");
    case EFBIG: return Tr("the file is larger than 16 KB");
    case EISDIR: return Tr("it is not a file");
    default: return Tr("a write error");
  }
}

bool Showing() { return NotKept.file >= 0 && NotKept.shownFor < ShownFor; }

}  // namespace

void AdvanceKeepingNote() {
  if (NotKept.file < 0) return;
  // The frame that brings the note and the one after it is gone draw anew.
  if (NotKept.shownFor == 0) RedrawPicture();
  // At a FrameScale of 1 the 180th step brings shownFor to the limit, so Showing turns false and
  // the note is retired in that same step.
  NotKept.shownFor += FrameScale;
  if (Showing()) return;
  NotKept.file = -1;
  RedrawPicture();
}

std::string KeepingNoteText() {
  if (!Showing()) return {};
  return std::string(What(NotKept.file)) + ": " + Why(NotKept.error);
}

void DrawKeepingNote() {
  const std::string text = KeepingNoteText();
  if (!text.empty()) DrawTextShadowed(text, 400, 578, 16, TextAlign::Centre, 1, 0.55f, 0.4f);
}
