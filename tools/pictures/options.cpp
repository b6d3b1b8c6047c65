// The options' further pages: language, display, aspect and captions on
// the second, the keys of each action on the third; the first page's way on
// to them; and the training panels whose keys the game writes itself.
// White on black like every overlay: the game tints them.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "gfx/menu_layout.h"
#include "tools/pictures/overlay.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

const Rgb White = Hex(0xffffff);
const Rgb Dim = Hex(0x9a9a9a);

// Text at most width wide: somewhat smaller when it would not fit, and a
// stop of the build when it would have to be set smaller than SmallestShare
// of its size, which no longer reads: the translation needs fewer words.
constexpr double SmallestShare = 0.7;
void FittedText(cairo_t* cr, const char* text, double x, double y, double size, double width, Align align, bool bold,
                bool serif) {
  const double w = TextWidth(cr, text, size, bold, serif);
  if (w > width) {
    if (width / w < SmallestShare)
      throw std::runtime_error(std::string("the ") + LanguageCode(PictureLanguage()) + " text \"" + text +
                               "\" does not fit its place");
    size *= width / w;
  }
  Text(cr, text, x, y, size, align, bold, serif);
}

void RowLabel(cairo_t* cr, const char* label, const MenuPlace& row, double width, double size = 17) {
  Source(cr, White);
  FittedText(cr, label, row.left + 10, CentreY(row) + 6, size, width, Align::Left, true, true);
}

// The words of a setting's row in their columns, each with the empty mark
// the game fills for the chosen one.
void RowWords(cairo_t* cr, const MenuPlace& row, std::initializer_list<const char*> words) {
  const int count = int(words.size());
  const double y = CentreY(row);
  int index = 0;
  for (const char* word : words) {
    const double left = SettingColumnLeft(count, index);
    const double column = SettingColumnLeft(count, index + 1) - left;
    ++index;
    Source(cr, Dim);
    cairo_set_line_width(cr, 1.2);
    const double mx = left + SettingMarkOffset;
    cairo_move_to(cr, mx, y - 5);
    cairo_line_to(cr, mx + 5, y);
    cairo_line_to(cr, mx, y + 5);
    cairo_line_to(cr, mx - 5, y);
    cairo_close_path(cr);
    cairo_stroke(cr);
    Source(cr, White);
    FittedText(cr, word, left + 18, y + 5, 14, column - 22, Align::Left, false, false);
  }
}

bool SettingsFileNamed = true;

Picture SettingsOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("More options"));
  BackButton(cr);
  // The labels end clear of the words, all of one size: that of the longest.
  const double labelWidth = SettingWordsLeft - LanguageRow.left - 22;
  const char* const labels[4] = {Tr("Language"), Tr("Display"), Tr("Aspect"), Tr("Captions")};
  double labelSize = 17;
  for (const char* label : labels)
    labelSize = std::min(labelSize, 17 * labelWidth / TextWidth(cr, label, 17, true, true));
  if (labelSize < 17 * SmallestShare)
    throw std::runtime_error(std::string("the ") + LanguageCode(PictureLanguage()) +
                             " labels of the options do not fit their place");
  RowLabel(cr, labels[0], LanguageRow, labelWidth, labelSize);
  // The game writes the chosen language there, named in its own words so
  // that a player finds it, and goes on through the list with each click.
  RowWords(cr, LanguageRow, {""});
  RowLabel(cr, labels[1], DisplayRow, labelWidth, labelSize);
  RowWords(cr, DisplayRow, {Tr("full screen"), Tr("window")});
  RowLabel(cr, labels[2], AspectRow, labelWidth, labelSize);
  RowWords(cr, AspectRow, {Tr("stretch"), "4:3", Tr("integer")});
  RowLabel(cr, labels[3], CaptionsRow, labelWidth, labelSize);
  RowWords(cr, CaptionsRow, {Tr("on"), Tr("off")});
  RowLabel(cr, Tr("Time"), TimeRow, labelWidth);
  RowWords(cr, TimeRow, {Tr("on"), Tr("off")});
  Source(cr, White);
  Text(cr, Tr("Keys…"), CentreX(KeysItem), CentreY(KeysItem) + 4, 22, Align::Centre, true, true);
  Source(cr, Dim);
  Text(cr, Tr("controls"), CentreX(KeysItem), CentreY(KeysItem) + 20, 12, Align::Centre, false, false);
  Source(cr, White);
  Text(cr, Tr("Assists…"), CentreX(AssistsItem), CentreY(AssistsItem) + 4, 22, Align::Centre, true, true);
  Source(cr, Dim);
  Text(cr, Tr("speed, text"), CentreX(AssistsItem), CentreY(AssistsItem) + 20, 12, Align::Centre, false, false);
  Paragraph(cr,
            SettingsFileNamed ? Tr("Every choice is written to zezad.ini at once.")
                              : Tr("Every choice is kept in the browser at once."),
            200, SettingsHintTop, 320, 12);
  return pic;
}

Picture KeysOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Keys"));
  BackButton(cr);
  const char* const actions[5] = {Tr("Left"), Tr("Right"), Tr("Up"), Tr("Down"), Tr("Throw")};
  for (int i = 0; i < 5; ++i) {
    RowLabel(cr, actions[i], ActionRows[i], ActionKeysLeft - ActionRows[i].left - 14);
    // A faint line leads from the action to its keys.
    Source(cr, Dim, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, ActionKeysLeft - 8, ActionRows[i].bottom - 6);
    cairo_line_to(cr, ActionRows[i].right - 4, ActionRows[i].bottom - 6);
    cairo_stroke(cr);
  }
  Source(cr, White);
  Text(cr, Tr("Default keys"), CentreX(DefaultKeysItem), CentreY(DefaultKeysItem) + 7, 19, Align::Centre, true, true);
  // One line, above the cross at the foot of the panel.
  Source(cr, Dim);
  FittedText(cr, Tr("Choose an action, then press its new key; Escape cancels."), 200, 345, 12, 360, Align::Centre,
             false, false);
  return pic;
}

// The way on from the first page, in MoreOptionsPlace's units.
Picture MoreOptionsPicture() {
  const double w = MoreOptionsPlace.right - MoreOptionsPlace.left;
  const double h = MoreOptionsPlace.bottom - MoreOptionsPlace.top;
  auto pic = std::make_unique<Canvas>(512, 64, w, h);
  cairo_t* cr = pic->cr();
  Source(cr, White);
  FittedText(cr, Tr("Language, display, keys, assists →"), w / 2, h / 2 + 7, 20, w - 20, Align::Centre, true, true);
  return pic;
}

}  // namespace

void NameSettingsFile(bool named) { SettingsFileNamed = named; }

Picture OptionPicture(int index) {
  switch (index) {
    case 0: return SettingsOverlay();
    case 1: return KeysOverlay();
    case 2: return MoreOptionsPicture();
    case 3: return TrainingPanelWithoutKeys(1);
    case 4: return TrainingPanelWithoutKeys(3);
    case 5: return TrainingTouchPanel(2);
    case 6: return TrainingTouchPanel(3);
    default: return nullptr;
  }
}
