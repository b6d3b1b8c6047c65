/*
 * Composes and draws the short notes that say which level a chapter would go on from. Each note is
 * built as a DialogLine, whose warning flag picks the colour, and is then fitted to the panel's
 * width. The continue question's notes rest on the chapter's saved level, the leave question's on
 * the answers of the level flow.
 */
#include "game/dialog_lines.h"

#include <string>

#include "game/level_flow.h"
#include "game/words.h"
#include "gfx/font.h"
#include "gfx/menu_layout.h"
#include "save/progress.h"

namespace {

constexpr float NoteHeight = 15;
// The overlay's dim grey under its yellow tint, and a warning's red.
constexpr float Note[3] = {0.6f, 0.54f, 0.06f};
constexpr float Warning[3] = {1.0f, 0.45f, 0.3f};
// Lines keep inside the panel's inner frame.
constexpr float LineWidth = 320;

const float* ColourOf(const DialogLine& line) { return line.warning ? Warning : Note; }

void NoteUnder(const MenuPlace& item, const DialogLine& line) {
  if (line.text.empty()) return;
  const MenuPlace place = OnScreen(item);
  const float* colour = ColourOf(line);
  DrawFittedLine(line.text, CentreX(place), TopForBaseline(CentreY(place) + ItemNoteBaseline, NoteHeight), NoteHeight,
                 LineWidth, colour[0], colour[1], colour[2]);
}

// The chapter's saved level, or 0 when it is none of this chapter's.
int32_t SavedLevelOfChapter() {
  const ChapterRecord* record = ChapterRecordOf(LevelNumber);
  if (record == nullptr) return 0;
  const int32_t saved = record->continueLevel;
  return ChapterOf(static_cast<uint32_t>(saved)) == ChapterOf(LevelNumber) ? saved : 0;
}

}  // namespace

float TopForBaseline(float baseline, float height) {
  if (Font.lineHeight <= 0) return baseline - height;
  return baseline - height * float(Font.ascent) / float(Font.lineHeight);
}

DialogLine ContinueNote() {
  const int32_t saved = SavedLevelOfChapter();
  if (saved == 0) return {};
  return {WithNumber(Tr("from level {}"), saved)};
}

// With 12 saved and level 7 chosen, this reads "from level 7; level 12 is forgotten", put together
// from two pieces that take one number each.
DialogLine StartAgainNote() {
  const int32_t saved = SavedLevelOfChapter();
  if (saved == 0) return {};
  std::string text = WithNumber(Tr("from level {}; level "), int(LevelNumber));
  return {text + WithNumber(Tr("{} is forgotten"), saved), true};
}

DialogLine LeaveLine() {
  const int32_t kept = ContinueLevelAfterLeaving();
  const int32_t forgotten = ContinueLevelLeavingForgets();
  // Both numbers together are tested first: the two tests below look at one each and would leave
  // the other unsaid.
  if (forgotten != 0 && kept != 0) {
    std::string text = WithNumber(Tr("The chapter will go on from level {}, "), kept);
    return {text + WithNumber(Tr("not from level {}!"), forgotten), true};
  }
  if (forgotten != 0) return {WithNumber(Tr("The chapter will no longer go on from level {}!"), forgotten), true};
  if (kept != 0) return {WithNumber(Tr("The chapter will go on from level {}."), kept)};
  if (ChapterOf(LevelNumber) >= 0) return {Tr("A chapter's first level keeps nothing.")};
  return {Tr("Nothing of the training is kept.")};
}

void DrawContinueNotes() {
  NoteUnder(ContinueItem, ContinueNote());
  NoteUnder(StartAgainItem, StartAgainNote());
}

void DrawLeaveLine() {
  const DialogLine line = LeaveLine();
  const float* colour = ColourOf(line);
  DrawFittedLine(line.text, OverlayLeft + OverlaySize / 2, OverlayTop + LeaveLineTop, NoteHeight, LineWidth, colour[0],
                 colour[1], colour[2]);
}
