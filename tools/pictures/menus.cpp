// Menu and information pictures: the menu panel and the overlays of each
// menu screen, the chapter results and medals, the heads-up panels and the
// training panels. Overlays, results and digits are white on black: the game
// tints them and their own red channel is their alpha, so black is clear.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/hud_layout.h"
#include "gfx/menu_layout.h"
#include "tools/pictures/overlay.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/scene.h"

namespace {

const Rgb White = Hex(0xffffff);
const Rgb Dim = Hex(0x9a9a9a);

// Places on the overlays where the screens draw: the chosen graphics mode's
// mark (screen x 270) and the game menu's medals, 45 wide at overlay
// (300, 150 + 50 c), whose disc of radius 31 at (50, 66) of the medal's 100
// shows as radius 13.95 around (322.5, 179.7).
constexpr double GraphicsMarkX = 70;
constexpr double MedalDiscX = 322.5;
constexpr double MedalDiscY = 150 + 66 * 0.45;
constexpr double MedalPlaceRadius = 10;
// The game menu's words stand left of the middle, clear of the medals.
constexpr double GameMenuTextX = 170;

}  // namespace

double Paragraph(cairo_t* cr, const std::string& text, double x, double y, double width, double size, Align align,
                 bool bold) {
  std::istringstream words(text);
  std::string word, line;
  std::vector<std::string> lines;
  while (words >> word) {
    std::string wider = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(cr, wider.c_str(), size, bold, false) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = wider;
    }
  }
  if (!line.empty()) lines.push_back(line);
  for (const std::string& l : lines) {
    Text(cr, l.c_str(), x, y, size, align, bold, false);
    y += size * 1.3;
  }
  return y;
}

Picture Overlay() { return std::make_unique<Canvas>(512, 512, OverlaySize, OverlaySize); }

void OverlayTitle(cairo_t* cr, const char* title) {
  // The title stands over its line, 250 wide from 40 (the game's own longest,
  // "Ещё настройки", overhangs it by a pixel at each end), clear of the back
  // button.
  if (TextWidth(cr, title, 28, true, true) > 256)
    throw std::runtime_error(std::string("the ") + LanguageCode(PictureLanguage()) + " title \"" + title +
                             "\" is wider than its line");
  Source(cr, White);
  Text(cr, title, 165, 52, 28, Align::Centre, true, true);
  Source(cr, Dim);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 40, 66);
  cairo_line_to(cr, 290, 66);
  cairo_stroke(cr);
}

void BackButton(cairo_t* cr) {
  // The word's right edge: left of the panel's inner frame line at 387 and
  // its corner stone.
  constexpr double BackRight = 379;
  Source(cr, White);
  const char* back = Tr("Back");
  const double left = BackRight - TextWidth(cr, back, 14, true, false);
  Text(cr, back, BackRight, 32, 14, Align::Right, true, false);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, left - 3, 27);
  cairo_line_to(cr, left - 11, 27);
  cairo_move_to(cr, left - 6, 22);
  cairo_line_to(cr, left - 11, 27);
  cairo_line_to(cr, left - 6, 32);
  cairo_stroke(cr);
}

