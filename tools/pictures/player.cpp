// The character: a woman in a dark habit and a white wimple with a flask of
// holy water. Four facings, 41 poses each: raise 0-3, hold 4, throw 4-15 with
// the water leaving at 9, the lowered pose 18-19 on the way to standing at 20,
// the sign of the cross 21-38; the spare frames repeat hold or standing.
#include <cmath>
#include <vector>

#include "tools/pictures/figure.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

// Left and right share Side; DrawPlayer mirrors it for left.
enum class View { Side, Front, Back };

// One moment of a timeline, in sprite units and radians. A tilt of 0 hangs the flask straight
// below the hand, and spray runs from 0 for no water to 1 for the full splash.
struct Key {
  double frame;
  Pt act;       // the hand that throws and crosses
  Pt other;     // the other hand
  double tilt;  // flask tilt
  double spray;
};

// What the drawing functions need for one frame. Interpolate fills in the hands, tilt and spray
// from the timeline, and PoseAt sets the rest from the frame number.
struct Pose {
  Pt act, other;
  double tilt = 0, spray = 0, bow = 0;
  bool flaskInOther = false;  // during the cross the other hand keeps the flask
  bool handsHidden = false;   // hands in front of the body, seen from behind
};

// Eases in and out, with no speed at either end: a quarter of the way in time gives 0.156 of the
// way in distance, and half gives exactly half.
double Ease(double t) { return t * t * (3 - 2 * t); }

// Finds the two neighbouring keys around f and blends them with one eased fraction. Side frame 21
// lies midway between keys 20 and 22, so the acting hand lands at (58.5, 41.5). The list must not
// be empty and must be sorted by frame, and f must lie within it; otherwise the first and last
// keys are used as the pair.
Pose Interpolate(const std::vector<Key>& keys, double f) {
  const Key* a = &keys.front();
  const Key* b = &keys.back();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    if (keys[i].frame <= f && f <= keys[i + 1].frame) {
      a = &keys[i];
      b = &keys[i + 1];
      break;
    }
  }
  // A list with a single key, or two keys on the same frame, would divide by zero here; the
  // fraction 0 then takes the first key's values.
  double t = b->frame > a->frame ? Ease((f - a->frame) / (b->frame - a->frame)) : 0;
  Pose p;
  p.act = Lerp(a->act, b->act, t);
  p.other = Lerp(a->other, b->other, t);
  p.tilt = a->tilt + (b->tilt - a->tilt) * t;
  p.spray = a->spray + (b->spray - a->spray) * t;
  return p;
}

