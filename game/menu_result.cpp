/*
 * Draws the screen shown after a chapter, from the record of the chapter the current level belongs
 * to. The title comes first, then the medal and the digits for the last and best water, then the
 * hint lines, times and assists. Each value from the record is range-checked before it indexes a
 * texture array, so a bad one leaves a gap in the picture.
 */
#include "game/assists.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "game/level_sets.h"
#include "game/packs_result.h"
#include "game/pad_labels.h"
#include "game/run_text.h"
#include "game/screens.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "gfx/texture.h"
#include "gfx/texture_arrays.h"
#include "save/progress.h"

namespace {

// Saved or damaged records may hold anything; only real medals and single
// digits name pictures.
bool IsMedal(int32_t medal) { return medal >= 1 && medal <= 3; }
bool IsDigit(int32_t digit) { return digit >= 0 && digit <= 9; }

}  // namespace

std::string MedalsLine() {
  // The inner call fills the first placeholder with the silver count, the outer one the second
  // with the gold; swapping them would swap the numbers.
  return WithNumber(WithNumber(Tr("Silver for {} charges of water left, gold for {}"), SilverCharges).c_str(),
                    GoldCharges);
}

void DrawChapterResult() {
  ClearScreen();
  const int32_t chapter = ChapterOf(LevelNumber);
  const ChapterRecord* result = ChapterRecordOf(LevelNumber);
  // Without a record the screen stays cleared.
  if (result == nullptr) return;
  const ChapterRecord& record = *result;

  SetColour(1, 1, 0.5f, 1);
  // The pictures name the game's own chapters.
  if (chapter < ChapterCount) DrawWordsPicture(MenuTextures[ChapterResultPicture(chapter)], 200, 100, 400, 400);
  if (!IsBuiltinSet(PlayingSet())) DrawOtherSetResultTitle(chapter);
  SetWhite();
  // Starting 75 left of the axis centres the 150 wide medal on it.
  if (IsMedal(record.lastMedal))
    DrawTexture(MenuTextures[MedalPicture(record.lastMedal)], ResultAxisX - 75, 250, 150, 150);
  SetColour(1, 1, 0.5f, 1);
  // A count of 7 draws the digit 7; 10 or -1 draws none.
  if (IsDigit(record.lastCharges))
    DrawTexture(DigitTextures[record.lastCharges], ResultDigitX, ResultWaterDigitY, ResultDigitW, ResultDigitH);
  if (IsDigit(record.bestCharges))
    DrawTexture(DigitTextures[record.bestCharges], ResultDigitX, ResultBestDigitY, ResultDigitW, ResultDigitH);
  const char* goOn = HintsNameButtons() ? Tr("Press a button to go on") : Tr("Click or press a key to go on");
  DrawFittedLine(goOn, ResultAxisX, ResultHintTop, ResultHintHeight * RunTextScale(), OverlaySize * RunTextScale(),
                 0.7f, 0.7f, 0.45f);
  DrawFittedLine(MedalsLine(), ResultAxisX, ResultMedalsTop, ResultHintHeight * RunTextScale(),
                 OverlaySize * RunTextScale(), 0.55f, 0.55f, 0.4f);
  DrawChapterTimes();
  DrawChapterAssists();
  SetWhite();
}