namespace {

// An item centred in its place (or at cx across); an optional note below it.
// An empty note leaves the note's room to a line the game writes there.
void Item(cairo_t* cr, const char* text, const MenuPlace& place, const char* note = nullptr, double cx = -1) {
  if (cx < 0) cx = CentreX(place);
  double mid = CentreY(place);
  double base = note ? mid + ItemWithNoteBaseline : mid + 9;
  Source(cr, White);
  Text(cr, text, cx, base, 25, Align::Centre, true, true);
  if (note) {
    Source(cr, Dim);
    Text(cr, note, cx, mid + ItemNoteBaseline, 13, Align::Centre, false, false);
  }
}

// The groove runs the width of the slider's place across its middle: the
// knob's centre is at left + width x volume.
void Slider(cairo_t* cr, const char* label, const MenuPlace& place) {
  const double y = CentreY(place);
  const double left = place.left;
  const double right = place.right;
  Source(cr, White);
  Text(cr, label, left - 10, y + 8, 20, Align::Right, true, true);
  Source(cr, Dim);
  cairo_set_line_width(cr, 1.2);
  RoundedRect(cr, left - 2, y - 3, right - left + 4, 6, 3);
  cairo_stroke(cr);
  for (int i = 0; i <= 10; ++i) {
    double x = left + (right - left) / 10 * i;
    cairo_move_to(cr, x, y + 6);
    cairo_line_to(cr, x, y + (i % 5 == 0 ? 13 : 9));
  }
  cairo_stroke(cr);
  Source(cr, Dim);
  Text(cr, Tr("quieter"), left, y + 25, 10, Align::Left, false, false);
  Text(cr, Tr("louder"), right, y + 25, 10, Align::Right, false, false);
}

// One of the two graphics choices: an empty round button that the screen
// fills for the chosen one (its centre is GraphicsMarkX, the row's middle).
void Choice(cairo_t* cr, const char* text, const char* note, const MenuPlace& place) {
  const double mid = CentreY(place);
  Source(cr, White);
  cairo_set_line_width(cr, 1.8);
  cairo_new_path(cr);
  cairo_arc(cr, GraphicsMarkX, mid, 9, 0, 2 * M_PI);
  cairo_stroke(cr);
  Text(cr, text, 95, mid + 4, 22, Align::Left, true, true);
  Source(cr, Dim);
  Text(cr, note, 95, mid + 20, 12, Align::Left, false, false);
}

Picture OptionsOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Options"));
  BackButton(cr);
  Slider(cr, Tr("Sounds"), EffectsSlider);
  Slider(cr, Tr("Music"), MusicSlider);
  Source(cr, Dim);
  Text(cr, Tr("Graphics:"), 60, 240, 15, Align::Left, false, false);
  Choice(cr, Tr("Smooth"), Tr("soft edges, shadows and glow"), SmoothItem);
  // The display is switched to 800 x 600 only where it can be; the game says
  // so when it cannot.
  Choice(cr, Tr("Fast"), Tr("no shadows; 800 × 600 if the screen can"), FastItem);
  return pic;
}

Picture ContinueOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Chapter begun"));
  BackButton(cr);
  Source(cr, Dim);
  Paragraph(cr, Tr("You have played this chapter before. Go on from where you stopped?"), 175, 100, 300, 14);
  // Which level each goes on from is written by the game.
  Item(cr, Tr("Continue"), ContinueItem, "");
  Item(cr, Tr("Start again"), StartAgainItem, "");
  return pic;
}

Picture GameOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Game"));
  BackButton(cr);
  Item(cr, Tr("Training"), TrainingItem, nullptr, GameMenuTextX);
  const char* chapters[3] = {Tr("Chapter 1"), Tr("Chapter 2"), Tr("Chapter 3")};
  const char* notes[3] = {Tr("ghosts and souls"), Tr("phantoms and dogs"), Tr("horrors")};
  for (int c = 0; c < 3; ++c) {
    Item(cr, chapters[c], ChapterItems[c], notes[c], GameMenuTextX);
    // The empty place of the chapter's medal: a dotted ring small enough for
    // an earned medal's disc to cover it whole.
    Source(cr, Dim);
    cairo_set_line_width(cr, 1);
    const double dash[2] = {2, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_new_path(cr);
    cairo_arc(cr, MedalDiscX, MedalDiscY + 50 * c, MedalPlaceRadius, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  return pic;
}

Picture PauseOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Paused"));
  BackButton(cr);
  Item(cr, Tr("Resume"), ResumeItem);
  Item(cr, Tr("Restart"), RestartItem);
  Item(cr, Tr("Options"), PauseOptionsItem);
  Item(cr, Tr("Leave the level"), LeaveItem);
  return pic;
}

Picture ExitOverlay() {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  OverlayTitle(cr, Tr("Leave?"));
  BackButton(cr);
  Source(cr, Dim);
  // What leaving keeps, with the level it names, is written by the game
  // below the question.
  Text(cr, Tr("Leave the level?"), 200, 100, 15, Align::Centre, false, false);
  Item(cr, Tr("Yes, leave"), LeaveYesItem);
  Item(cr, Tr("No, stay"), LeaveNoItem);
  return pic;
}

// The opaque panel behind every menu overlay.
Picture MenuPanel() {
  auto pic = std::make_unique<Canvas>(512, 512, 400, 400);
  cairo_t* cr = pic->cr();
  pic->fill(0.03, 0.04, 0.08);
  Random rnd(3);
  for (int i = 0; i < 900; ++i) {
    Source(cr, Hex(0x2a3550), rnd.uniform(0.05, 0.2));
    cairo_arc(cr, rnd.uniform(0, 400), rnd.uniform(0, 400), rnd.uniform(0.5, 2.5), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Moonlight from the top of the panel.
  cairo_rectangle(cr, 0, 0, 400, 400);
  cairo_pattern_t* p = cairo_pattern_create_radial(200, -40, 10, 200, 120, 380);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.45, 0.65, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Carved double frame with pointed corners.
  Source(cr, Hex(0x6d7f9a));
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, 6, 6, 388, 388);
  cairo_stroke(cr);
  Source(cr, Hex(0x3c4a60));
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, 13, 13, 374, 374);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double x = i % 2 ? 394 : 6, y = i / 2 ? 394 : 6;
    Source(cr, Hex(0x8da0bc));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -6, -6, 12, 12);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // A faint cross at the foot of the panel.
  Source(cr, Hex(0x26324a), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 200, 356);
  cairo_line_to(cr, 200, 384);
  cairo_move_to(cr, 190, 364);
  cairo_line_to(cr, 210, 364);
  cairo_stroke(cr);
  return pic;
}