// Timelines of the acting hand for each view.
const std::vector<Key>& Keys(View v) {
  // The tables are built on the first call and returned by reference. Frames 4 and 15 hold the
  // same pose, so the throw ends where it began. The tilt swings from -1.3 at frame 6 to 1.6 at
  // frame 9, and the water shows at frames 9 and 10 alone, because the keys on either side have a
  // spray of 0. Frames missing from a table, such as 16, are blended from their neighbours.
  static const std::vector<Key> side = {
      {0, {59, 52}, {49, 53}, 0, 0},     {1, {61, 46}, {49, 53}, 0, 0},       {2, {59, 37}, {49, 53}, -0.2, 0},
      {3, {54, 28}, {49, 53}, -0.5, 0},  {4, {48, 24}, {49, 53}, -0.9, 0},    {5, {45, 26}, {49, 53}, -1.1, 0},
      {6, {42, 24}, {48, 52}, -1.3, 0},  {7, {47, 18}, {49, 52}, -0.6, 0},    {8, {57, 21}, {50, 52}, 0.3, 0},
      {9, {67, 31}, {50, 52}, 1.6, 1},   {10, {68, 38}, {50, 52}, 1.9, 0.45}, {11, {65, 44}, {49, 53}, 1.2, 0},
      {12, {60, 42}, {49, 53}, 0.5, 0},  {13, {54, 34}, {49, 53}, -0.2, 0},   {14, {50, 28}, {49, 53}, -0.6, 0},
      {15, {48, 24}, {49, 53}, -0.9, 0}, {17, {48, 24}, {49, 53}, -0.9, 0},   {18, {58, 50}, {53, 50}, 0, 0},
      {19, {58, 47}, {56, 48}, 0, 0},    {20, {58, 45}, {57, 46}, 0, 0},      {22, {59, 38}, {58, 47}, 0, 0},
      {23, {58, 29}, {58, 47}, 0, 0},    {24, {57, 22}, {58, 47}, 0, 0},      {26, {57, 22}, {58, 47}, 0, 0},
      {27, {57.5, 31}, {58, 47}, 0, 0},  {28, {57.5, 37}, {58, 47}, 0, 0},    {30, {57.5, 37}, {58, 47}, 0, 0},
      {31, {55, 35}, {58, 47}, 0, 0},    {32, {51, 34}, {58, 47}, 0, 0},      {33, {51, 34}, {58, 47}, 0, 0},
      {34, {55, 34}, {58, 47}, 0, 0},    {35, {57, 34}, {58, 47}, 0, 0},      {36, {57, 35}, {58, 47}, 0, 0},
      {37, {58, 41}, {58, 46}, 0, 0},    {38, {58, 45}, {57, 46}, 0, 0},      {40, {58, 45}, {57, 46}, 0, 0},
  };
  // Seen from the front, the throw comes down towards the viewer, from y = 16 at frame 6 to y = 50
  // at frame 10. The cross touches the brow at frame 24, the chest at 28, one shoulder at 32 and
  // the other at 35; repeated keys, such as 24 and 26, make the hand pause there.
  static const std::vector<Key> front = {
      {0, {61, 53}, {39, 53}, 0, 0},     {1, {63, 46}, {39, 53}, 0, 0},       {2, {64, 37}, {39, 53}, -0.1, 0},
      {3, {62, 28}, {39, 53}, -0.3, 0},  {4, {61, 22}, {39, 53}, -0.5, 0},    {5, {63, 19}, {39, 53}, -0.7, 0},
      {6, {62, 16}, {40, 52}, -0.9, 0},  {7, {58, 17}, {40, 52}, -0.3, 0},    {8, {55, 27}, {40, 52}, 0.6, 0},
      {9, {53, 44}, {40, 52}, 2.6, 1},   {10, {55, 50}, {40, 52}, 2.9, 0.45}, {11, {58, 50}, {39, 53}, 2.0, 0},
      {12, {61, 44}, {39, 53}, 1.0, 0},  {13, {62, 35}, {39, 53}, 0.2, 0},    {14, {62, 27}, {39, 53}, -0.3, 0},
      {15, {61, 22}, {39, 53}, -0.5, 0}, {17, {61, 22}, {39, 53}, -0.5, 0},   {18, {57, 50}, {43, 50}, 0, 0},
      {19, {54, 47}, {46, 47}, 0, 0},    {20, {52.5, 45}, {47.5, 45}, 0, 0},  {22, {54, 38}, {44, 47}, 0, 0},
      {23, {52, 28}, {44, 47}, 0, 0},    {24, {50, 21}, {44, 47}, 0, 0},      {26, {50, 21}, {44, 47}, 0, 0},
      {27, {50, 30}, {44, 47}, 0, 0},    {28, {50, 37}, {44, 47}, 0, 0},      {30, {50, 37}, {44, 47}, 0, 0},
      {31, {53, 35}, {44, 47}, 0, 0},    {32, {56.5, 33}, {44, 47}, 0, 0},    {33, {56.5, 33}, {44, 47}, 0, 0},
      {34, {50, 33}, {44, 47}, 0, 0},    {35, {44.5, 33}, {44, 47}, 0, 0},    {36, {45, 34}, {44, 47}, 0, 0},
      {37, {49, 40}, {46, 46}, 0, 0},    {38, {52.5, 45}, {47.5, 45}, 0, 0},  {40, {52.5, 45}, {47.5, 45}, 0, 0},
  };
  // The acting hand changes sides compared with the front view: it starts at x = 39 instead of 61,
  // and its tilts have the opposite sign. The throw goes up and away, reaching y = 8. After frame
  // 20 the keys are sparser, since PoseAt hides the hands from frame 18 and the arms merely steer
  // the short sleeve stubs.
  static const std::vector<Key> back = {
      {0, {39, 53}, {61, 53}, 0, 0},      {1, {37, 46}, {61, 53}, 0, 0},       {2, {36, 37}, {61, 53}, 0.1, 0},
      {3, {38, 28}, {61, 53}, 0.3, 0},    {4, {39, 22}, {61, 53}, 0.5, 0},     {5, {38, 26}, {61, 53}, 0.7, 0},
      {6, {38, 30}, {60, 52}, 0.9, 0},    {7, {40, 23}, {60, 52}, 0.4, 0},     {8, {44, 15}, {60, 52}, -0.6, 0},
      {9, {47, 9}, {60, 52}, -2.6, 1},    {10, {47, 8}, {60, 52}, -2.8, 0.45}, {11, {44, 12}, {61, 53}, -1.8, 0},
      {12, {41, 17}, {61, 53}, -1.0, 0},  {13, {39, 21}, {61, 53}, 0.0, 0},    {14, {39, 22}, {61, 53}, 0.4, 0},
      {15, {39, 22}, {61, 53}, 0.5, 0},   {17, {39, 22}, {61, 53}, 0.5, 0},    {18, {43, 50}, {57, 50}, 0, 0},
      {19, {46, 47}, {54, 47}, 0, 0},     {20, {47.5, 45}, {52.5, 45}, 0, 0},  {24, {49, 38}, {56, 47}, 0, 0},
      {28, {48, 42}, {56, 47}, 0, 0},     {32, {46, 41}, {56, 47}, 0, 0},      {35, {52, 41}, {56, 47}, 0, 0},
      {38, {47.5, 45}, {52.5, 45}, 0, 0}, {40, {47.5, 45}, {52.5, 45}, 0, 0},
  };
  return v == View::Side ? side : v == View::Front ? front : back;
}

