// The options' further pages: language, display, aspect and captions on
// the second, the keys of each action on the third; the first page's way on
// to them; and the training panels whose keys the game writes itself.
// White on black like every overlay: the game tints them.
#include <algorithm>

#include "gfx/menu_layout.h"
#include "tools/pictures/overlay.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

const Rgb White = Hex(0xffffff);
const Rgb Dim = Hex(0x9a9a9a);

// Text at most width wide: smaller when it would not fit.
void FittedText(cairo_t* cr, const char* text, double x, double y, double size, double width, Align align, bool bold,
                bool serif) {
  const double w = TextWidth(cr, text, size, bold, serif);
  if (w > width) size *= width / w;
  Text(cr, text, x, y, size, align, bold, serif);
}

void RowLabel(cairo_t* cr, const char* label, const MenuPlace& row, double width) {
  Source(cr, White);
  FittedText(cr, label, row.left + 10, CentreY(row) + 6, 17, width, Align::Left, true, true);
}

// The words of a setting's row, each with the empty mark the game fills for
// the chosen one.
void RowWords(cairo_t* cr, const MenuPlace& row, std::initializer_list<const char*> words) {
  const double column = (SettingWordsRight - SettingWordsLeft) / double(words.size());
  const double y = CentreY(row);
  double left = SettingWordsLeft;
  for (const char* word : words) {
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
    FittedText(cr, word, left + 18, y + 5, 14, column - 20, Align::Left, false, false);
    left += column;
  }
}

bool SettingsFileNamed = true;

Picture SettingsOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Ещё настройки", "More options"));
  BackButton(cr);
  const double labelWidth = SettingWordsLeft - LanguageRow.left - 14;
  RowLabel(cr, Tr("Язык", "Language"), LanguageRow, labelWidth);
  // Each language is named in its own words, so a player finds it.
  RowWords(cr, LanguageRow, {"Русский", "English"});
  RowLabel(cr, Tr("Экран", "Display"), DisplayRow, labelWidth);
  RowWords(cr, DisplayRow, {Tr("весь экран", "full screen"), Tr("окно", "window")});
  RowLabel(cr, Tr("Пропорции", "Aspect"), AspectRow, labelWidth);
  RowWords(cr, AspectRow, {Tr("растянуть", "stretch"), Tr("4:3", "keep 4:3"), Tr("кратно", "integer")});
  RowLabel(cr, Tr("Субтитры", "Captions"), CaptionsRow, labelWidth);
  RowWords(cr, CaptionsRow, {Tr("вкл.", "on"), Tr("выкл.", "off")});
  Source(cr, White);
  Text(cr, Tr("Клавиши…", "Keys…"), CentreX(KeysItem), CentreY(KeysItem) + 4, 22, Align::Centre, true, true);
  Source(cr, Dim);
  Text(cr, Tr("управление", "controls"), CentreX(KeysItem), CentreY(KeysItem) + 20, 12, Align::Centre, false, false);
  Paragraph(cr,
            SettingsFileNamed
                ? Tr("Каждый выбор сразу записывается в zezad.ini.", "Every choice is written to zezad.ini at once.")
                : Tr("Каждый выбор сразу сохраняется в браузере.", "Every choice is kept in the browser at once."),
            200, 345, 320, 12);
  return pic;
}

Picture KeysOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Клавиши", "Keys"));
  BackButton(cr);
  const char* const actions[5] = {Tr("Влево", "Left"), Tr("Вправо", "Right"), Tr("Вверх", "Up"), Tr("Вниз", "Down"),
                                  Tr("Бросок", "Throw")};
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
  Text(cr, Tr("Клавиши по умолчанию", "Default keys"), CentreX(DefaultKeysItem), CentreY(DefaultKeysItem) + 7, 19,
       Align::Centre, true, true);
  Source(cr, Dim);
  Paragraph(cr,
            Tr("Выберите действие и нажмите новую клавишу; Escape — отмена.",
               "Choose an action, then press its new key; Escape cancels."),
            200, 345, 320, 12);
  return pic;
}

// The way on from the first page, in MoreOptionsPlace's units.
Picture MoreOptionsPicture() {
  const double w = MoreOptionsPlace.right - MoreOptionsPlace.left;
  const double h = MoreOptionsPlace.bottom - MoreOptionsPlace.top;
  auto pic = std::make_unique<Canvas>(512, 64, w, h);
  cairo_t* cr = pic->cr();
  Source(cr, White);
  FittedText(cr, Tr("Язык, экран, клавиши →", "Language, display, keys →"), w / 2, h / 2 + 7, 20, w - 20, Align::Centre,
             true, true);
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
    default: return nullptr;
  }
}