// ---------------------------------------------------------------- results and medals

// The result screen draws the medal at 100..250 x 150..300 of this picture and
// the two numbers one under the other (gfx/menu_layout.h): everything is laid
// out around the medal's axis, and each number stands in its own small frame
// at the end of its label.
constexpr double MedalAxis = ResultAxisX - OverlayLeft;
constexpr double ResultDigitLeft = ResultDigitX - OverlayLeft;

void NumberFrame(cairo_t* cr, double left, double top) {
  Source(cr, Dim);
  cairo_set_line_width(cr, 1.2);
  RoundedRect(cr, left - 2, top - 3, 31, 46, 5);
  cairo_stroke(cr);
}

Picture PassPicture(int chapter) {
  auto pic = Overlay();
  cairo_t* cr = pic->cr();
  const char* titles[3] = {Tr("Chapter 1 complete!"), Tr("Chapter 2 complete!"), Tr("Chapter 3 complete!")};
  const char* notes[3] = {Tr("The ghosts and souls are at rest"), Tr("Phantoms and dogs frighten no more"),
                          Tr("The graveyard sleeps in peace again")};
  Source(cr, White);
  Text(cr, titles[chapter], MedalAxis, 52, 26, Align::Centre, true, true);
  Source(cr, Dim);
  Text(cr, notes[chapter], MedalAxis, 80, 16, Align::Centre, false, true);
  Text(cr, Tr("Your reward"), MedalAxis, 128, 16, Align::Centre, false, true);
  // Laurels around the medal.
  for (int s = -1; s <= 1; s += 2) {
    for (int i = 0; i < 7; ++i) {
      double a = M_PI / 2 + s * (0.5 + i * 0.32);
      double x = MedalAxis + std::cos(a) * 86, y = 225 + std::sin(a) * 86;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a + s * M_PI / 2.6);
      Ellipse(cr, 0, 0, 7, 3);
      cairo_restore(cr);
      Source(cr, Dim);
      cairo_fill(cr);
    }
  }
  Source(cr, White);
  const double water = ResultWaterDigitY - OverlayTop, best = ResultBestDigitY - OverlayTop;
  Text(cr, Tr("Water left:"), ResultDigitLeft - 10, water + 26, 17, Align::Right, true, false);
  Text(cr, Tr("Best result:"), ResultDigitLeft - 10, best + 26, 17, Align::Right, true, false);
  NumberFrame(cr, ResultDigitLeft, water);
  NumberFrame(cr, ResultDigitLeft, best);
  return pic;
}

