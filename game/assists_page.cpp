/*
 * Draws the page of assist and text settings and changes them by click or by step. Each row offers
 * a few words, numbered from 0, and ChosenWord and Set translate between a word's number and the
 * setting in opposite directions. Clicks and steps both end in Choose, which updates the settings
 * and saves them. Drawing reads Config afresh, so a change shows the next time the page is drawn.
 */
#include "game/assists_page.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/assists.h"
#include "core/config.h"
#include "game/words.h"
#include "gfx/assists_layout.h"
#include "gfx/draw.h"

namespace {

// Rows count from 1 without gaps, because PlaceOf subtracts 1 to index AssistRows and the loops
// run from the first row to the last. A new row also needs its case in Label, WordOf, ChosenWord
// and Set, whose defaults serve particular rows.
enum AssistRow {
  SpeedRow = 1,
  CourageRow,
  PracticeRow,
  CaptionSizeRow,
  CaptionBandRow,
  FlashingRow,
  LargeTextRow,
  ShapeMarksRow
};
static_assert(ShapeMarksRow == AssistRowCount);

bool ValidRow(int row) { return row >= SpeedRow && row <= ShapeMarksRow; }

const MenuPlace& PlaceOf(int row) { return AssistRows[row - 1]; }

int WordCount(int row) { return row == SpeedRow ? int(std::size(GameSpeeds)) : 2; }

const char* Label(int row) {
  switch (row) {
    case SpeedRow: return Tr("Game speed");
    case CourageRow: return Tr("Courage");
    case PracticeRow: return Tr("Practice");
    case CaptionSizeRow: return Tr("Captions");
    case CaptionBandRow: return Tr("Caption band");
    case FlashingRow: return Tr("Flashing");
    case LargeTextRow: return Tr("Large text");
    default: return Tr("Shape marks");
  }
}

// Word 0 is "on" for the plain switches but the normal choice for speed, courage and caption size,
// so a word's number is not simply the value of its flag.
std::string WordOf(int row, int word) {
  switch (row) {
    case SpeedRow: return std::to_string(GameSpeeds[word]) + " %";
    case CourageRow: return word == 0 ? Tr("normal") : Tr("double");
    case CaptionSizeRow: return word == 0 ? Tr("normal size") : Tr("large");
    default: return word == 0 ? Tr("on") : Tr("off");
  }
}

int ChosenWord(int row) {
  switch (row) {
    case SpeedRow: {
      for (int word = 0; word < WordCount(row); ++word)
        if (GameSpeeds[word] == Config.gameSpeed) return word;
      // A speed that is not in the list shows as the first word.
      return 0;
    }
    case CourageRow: return Config.extraCourage ? 1 : 0;
    case PracticeRow: return Config.practice ? 0 : 1;
    case CaptionSizeRow: return Config.largeCaptions ? 1 : 0;
    case CaptionBandRow: return Config.captionBand ? 0 : 1;
    // The flag is the reverse of the label: steadyDisplay set means flashing "off", which is word
    // 1.
    case FlashingRow: return Config.steadyDisplay ? 1 : 0;
    case LargeTextRow: return Config.largeText ? 0 : 1;
    default: return Config.shapeMarks ? 0 : 1;
  }
}

// The setting of a row in both the file's and this run's settings.
void Set(GameConfig& config, int row, int word) {
  // Must stay the exact inverse of ChosenWord, or a click would select one word and light another.
  switch (row) {
    case SpeedRow: config.gameSpeed = GameSpeeds[word]; break;
    case CourageRow: config.extraCourage = word == 1; break;
    case PracticeRow: config.practice = word == 0; break;
    case CaptionSizeRow: config.largeCaptions = word == 1; break;
    case CaptionBandRow: config.captionBand = word == 0; break;
    case FlashingRow: config.steadyDisplay = word == 1; break;
    case LargeTextRow: config.largeText = word == 0; break;
    default: config.shapeMarks = word == 0; break;
  }
}

void Choose(int row, int word) {
  Set(StoredConfig, row, word);
  Set(Config, row, word);
  // Saving comes last, once both copies hold the new value.
  SaveConfigIfChanged();
}

float ColumnWidth(int row) { return (AssistWordsRight - AssistWordsLeft) / float(WordCount(row)); }

// The word of a row under px, -1 left of the words.
int WordAt(int row, float px) {
  const float x = px - OverlayLeft;
  if (x < AssistWordsLeft || x >= AssistWordsRight) return -1;
  // The cap keeps a click at the far right on the last word should the division round up to the
  // word count.
  return std::min(WordCount(row) - 1, int((x - AssistWordsLeft) / ColumnWidth(row)));
}

// A line from x, set smaller where it would run past maxWidth.
void LeftLine(const std::string& line, float x, float centreY, float height, float maxWidth, float bright) {
  const float width = TextWidth(line, height);
  const float fitted = width > maxWidth && width > 0 ? height * maxWidth / width : height;
  DrawText(line, x, centreY - fitted / 2, fitted, TextAlign::Left, bright, 0.9f * bright, 0.1f * bright);
}

void Diamond(float x, float y, float size) {
  SetTexturing(false);
  FillQuad(x, y - size, x + size, y, x, y + size, x - size, y);
  SetTexturing(true);
}

void DrawRow(int row) {
  const MenuPlace& place = PlaceOf(row);
  const float centreY = OverlayTop + CentreY(place);
  LeftLine(Label(row), OverlayLeft + place.left, centreY, AssistLabelHeight, AssistWordsLeft - place.left - 8, 1);
  const float column = ColumnWidth(row);
  for (int word = 0; word < WordCount(row); ++word) {
    const float left = OverlayLeft + AssistWordsLeft + column * float(word);
    const bool chosen = word == ChosenWord(row);
    SetColour(1, 0.9f, 0.1f, chosen ? 1.0f : 0.45f);
    Diamond(left + 6, centreY, chosen ? 5.0f : 3.0f);
    // The text starts 15 units into its column and may take column - 17, which leaves 2 units
    // before the next word's column.
    LeftLine(WordOf(row, word), left + 15, centreY, AssistWordHeight, column - 17, chosen ? 1.0f : 0.75f);
  }
}

}  // namespace