Pose PoseAt(View v, int frame) {
  Pose p = Interpolate(Keys(v), frame);
  // The flask changes hands while the two hands are close together, which makes the switch hard to
  // notice. In the side view they are about 1.4 units apart at frames 20 and 38, the frames just
  // outside this range.
  p.flaskInOther = frame >= 21 && frame <= 37;
  // The half bow at frames 22 and 36 softens the step between upright and fully bowed. The back
  // view ignores the bow.
  p.bow = frame >= 23 && frame <= 35 ? 1.0 : (frame == 22 || frame == 36) ? 0.5 : 0;
  p.handsHidden = v == View::Back && frame >= 18;
  return p;
}

constexpr Rgb HabitTop = Hex(0x2b3254);
constexpr Rgb HabitLow = Hex(0x141828);
constexpr Rgb Veil = Hex(0x0e111f);
constexpr Rgb VeilRim = Hex(0x4a5a8c);
constexpr Rgb WimpleShade = Hex(0xa9b9cc);

void FillHabit(cairo_t* cr) {
  // Filling uses up the path, so a copy is kept to stroke the same outline on top. The copy
  // belongs to this function and must be destroyed here.
  cairo_path_t* path = cairo_copy_path(cr);
  FillVertical(cr, 32, HabitTop, 70, HabitLow);
  cairo_append_path(cr, path);
  Source(cr, pal::HabitLit, 0.85);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void Fold(cairo_t* cr, double x0, double y0, double x1, double y1, double bend) {
  Source(cr, Hex(0x0a0c16), 0.7);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, x0, y0);
  // The control points sit a third and two thirds of the way down, both pushed sideways by bend. A
  // fold from y = 50 to 69 has them at about 56.3 and 62.7; a bend of 0 with equal x values gives
  // a straight line.
  cairo_curve_to(cr, x0 + bend, (y0 * 2 + y1) / 3, x1 + bend, (y0 + y1 * 2) / 3, x1, y1);
  cairo_stroke(cr);
}