void MedalShape(cairo_t* cr) {
  // Ribbon tails and the disk.
  cairo_move_to(cr, 34, 0);
  cairo_line_to(cr, 50, 0);
  cairo_line_to(cr, 56, 40);
  cairo_line_to(cr, 44, 46);
  cairo_close_path(cr);
  cairo_move_to(cr, 66, 0);
  cairo_line_to(cr, 50, 0);
  cairo_line_to(cr, 44, 40);
  cairo_line_to(cr, 56, 46);
  cairo_close_path(cr);
}

Picture MedalPicture(int m) {
  auto pic = std::make_unique<Canvas>(128, 128, 100, 100);
  cairo_t* cr = pic->cr();
  static const Rgb metal[3][2] = {
      {Hex(0xf0b07a), Hex(0x7a4020)}, {Hex(0xf2f6fa), Hex(0x7a8796)}, {Hex(0xfff0a0), Hex(0xa06a10)}};
  static const Rgb ribbon[3] = {Hex(0x7a2430), Hex(0x24407a), Hex(0x2a6a3a)};
  MedalShape(cr);
  Source(cr, ribbon[m]);
  cairo_fill(cr);
  Source(cr, Hex(0xffffff), 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 44, 0);
  cairo_line_to(cr, 50, 38);
  cairo_stroke(cr);
  cairo_arc(cr, 50, 66, 31, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_linear(25, 38, 75, 96);
  cairo_pattern_add_color_stop_rgb(p, 0, metal[m][0].r, metal[m][0].g, metal[m][0].b);
  cairo_pattern_add_color_stop_rgb(p, 1, metal[m][1].r, metal[m][1].g, metal[m][1].b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Source(cr, metal[m][1]);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, 50, 66, 25, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Embossed cross and as many stars as the medal's rank.
  Source(cr, metal[m][1]);
  cairo_set_line_width(cr, 4.5);
  cairo_move_to(cr, 50, 50);
  cairo_line_to(cr, 50, 78);
  cairo_move_to(cr, 41, 59);
  cairo_line_to(cr, 59, 59);
  cairo_stroke(cr);
  Source(cr, metal[m][0]);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 50, 50);
  cairo_line_to(cr, 50, 78);
  cairo_move_to(cr, 41, 59);
  cairo_line_to(cr, 59, 59);
  cairo_stroke(cr);
  for (int i = 0; i <= m; ++i) {
    double x = 50 + (i - m / 2.0) * 9;
    Source(cr, Hex(0xffffff), 0.9);
    cairo_arc(cr, x, 87, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The same shape for all three, so one alpha picture serves them all.
  return pic;
}

// ---------------------------------------------------------------- heads-up panels

Picture HudPanel(int kind) {
  // 100 x 50 at the top edge; digits are drawn at 30..45 and 65..80 (left
  // panel) or 50..65 and 65..80 (right panel), 5..30 down.
  auto pic = std::make_unique<Canvas>(128, 64, 100, 50);
  cairo_t* cr = pic->cr();
  cairo_move_to(cr, 1, -1);
  cairo_line_to(cr, 99, -1);
  cairo_line_to(cr, 99, 30);
  cairo_curve_to(cr, 99, 40, 92, 40, 86, 40);
  cairo_line_to(cr, 14, 40);
  cairo_curve_to(cr, 8, 40, 1, 40, 1, 30);
  cairo_close_path(cr);
  FillVertical(cr, 0, Hex(0x0d1424), 40, Hex(0x050810), 0.85);
  cairo_move_to(cr, 1, -1);
  cairo_line_to(cr, 1, 30);
  cairo_curve_to(cr, 1, 40, 8, 40, 14, 40);
  cairo_line_to(cr, 86, 40);
  cairo_curve_to(cr, 92, 40, 99, 40, 99, 30);
  cairo_line_to(cr, 99, -1);
  Source(cr, Hex(0x8da0bc));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The pause sign: a click on the panel pauses the game.
  Source(cr, Hex(0x8da0bc));
  const double bar = 2.5;
  const double markHeight = PauseMark.bottom - PauseMark.top;
  cairo_rectangle(cr, PauseMark.left, PauseMark.top, bar, markHeight);
  cairo_rectangle(cr, PauseMark.right - bar, PauseMark.top, bar, markHeight);
  cairo_fill(cr);
  if (kind == 0) {
    // Courage: a heart.
    cairo_move_to(cr, 18, 26);
    cairo_curve_to(cr, 8, 19, 8, 10, 13.5, 10);
    cairo_curve_to(cr, 16, 10, 17.5, 12, 18, 13.5);
    cairo_curve_to(cr, 18.5, 12, 20, 10, 22.5, 10);
    cairo_curve_to(cr, 28, 10, 28, 19, 18, 26);
    cairo_close_path(cr);
    FillVertical(cr, 10, Hex(0xff7a6a), 26, Hex(0xa01828));
    // Holy water: a drop.
    Glow(cr, 55, 18, 8, pal::Water, 0.4);
    cairo_move_to(cr, 55, 8);
    cairo_curve_to(cr, 57, 13, 61, 16, 61, 20);
    cairo_curve_to(cr, 61, 24, 58, 27, 55, 27);
    cairo_curve_to(cr, 52, 27, 49, 24, 49, 20);
    cairo_curve_to(cr, 49, 16, 53, 13, 55, 8);
    cairo_close_path(cr);
    FillVertical(cr, 8, Hex(0xd8f4ff), 27, Hex(0x2a80d0));
  } else {
    // Both right panels share one alpha picture, so the label only tints. It
    // keeps its margin from the panel's edge and from the digits, two of
    // them from level 10 on: a long word is set smaller.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Source(cr, Hex(0xc8d4e4));
    const char* label = kind == 1 ? Tr("Level") : Tr("Stage");
    const double left = 1 + HudLabelMargin, right = HudLevelDigitsLeft - HudLabelMargin;
    const double size = std::min(10.0, 10 * (right - left) / TextWidth(cr, label, 10, true, false));
    Text(cr, label, (left + right) / 2, 17 + size / 2, size, Align::Centre, true, false);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  return pic;
}

// ---------------------------------------------------------------- training panels

// A training panel with its frame; top is where the panel's visible part
// begins (the first panel is drawn partly above the screen).
Picture TrainingCanvas(int pw, int ph, double w, double h, double top = 0) {
  auto pic = std::make_unique<Canvas>(pw, ph, w, h);
  pic->fill(0, 0, 0);
  cairo_t* cr = pic->cr();
  Source(cr, Hex(0x8a8a8a));
  cairo_set_line_width(cr, 1.5);
  RoundedRect(cr, 4, top + 4, w - 8, h - top - 8, 10);
  cairo_stroke(cr);
  return pic;
}

void Key(cairo_t* cr, double x, double y, double w, const char* label) {
  Source(cr, White);
  cairo_set_line_width(cr, 1.6);
  RoundedRect(cr, x, y, w, 22, 4);
  cairo_stroke(cr);
  Text(cr, label, x + w / 2, y + 16, 13, Align::Centre, true, false);
}

// Panel 2: walking by the mouse, or on a touch screen by taps; the ghost up
// north and what a catch costs.
Picture TrainingPanel2(bool touch) {
  auto pic = TrainingCanvas(256, 256, 250, 300);
  cairo_t* cr = pic->cr();
  Source(cr, White);
  cairo_set_line_width(cr, 2);
  if (touch) {
    // A fingertip's tap: a dot and the rings it makes.
    cairo_arc(cr, 125, 40, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 125, 40, 13, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, 125, 40, 20, 0, 2 * M_PI);
    cairo_stroke(cr);
  } else {
    // A mouse with its left button lit.
    RoundedRect(cr, 110, 18, 30, 44, 13);
    cairo_stroke(cr);
    cairo_move_to(cr, 125, 18);
    cairo_line_to(cr, 125, 37);
    cairo_move_to(cr, 110, 37);
    cairo_line_to(cr, 140, 37);
    cairo_stroke(cr);
    cairo_move_to(cr, 123.5, 20);
    cairo_line_to(cr, 123.5, 35.5);
    cairo_line_to(cr, 111.5, 35.5);
    cairo_curve_to(cr, 111.5, 26, 115, 20, 123.5, 20);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  double y = Paragraph(cr,
                       touch ? Tr("Tap another place and she turns: she walks straight to where you tapped.")
                             : Tr("The mouse walks her too: click the left button where she should go."),
                       125, 84, 220, 14);
  Source(cr, Dim);
  y = Paragraph(cr, Tr("A ghost roams up north."), 125, y + 6, 220, 14);
  Source(cr, White);
  Paragraph(cr,
            Tr("A spirit that catches her takes some of her courage. When her courage is gone, the training "
               "starts over."),
            125, y + 6, 220, 14);
  return pic;
}

// Panel 3: the holy water, thrown by its key (named, or written by the game
// into the empty cap) and the right mouse button, or on a touch screen by a
// tap on the spirit (the cap written by the game).
Picture TrainingPanel3(bool keyNames, bool touch) {
  auto pic = TrainingCanvas(256, 512, 250, 400);
  cairo_t* cr = pic->cr();
  Source(cr, White);
  Text(cr, Tr("Holy water"), 125, 40, 22, Align::Centre, true, true);
  Key(cr, 55, 54, 140, keyNames ? Tr("Space") : "");
  Source(cr, White);
  double y = 0;
  if (touch) {
    y = Paragraph(cr, Tr("splashes the spirit you tapped, when it is near enough to her."), 125, 96, 220, 14);
  } else {
    y = Paragraph(cr, Tr("splashes whoever is in front of her."), 125, 96, 220, 14);
    y = Paragraph(cr, Tr("The right mouse button: whoever you point at."), 125, y + 4, 220, 14);
  }
  Source(cr, Dim);
  y = Paragraph(cr, Tr("Every throw spends a charge, and charges are few: aim well."), 125, y + 6, 220, 13);
  y = Paragraph(cr, Tr("A spirit touched by the water vanishes; a dog runs away."), 125, y + 6, 220, 13);
  Source(cr, White);
  Paragraph(cr,
            Tr("But the spirit's gravestone stays. A level is won when every spirit is gone and she has "
               "visited every gravestone. Dogs do not count."),
            125, y + 8, 220, 14);
  return pic;
}

// The training's lessons. Every panel says only what holds in the training:
// a spirit is at rest when water touches it or its gravestone is touched; the
// training, like any level, is over when every spirit is gone and every
// gravestone visited; courage lost to a catch is explained on the first
// panels, before any spirit can reach her.
Picture TrainingPicture(int n, bool keyNames) {
  switch (n) {
    case 1: {
      // Shown at (50, -50, 250, 300): its top 50 lie above the screen.
      constexpr double Visible = 50;
      auto pic = TrainingCanvas(256, 256, 250, 300, Visible);
      cairo_t* cr = pic->cr();
      Source(cr, White);
      Text(cr, Tr("Training"), 125, 90, 24, Align::Centre, true, true);
      // Without key names the game writes the keys in use over the band.
      if (keyNames) {
        Key(cr, 103, 104, 44, "↑");
        Key(cr, 55, 130, 44, "←");
        Key(cr, 103, 130, 44, "↓");
        Key(cr, 151, 130, 44, "→");
      }
      Source(cr, White);
      double y = Paragraph(cr,
                           keyNames ? Tr("The arrow keys lead the sister through the graveyard.")
                                    : Tr("These lead the sister through the graveyard."),
                           125, 180, 220, 15);
      Source(cr, Dim);
      Paragraph(cr, Tr("Fences, gravestones and trees will not let her through."), 125, y + 8, 220, 13);
      return pic;
    }
    case 2: return TrainingPanel2(false);
    case 3: return TrainingPanel3(keyNames, false);
    case 4: {
      auto pic = TrainingCanvas(256, 256, 250, 300);
      cairo_t* cr = pic->cr();
      // A small tomb with a wisp.
      cairo_move_to(cr, 110, 76);
      cairo_line_to(cr, 110, 46);
      cairo_arc(cr, 125, 46, 15, M_PI, 2 * M_PI);
      cairo_line_to(cr, 140, 76);
      cairo_close_path(cr);
      Source(cr, White);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_move_to(cr, 125, 40);
      cairo_line_to(cr, 125, 64);
      cairo_move_to(cr, 118, 48);
      cairo_line_to(cr, 132, 48);
      cairo_stroke(cr);
      double y = Paragraph(cr,
                           Tr("Walk up to a gravestone: its spirit is laid to rest without water, and the sister "
                              "crosses herself."),
                           125, 104, 220, 15);
      Source(cr, Dim);
      Paragraph(cr, Tr("The gravestone of a spirit sent off by water must be visited too."), 125, y + 10, 220, 14);
      return pic;
    }
    default: {
      // Shown at (20, 50, 300, 350) below the left heads-up panel, which the
      // screen draws at (100, 0, 100, 50) with her courage and water.
      auto pic = TrainingCanvas(512, 512, 300, 350);
      cairo_t* cr = pic->cr();
      // Arrows up to the two digits of the panel, at x 137.5 and 172.5 on
      // the screen.
      Source(cr, White);
      cairo_set_line_width(cr, 2);
      for (double x : {117.5, 152.5}) {
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x, 14);
        cairo_move_to(cr, x - 6, 22);
        cairo_line_to(cr, x, 12);
        cairo_line_to(cr, x + 6, 22);
      }
      cairo_stroke(cr);
      Text(cr, Tr("courage"), 111, 68, 13, Align::Right, true, false);
      Text(cr, Tr("water"), 159, 68, 13, Align::Left, true, false);
      double y = Paragraph(cr, Tr("At the top: the sister's courage and her holy water."), 150, 104, 260, 15);
      Source(cr, Dim);
      y = Paragraph(cr, Tr("A fright takes courage; when it runs out, the level starts over."), 150, y + 8, 260, 14);
      y = Paragraph(cr, Tr("Click the panel to pause."), 150, y + 8, 260, 14);
      Source(cr, White);
      Paragraph(cr, Tr("Every spirit is at rest! Click or press a key to finish the training."), 150, y + 20, 260, 16,
                Align::Centre, true);
      return pic;
    }
  }
}

// ---------------------------------------------------------------- the rest

Picture GhostTitle() {
  // The large ghost that drifts over the menus, flying to the left.
  auto pic = std::make_unique<Canvas>(512, 512, 100, 100);
  cairo_t* cr = pic->cr();
  cairo_translate(cr, 0, 8);
  DrawGhost(cr, 0, 5);
  return pic;
}

Picture FearScreen() {
  auto pic = std::make_unique<Canvas>(256, 256, 100, 100);
  cairo_t* cr = pic->cr();
  pic->fill(0, 0, 0);
  cairo_rectangle(cr, 0, 0, 100, 100);
  cairo_pattern_t* p = cairo_pattern_create_radial(50, 50, 10, 50, 50, 72);
  cairo_pattern_add_color_stop_rgb(p, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.02, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  return pic;
}

Picture Label(const char* text) {
  auto pic = std::make_unique<Canvas>(256, 64, 200, 50);
  cairo_t* cr = pic->cr();
  Source(cr, White);
  Text(cr, text, 100, 34, 24, Align::Centre, true, true);
  return pic;
}

}  // namespace

Picture TrainingPanelWithoutKeys(int n) { return TrainingPicture(n, false); }

Picture TrainingTouchPanel(int n) { return n == 2 ? TrainingPanel2(true) : TrainingPanel3(false, true); }

Picture MenuPicture(int index) {
  switch (index) {
    case 0:
    case 1:
    case 2:
    case 3: return MenuQuarter(index);
    case 4: return GhostTitle();
    case 5: return LoadingPicture();
    case 6: return FearScreen();
    case 7: return HudPanel(0);
    case 8: return HudPanel(1);
    case 9:
    case 10:
    case 11:
    case 12: return TrainingPicture(index - 8, true);
    case 13: return MenuForegroundPicture();
    case 14: return MenuPanel();
    case 15: return ContinueOverlay();
    case 16: return ExitOverlay();
    case 17: return GameOverlay();
    case 18: return OptionsOverlay();
    case 19: return PauseOverlay();
    case 20: return Label(Tr("Record"));
    case 21: return Label(Tr("Courage"));
    case 22: return Label(Tr("Holy water"));
    case 23: return HudPanel(2);
    case 24:
    case 25:
    case 26: return PassPicture(index - 24);
    case 27:
    case 28:
    case 29: return MedalPicture(index - 27);
    case 30: return TrainingPicture(5, true);
    default: return nullptr;
  }
}