void ClickAssistsPage(float px, float py) {
  for (int row = SpeedRow; row <= ShapeMarksRow; ++row) {
    if (!Contains(OnScreen(PlaceOf(row)), px, py)) continue;
    const int word = WordAt(row, px);
    // A click on the row but outside its words, such as on the label, moves to the next word and
    // wraps from the last to the first.
    Choose(row, word >= 0 ? word : (ChosenWord(row) + 1) % WordCount(row));
    return;
  }
}

void StepAssist(int item, int direction) {
  if (!ValidRow(item)) return;
  const int count = WordCount(item);
  // In C++ the remainder of a negative number is negative, so count is added and the remainder
  // taken again: from word 0 of 2, a step of -1 gives -1, then 1.
  Choose(item, ((ChosenWord(item) + direction) % count + count) % count);
}

void DrawAssistsPage() {
  DrawText(Tr("Assists and text"), OverlayLeft + 30, OverlayTop + 14, 28, TextAlign::Left, 1, 0.9f, 0.1f);
  DrawText(Tr("« Back"), OverlayLeft + 385, OverlayTop + 17, 18, TextAlign::Right, 1, 0.9f, 0.1f);
  // Texturing is off only for the plain line under the title and must be back on before the rows
  // draw their text.
  SetTexturing(false);
  SetColour(1, 0.9f, 0.1f, 0.6f);
  FillRect(OverlayLeft + 30, OverlayTop + 52, OverlayLeft + 290, OverlayTop + 54);
  SetTexturing(true);
  for (int row = SpeedRow; row <= ShapeMarksRow; ++row) DrawRow(row);
  DrawFittedLine(Tr("An assist keeps a run off the best times."), OverlayLeft + OverlaySize / 2,
                 OverlayTop + AssistHintTop, 12, 320, 0.85f, 0.75f, 0.3f);
  SetWhite();
}