// The centre stays 4.3 units from the hand at any tilt. At 0 it is straight below; a quarter turn
// of positive tilt puts it to the left, so that the line from the centre through the hand points
// right.
Pt FlaskCentre(Pt hand, double tilt) { return {hand.x - std::sin(tilt) * 4.3, hand.y + std::cos(tilt) * 4.3}; }

void Spray(cairo_t* cr, Pt hand, double tilt, double amount) {
  if (amount <= 0) return;
  Pt c = FlaskCentre(hand, tilt);
  // The unit vector from the flask's centre through the hand. Drops fly along it, and (-dy, dx)
  // spreads them sideways.
  double dx = std::sin(tilt), dy = -std::cos(tilt);
  // The fixed seed and a constant number of draws per drop keep the drops matched between frames:
  // at amount 0.45 the same nine are closer, narrower and fainter than at 1. Adding or reordering
  // a draw changes the whole splash.
  Random rnd(7);
  for (int i = 0; i < 9; ++i) {
    // 5.5 from the centre is 1.2 past the hand, so no drop starts inside the fist. At full spray
    // the drops reach at most 14.5, and at 0.45 about 9.6.
    double d = 5.5 + rnd.uniform(0, 9) * amount;
    double side = rnd.uniform(-2.2, 2.2) * amount;
    double x = c.x + dx * d - dy * side, y = c.y + dy * d + dx * side;
    Glow(cr, x, y, 2.4, pal::Water, 0.5 * amount);
    Source(cr, Hex(0xdff6ff), 0.95 * amount);
    cairo_arc(cr, x, y, rnd.uniform(0.5, 1.0), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void HandWithFlask(cairo_t* cr, Pt hand, double tilt, double spray) {
  Pt c = FlaskCentre(hand, tilt);
  // The flask comes first so that the hand covers the part it grips, and the water last so that it
  // falls over both.
  Flask(cr, c.x, c.y, tilt);
  Source(cr, pal::Skin);
  cairo_arc(cr, hand.x, hand.y, 1.9, 0, 2 * M_PI);
  cairo_fill(cr);
  Spray(cr, hand, tilt, spray);
}

// ---- side view, facing right ----

void SideBody(cairo_t* cr) {
  // The outline runs from the throat down the front, along the hem and up the back. The hem's ends
  // are at y = 69 and its middle sags to about 70.7, which rounds the skirt around the foot point
  // at (50, 70).
  cairo_move_to(cr, 51, 31);
  cairo_curve_to(cr, 55, 32, 56.5, 35, 56.8, 38);
  cairo_curve_to(cr, 57.3, 42, 57.8, 46, 58.5, 50);
  cairo_curve_to(cr, 60, 58, 62.5, 64, 63.5, 69);
  cairo_curve_to(cr, 57, 71.2, 44, 71.2, 37, 69);
  cairo_curve_to(cr, 39, 60, 42, 52, 43, 46);
  cairo_curve_to(cr, 43.5, 40, 44, 36, 46, 33);
  cairo_close_path(cr);
  FillHabit(cr);
  // Folds and cord must follow FillHabit, whose opaque fill would cover them.
  Fold(cr, 52, 50, 54, 69, 1);
  Fold(cr, 46, 52, 44, 69, -1);
  Fold(cr, 57, 56, 59, 68, 0.5);
  // Cord at the waist.
  Source(cr, Hex(0x51453a));
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, 43.3, 46.5);
  cairo_curve_to(cr, 48, 47.5, 54, 47.5, 58, 46.5);
  cairo_stroke(cr);
}

void SideHead(cairo_t* cr, double bow) {
  cairo_save(cr);
  // Shifts the whole head forward and down together, by at most 0.9 units. The body stays put, so
  // the veil and the wimple's bib have to overlap it. In the mirrored left view the shift turns
  // round too and is still forward.
  cairo_translate(cr, bow * 0.9, bow * 0.9);
  // Veil falling down the back.
  cairo_move_to(cr, 55.5, 19.5);
  cairo_curve_to(cr, 54, 16, 47, 15.5, 45, 19.5);
  cairo_curve_to(cr, 43, 24, 42, 32, 40.5, 40);
  cairo_curve_to(cr, 40, 44, 40.2, 47, 41, 48.5);
  cairo_curve_to(cr, 43, 46, 45.5, 40, 48, 33);
  cairo_line_to(cr, 51, 22);
  cairo_close_path(cr);
  Source(cr, Veil);
  // Keeps the outline after filling, so the rim can be stroked without building the path again.
  cairo_fill_preserve(cr);
  Source(cr, VeilRim, 0.9);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Wimple around the face and over the chest.
  cairo_move_to(cr, 51.5, 20.5);
  cairo_curve_to(cr, 54, 19.5, 57, 20, 57.8, 22.5);
  cairo_curve_to(cr, 58.5, 27, 58.5, 31, 57.2, 33.5);
  cairo_curve_to(cr, 57.8, 35.5, 57.5, 38, 56, 39.5);
  cairo_curve_to(cr, 53, 40, 50, 39, 48.5, 36.5);
  cairo_curve_to(cr, 48, 32, 49, 25, 51.5, 20.5);
  cairo_close_path(cr);
  FillVertical(cr, 20, pal::Wimple, 40, WimpleShade);
  // Face.
  Ellipse(cr, 56, 26.3, 2.6, 3.9);
  Source(cr, pal::Skin);
  cairo_fill(cr);
  Source(cr, Hex(0x8a6a5a));
  // The nose starts at the front edge of the face ellipse, 56 + 2.6 = 58.6; moving or resizing the
  // face means moving this triangle and the eye as well.
  cairo_move_to(cr, 58.6, 25.7);
  cairo_line_to(cr, 59.3, 27.3);
  cairo_line_to(cr, 58.4, 27.6);
  cairo_close_path(cr);
  cairo_fill(cr);
  Source(cr, Hex(0x1a1420));
  cairo_arc(cr, 57.3, 25.4, 0.55, 0, 2 * M_PI);
  cairo_fill(cr);
  // The black band of the veil across the brow.
  cairo_move_to(cr, 50.5, 21.8);
  cairo_curve_to(cr, 53, 19.2, 56.5, 19.4, 58.1, 21.7);
  cairo_curve_to(cr, 56, 20.8, 53, 21.2, 51.5, 23);
  cairo_close_path(cr);
  Source(cr, Veil);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSide(cairo_t* cr, const Pose& p) {
  // The parts are painted from far to near: far arm, body, head, then near arm. The near shoulder
  // lies 3 units further forward, so some of both sleeves can show.
  const Pt nearShoulder{51.5, 34.5}, farShoulder{48.5, 34};
  // Far arm behind the body.
  Pt fe = ElbowAway(farShoulder, p.other, 9, 9.5, {58, 24});
  Sleeve(cr, farShoulder, fe, p.other, HabitLow, pal::HabitLit, pal::Skin, 4.2);
  SideBody(cr);
  SideHead(cr, p.bow);
  // A flask held forward by the far hand shows in front of the habit.
  if (p.flaskInOther) HandWithFlask(cr, p.other, 0, 0);
  Pt ne = ElbowAway(nearShoulder, p.act, 9, 9.5, {60, 22});
  Sleeve(cr, nearShoulder, ne, p.act, HabitTop, pal::HabitLit, pal::Skin, 4.6);
  // During the cross the other hand has already drawn the flask, so the acting hand is a bare disc
  // of the same size as the one in HandWithFlask. This keeps exactly one flask in the picture.
  if (p.flaskInOther) {
    Source(cr, pal::Skin);
    cairo_arc(cr, p.act.x, p.act.y, 1.9, 0, 2 * M_PI);
    cairo_fill(cr);
  } else {
    HandWithFlask(cr, p.act, p.tilt, p.spray);
  }
}

// ---- front and back views ----

void FrontBody(cairo_t* cr) {
  // Also used for the back view, since the silhouette is the same from behind. The shape is nearly
  // symmetrical about x = 50, with the hem running from 35.5 to 64.5.
  cairo_move_to(cr, 43, 32);
  cairo_curve_to(cr, 40, 33, 39.5, 36, 39.5, 40);
  cairo_curve_to(cr, 39, 48, 37, 60, 35.5, 69);
  cairo_curve_to(cr, 45, 71.5, 55, 71.5, 64.5, 69);
  cairo_curve_to(cr, 63, 60, 61, 48, 60.5, 40);
  cairo_curve_to(cr, 60.5, 36, 60, 33, 57, 32);
  cairo_close_path(cr);
  FillHabit(cr);
  Fold(cr, 47, 50, 45, 70, -1);
  Fold(cr, 53, 50, 55, 70, 1);
  Fold(cr, 50, 52, 50, 70, 0);
}

void VeilSides(cairo_t* cr, double bow, double bottom) {
  // The two falls of the veil mirror each other about x = 50 and are filled as one path. Just
  // their upper ends follow the bow; the lower ends stay at bottom, so the cloth stretches instead
  // of sliding over the shoulders.
  cairo_move_to(cr, 42, 24 + bow);
  cairo_curve_to(cr, 40, 32, 38.5, 38, 38, bottom);
  cairo_curve_to(cr, 40, bottom + 1, 42, bottom, 43.5, bottom - 2);
  cairo_curve_to(cr, 44, 38, 45, 31, 46, 27 + bow);
  cairo_close_path(cr);
  cairo_move_to(cr, 58, 24 + bow);
  cairo_curve_to(cr, 60, 32, 61.5, 38, 62, bottom);
  cairo_curve_to(cr, 60, bottom + 1, 58, bottom, 56.5, bottom - 2);
  cairo_curve_to(cr, 56, 38, 55, 31, 54, 27 + bow);
  cairo_close_path(cr);
  Source(cr, Veil);
  cairo_fill_preserve(cr);
  Source(cr, VeilRim, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void FrontHead(cairo_t* cr, double bow) {
  // Bib of the wimple over the chest.
  cairo_move_to(cr, 43, 31.5);
  // The bib and the cross ignore the bow because they rest on the chest. They are drawn before the
  // head, whose lowered parts may then overlap them.
  cairo_curve_to(cr, 43, 37, 46, 41.5, 50, 41.8);
  cairo_curve_to(cr, 54, 41.5, 57, 37, 57, 31.5);
  cairo_close_path(cr);
  FillVertical(cr, 31, pal::Wimple, 42, WimpleShade);
  // Wooden cross on a cord.
  Source(cr, Hex(0x3a2c22));
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 47.5, 32);
  cairo_line_to(cr, 50, 36);
  cairo_line_to(cr, 52.5, 32);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, 50, 35.5);
  cairo_line_to(cr, 50, 40);
  cairo_move_to(cr, 48.6, 37);
  cairo_line_to(cr, 51.4, 37);
  cairo_stroke(cr);
  // Drawn before the hood so that the hood's ellipse hides where the two falls begin.
  VeilSides(cr, bow, 45);
  // Hood of the veil.
  Ellipse(cr, 50, 24.2 + bow, 8.4, 8.8);
  Source(cr, Veil);
  cairo_fill_preserve(cr);
  Source(cr, VeilRim, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Wimple framing the face.
  Ellipse(cr, 50, 27 + bow, 6.2, 6.8);
  FillVertical(cr, 20 + bow, pal::Wimple, 34 + bow, WimpleShade);
  Ellipse(cr, 50, 26.4 + bow, 4.2, 4.9);
  Source(cr, pal::Skin);
  cairo_fill(cr);
  // Eyes closed in prayer when bowed.
  Source(cr, Hex(0x1a1420));
  // PoseAt gives a bow of 0, 0.5 or 1, so the eyes are closed at frames 23 to 35 and still open at
  // the half bow of 22 and 36.
  if (bow > 0.5) {
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, 47.4, 26.5 + bow);
    cairo_line_to(cr, 49, 26.5 + bow);
    cairo_move_to(cr, 51, 26.5 + bow);
    cairo_line_to(cr, 52.6, 26.5 + bow);
    cairo_stroke(cr);
  } else {
    cairo_arc(cr, 48.3, 25.9 + bow, 0.62, 0, 2 * M_PI);
    // Cairo joins the second circle to the first with a line. Both ends are at the same height, so
    // it encloses no area and the fill shows two separate dots; a stroke would reveal the line.
    cairo_arc(cr, 51.7, 25.9 + bow, 0.62, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  Source(cr, Hex(0xb07a70));
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 49.2, 29.1 + bow);
  cairo_line_to(cr, 50.8, 29.1 + bow);
  cairo_stroke(cr);
  // Band of the veil over the brow.
  cairo_move_to(cr, 43.8, 24 + bow);
  cairo_curve_to(cr, 45, 19 + bow, 55, 19 + bow, 56.2, 24 + bow);
  cairo_curve_to(cr, 54, 21.6 + bow, 46, 21.6 + bow, 43.8, 24 + bow);
  cairo_close_path(cr);
  Source(cr, Veil);
  cairo_fill(cr);
}

void BackHead(cairo_t* cr) {
  // One shape covers the crown, neck and upper back, down to about y = 48, and so hides the top of
  // the habit beneath it. No face and no bow are needed from behind.
  cairo_move_to(cr, 41.6, 24);
  cairo_curve_to(cr, 41.6, 13, 58.4, 13, 58.4, 24);
  cairo_curve_to(cr, 60, 32, 62, 40, 62.5, 46);
  cairo_curve_to(cr, 55, 48.5, 45, 48.5, 37.5, 46);
  cairo_curve_to(cr, 38, 40, 40, 32, 41.6, 24);
  cairo_close_path(cr);
  cairo_path_t* veil = cairo_copy_path(cr);
  FillVertical(cr, 15, Hex(0x1c2238), 48, Veil);
  // Moonlight on the left of the veil.
  cairo_append_path(cr, veil);
  Source(cr, VeilRim, 0.9);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_path_destroy(veil);
  Source(cr, pal::HabitLit, 0.45);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 42.6, 22);
  cairo_curve_to(cr, 42, 30, 40.5, 38, 39.5, 44);
  cairo_stroke(cr);
  // White of the wimple at the nape.
  Source(cr, pal::Wimple, 0.9);
  // Ellipse begins a new subpath each time, so both patches can share one fill with no line
  // between them.
  Ellipse(cr, 42.4, 29, 0.9, 2.2);
  Ellipse(cr, 57.6, 29, 0.9, 2.2);
  cairo_fill(cr);
  Fold(cr, 50, 28, 50, 47, 0);
  Fold(cr, 45, 32, 42, 46, -1);
  Fold(cr, 55, 32, 58, 46, 1);
  Source(cr, VeilRim, 0.5);
  cairo_set_line_width(cr, 0.6);
  // Angles grow clockwise on screen, with pi at the left and 1.5 pi at the top, so this highlight
  // runs over the upper left of the head, on the same side as the moonlit edge.
  cairo_arc(cr, 50, 23, 6.5, M_PI * 1.15, M_PI * 1.65);
  cairo_stroke(cr);
}

void DrawFront(cairo_t* cr, const Pose& p) {
  const Pt actShoulder{58.5, 34.5}, otherShoulder{41.5, 34.5};
  // Both arms come after the body and head, because the hands move in front of the chest and face.
  // The acting arm is last, so it passes over the other hand and its flask during the cross.
  FrontBody(cr);
  FrontHead(cr, p.bow);
  Pt oe = ElbowAway(otherShoulder, p.other, 9, 9.5, {50, 30});
  Sleeve(cr, otherShoulder, oe, p.other, HabitTop, pal::HabitLit, pal::Skin, 4.4);
  if (p.flaskInOther) HandWithFlask(cr, p.other, 0, 0);
  Pt ae = ElbowAway(actShoulder, p.act, 9, 9.5, {50, 30});
  Sleeve(cr, actShoulder, ae, p.act, HabitTop, pal::HabitLit, pal::Skin, 4.4);
  if (p.flaskInOther) {
    Source(cr, pal::Skin);
    cairo_arc(cr, p.act.x, p.act.y, 1.9, 0, 2 * M_PI);
    cairo_fill(cr);
  } else {
    HandWithFlask(cr, p.act, p.tilt, p.spray);
  }
}

void DrawBack(cairo_t* cr, const Pose& p) {
  // The shoulders swap sides compared with DrawFront, in step with the swapped hand positions of
  // the back timeline.
  const Pt actShoulder{41.5, 34.5}, otherShoulder{58.5, 34.5};
  Pt ae = ElbowAway(actShoulder, p.act, 9, 9.5, {50, 30});
  Pt oe = ElbowAway(otherShoulder, p.other, 9, 9.5, {50, 30});
  if (p.handsHidden) {
    // Hands in front of her: only the shoulders of the sleeves show.
    FrontBody(cr);
    // Giving the same point, 60% of the way to the elbow, as both elbow and hand ends the sleeve
    // early, and the cloth colour in place of skin leaves no hand visible. The flask is left out
    // too, as her body hides it.
    Sleeve(cr, otherShoulder, Lerp(otherShoulder, oe, 0.6), Lerp(otherShoulder, oe, 0.6), HabitTop, pal::HabitLit,
           HabitTop, 4.4);
    Sleeve(cr, actShoulder, Lerp(actShoulder, ae, 0.6), Lerp(actShoulder, ae, 0.6), HabitTop, pal::HabitLit, HabitTop,
           4.4);
    BackHead(cr);
    return;
  }
  FrontBody(cr);
  Sleeve(cr, otherShoulder, oe, p.other, HabitTop, pal::HabitLit, pal::Skin, 4.4);
  // The veil goes between the arms: it covers the other sleeve's shoulder, while the acting arm
  // stays on top because the throw lifts its hand to y = 8, over the head.
  BackHead(cr);
  Sleeve(cr, actShoulder, ae, p.act, HabitTop, pal::HabitLit, pal::Skin, 4.4);
  // The flask is always in the acting hand here: it changes hands from frame 21, and from frame 18
  // the branch above has already returned.
  HandWithFlask(cr, p.act, p.tilt, p.spray);
}

}  // namespace

void DrawPlayer(cairo_t* cr, int direction, int frame) {
  cairo_save(cr);
  switch (direction) {
    case 0:  // Left: the side view mirrored about the foot point.
      // Together these map x to 100 - x, which leaves the foot point at 50 and moves a hand at 58
      // to 42. Scaling before translating would send the figure off the left of the picture.
      cairo_translate(cr, 100, 0);
      cairo_scale(cr, -1, 1);
      DrawSide(cr, PoseAt(View::Side, frame));
      break;
    case 1: DrawSide(cr, PoseAt(View::Side, frame)); break;
    case 2: DrawFront(cr, PoseAt(View::Front, frame)); break;
    // Up is direction 3; any other number outside 0 to 2 also gives the back view.
    default: DrawBack(cr, PoseAt(View::Back, frame)); break;
  }
  cairo_restore(cr);
}

Picture PlayerPicture(int direction, int frame) {
  // The canvas owns the context it lends to DrawPlayer, and the caller receives ownership of the
  // canvas.
  auto pic = std::make_unique<Canvas>(128, 128, 100, 100);
  DrawPlayer(pic->cr(), direction, frame);
  return pic;
}
