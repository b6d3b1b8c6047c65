// The graveyard dog: bark 0-6, run 7-20 (a gallop loop), sit down 21-29 and
// the seated pose 30, in four facings.
#include <algorithm>
#include <cmath>

#include "tools/pictures/figure.h"
#include "tools/pictures/paint.h"
#include "tools/pictures/pictures.h"

namespace {

constexpr Rgb Fur = Hex(0x4a423c);
constexpr Rgb FurDark = Hex(0x27221f);
constexpr Rgb FurLight = Hex(0x857a70);
constexpr Rgb Rim = Hex(0xa9b7cc);
constexpr Rgb Collar = Hex(0xa2302c);

// PoseOf fills the fields for one action and leaves the rest at these defaults, which together
// describe a dog standing still.
struct DogPose {
  double bark = 0;    // mouth open 0..1
  double run = -1;    // gallop phase in radians, or -1 when not running
  double sit = 0;     // 0 standing .. 1 seated
  double headUp = 0;  // head raised while barking
};

DogPose PoseOf(int frame) {
  DogPose p;
  if (frame <= 6) {
    // Half a sine wave opens and closes the mouth: 0 at frame 0, 0.5 at frame 1, 1 at frame 3 and
    // back to about 0 at frame 6.
    p.bark = std::sin(M_PI * frame / 6.0);
    p.headUp = p.bark;
  } else if (frame <= 20) {
    // Fourteen frames share one full turn. Frame 20 stops one step short of it, so going back to
    // frame 7 continues the gallop without a repeated pose.
    p.run = 2 * M_PI * (frame - 7) / 14.0;
  } else {
    // Frame 21 still stands, frame 25 is halfway at 0.5 and frame 29 is fully seated.
    p.sit = std::min(1.0, (frame - 21) / 8.0);
  }
  return p;
}

void Leg(cairo_t* cr, Pt hip, Pt knee, Pt paw, double width, Rgb colour) {
  // The rim stroke is one unit wider than the leg, so half a unit shows on each side once the leg
  // is drawn over it. Stroking consumes the path, which is why it is built twice.
  Source(cr, Rim, 0.6);
  cairo_set_line_width(cr, width + 1.0);
  cairo_move_to(cr, hip.x, hip.y);
  cairo_line_to(cr, knee.x, knee.y);
  cairo_line_to(cr, paw.x, paw.y);
  cairo_stroke(cr);
  Source(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, hip.x, hip.y);
  cairo_line_to(cr, knee.x, knee.y);
  cairo_line_to(cr, paw.x, paw.y);
  cairo_stroke(cr);
  // Uses the leg colour still set as the source. The shift to the right puts the toes forward in
  // the side view.
  Ellipse(cr, paw.x + 0.8, paw.y - 0.3, width * 0.55, width * 0.35);
  cairo_fill(cr);
}

void Outline(cairo_t* cr, Rgb fill) {
  Source(cr, fill);
  // Needs a finished path from the caller. The fill preserves it for the rim, and the stroke then
  // clears it, so the next shape starts afresh.
  cairo_fill_preserve(cr);
  Source(cr, Rim, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Side view, facing right.
void DogSide(cairo_t* cr, const DogPose& p) {
  bool running = p.run >= 0;
  // y grows downwards, so a negative bob lifts the body. The absolute value gives two rises per
  // gallop loop; the paws are placed from the ground at y = 70 and don't follow it.
  double bob = running ? -1.8 * std::fabs(std::sin(p.run)) : 0;
  // Sitting lowers the hips from 54 to 62 and raises the shoulders from 53 to 51, tilting the
  // back.
  double hipY = 54 + bob + p.sit * 8, shoulderY = 53 + bob - p.sit * 2;
  double hipX = 38 + p.sit * 3, shoulderX = 59;
  // Far legs first, darker.
  for (int side = 0; side < 2; ++side) {
    // Pass 0 draws the far pair of legs; pass 1 draws the body over them and then the near pair on
    // top.
    Rgb colour = side == 0 ? FurDark : Fur;
    // A phase lead in radians keeps the far legs from moving in step with the near ones.
    double off = side == 0 ? 0.9 : 0;
    if (side == 1) {
      // Body over the far legs.
      cairo_move_to(cr, hipX - 5, hipY - 6);
      cairo_curve_to(cr, hipX + 2, shoulderY - 10, shoulderX - 4, shoulderY - 11, shoulderX + 3, shoulderY - 7);
      cairo_curve_to(cr, shoulderX + 7, shoulderY - 2, shoulderX + 6, shoulderY + 5, shoulderX, shoulderY + 6);
      cairo_curve_to(cr, shoulderX - 8, shoulderY + 4, hipX + 6, hipY + 3, hipX - 2, hipY + 4);
      cairo_curve_to(cr, hipX - 8, hipY + 3, hipX - 8, hipY - 4, hipX - 5, hipY - 6);
      cairo_close_path(cr);
      Outline(cr, Fur);
      // Lighter belly.
      Source(cr, FurLight, 0.5);
      Ellipse(cr, (hipX + shoulderX) / 2 + 2, shoulderY + 3, 8, 1.6);
      cairo_fill(cr);
    }
    // Rear leg.
    double ra = running ? std::sin(p.run + off) * 0.7 : 0;
    Pt rHip{hipX + (side ? 0 : 2), hipY};
    Pt rPaw, rKnee;
    if (p.sit > 0) {
      // Seated, the hind paw slides forward under the body: at sit = 1 the hip is at x = 41 and
      // the near paw at 51.
      rPaw = {hipX + 4 + 6 * p.sit + (side ? 0 : 2), 70};
      rKnee = {hipX + 4 * p.sit + 2, hipY + 5 - 2 * p.sit};
    } else {
      // The cosine is positive while the sine swing carries the paw forward, so the paw lifts on
      // the forward stroke and slides back along the ground. Standing still gives no swing and no
      // lift.
      rPaw = {hipX + std::sin(ra) * 10 - 1, 70 - (running ? std::max(0.0, std::cos(p.run + off)) * 4 : 0)};
      rKnee = {hipX + std::sin(ra) * 4 - 3, hipY + 8};
    }
    Leg(cr, rHip, rKnee, rPaw, 4.4, colour);
    // Front leg.
    double fa = running ? std::sin(p.run + off + M_PI) * 0.7 : 0;
    Pt fHip{shoulderX + (side ? 0 : -2), shoulderY + 1};
    // A bark pushes the front paws up to three units forward, and the knees half as far, as if
    // bracing.
    double reach = p.bark * 3;
    Pt fPaw{shoulderX + std::sin(fa) * 11 + reach,
            70 - (running ? std::max(0.0, std::cos(p.run + off + M_PI)) * 5 : 0)};
    Pt fKnee{shoulderX + std::sin(fa) * 5 + reach * 0.5 + 1, shoulderY + 9};
    Leg(cr, fHip, fKnee, fPaw, 3.8, colour);
  }
  // Tail: up and wagging when barking, streaming when running, down when seated.
  double tailLift = running ? 4 * std::sin(p.run * 2) : p.sit > 0 ? -6 * p.sit : 6 + 2 * p.bark;
  // The tail's height was chosen with running tested first, then sitting. A negative lift lowers
  // the tip: fully seated it hangs at 62 - 3 + 6 = 65.
  Source(cr, Fur);
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, hipX - 5, hipY - 3);
  cairo_curve_to(cr, hipX - 10, hipY - 5 - tailLift * 0.5, hipX - 13, hipY - 6 - tailLift, hipX - 14,
                 hipY - 3 - tailLift);
  cairo_stroke(cr);
  // Neck and head.
  double hx = 67, hy = 43 + bob - p.headUp * 2 - p.sit * 3;
  // Neck and collar come before the skull, which covers their upper ends.
  cairo_move_to(cr, shoulderX - 3, shoulderY - 6);
  cairo_line_to(cr, hx - 3, hy - 3);
  cairo_line_to(cr, hx + 1, hy + 5);
  cairo_line_to(cr, shoulderX + 4, shoulderY + 2);
  cairo_close_path(cr);
  Outline(cr, Fur);
  Source(cr, Collar);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, hx - 6, hy - 0.5);
  cairo_line_to(cr, hx - 3, hy + 6);
  cairo_stroke(cr);
  // Skull, ear and muzzle; the jaw drops as it barks.
  Ellipse(cr, hx, hy, 5.6, 4.6);
  Outline(cr, Fur);
  cairo_move_to(cr, hx - 2.5, hy - 3);
  cairo_line_to(cr, hx - 1.5, hy - 10);
  cairo_line_to(cr, hx + 2, hy - 3.5);
  cairo_close_path(cr);
  Outline(cr, FurDark);
  // At full bark the jaw turns 0.45 radians about its hinge at the back of the muzzle; with y
  // downwards a positive angle drops the tip.
  double jaw = p.bark * 0.45;
  cairo_save(cr);
  cairo_translate(cr, hx + 3, hy + 2);
  cairo_rotate(cr, jaw);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 8, 0.5);
  cairo_line_to(cr, 7.5, 2.2);
  cairo_line_to(cr, 0, 2.5);
  cairo_close_path(cr);
  Outline(cr, FurLight);
  cairo_restore(cr);
  cairo_move_to(cr, hx + 2, hy - 2.5);
  cairo_line_to(cr, hx + 10.5, hy + 0.5);
  cairo_line_to(cr, hx + 10.5, hy + 2.5);
  cairo_line_to(cr, hx + 2, hy + 3);
  cairo_close_path(cr);
  Outline(cr, FurLight);
  // Of the bark frames, 1 to 5 pass this limit; at 0 and 6 the mouth is closed and needs no
  // inside.
  if (p.bark > 0.3) {
    Source(cr, Hex(0x6a1a22));
    cairo_move_to(cr, hx + 4, hy + 2.6);
    cairo_line_to(cr, hx + 10, hy + 2.6);
    // This corner follows the jaw's angle, so the red wedge opens with it.
    cairo_line_to(cr, hx + 4 + 6 * std::cos(jaw), hy + 2.6 + 6 * std::sin(jaw));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Source(cr, Hex(0x0a0a0c));
  cairo_arc(cr, hx + 10.4, hy + 1.2, 1.1, 0, 2 * M_PI);
  cairo_fill(cr);
  Glow(cr, hx + 2.5, hy - 1, 2.5, Hex(0xffe28a), 0.6);
  Source(cr, Hex(0xfff2b0));
  cairo_arc(cr, hx + 2.5, hy - 1, 0.8, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Facing the viewer.
void DogFront(cairo_t* cr, const DogPose& p) {
  bool running = p.run >= 0;
  double bob = running ? -1.5 * std::fabs(std::sin(p.run)) : 0;
  double cy = 54 + bob - p.sit * 2;
  // Haunches at the sides when seated, hind paws behind when standing.
  if (p.sit > 0) {
    for (int s = -1; s <= 1; s += 2) {
      // The haunches spread and swell as the dog settles, reaching 9 units either side of the
      // middle.
      Ellipse(cr, 50 + s * (6 + 3 * p.sit), 63 + 2 * p.sit, 4 + 2 * p.sit, 4 + 1 * p.sit);
      Outline(cr, FurDark);
    }
  } else {
    for (int s = -1; s <= 1; s += 2) {
      // The right hind leg shares its phase with the left front leg below, so diagonal pairs rise
      // together. Negative sine values are cut off, leaving the paw on the ground for half the
      // loop.
      double lift = running ? std::max(0.0, std::sin(p.run + (s > 0 ? 0 : M_PI))) * 3 : 0;
      // These paws rest at 67 rather than the front paws' 70, which places them farther from the
      // viewer.
      Leg(cr, {50 + s * 6.0, 58 + bob}, {50 + s * 6.5, 63}, {50 + s * 6.5, 67 - lift}, 3, FurDark);
    }
  }
  // Chest.
  Ellipse(cr, 50, cy, 8, 7.5);
  Outline(cr, Fur);
  Source(cr, FurLight, 0.6);
  Ellipse(cr, 50, cy + 1.5, 4, 5);
  cairo_fill(cr);
  // Front legs.
  for (int s = -1; s <= 1; s += 2) {
    double lift = running ? std::max(0.0, std::sin(p.run + (s > 0 ? M_PI : 0))) * 4 : 0;
    Leg(cr, {50 + s * 4.0, cy + 3}, {50 + s * 4.2, 64 - lift}, {50 + s * 4.2, 70 - lift}, 3.4, Fur);
  }
  // Head.
  double hy = 42 + bob - p.headUp * 2 - p.sit * 2;
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 50 + s * 3, hy - 4);
    cairo_line_to(cr, 50 + s * 6.5, hy - 11 + (running ? std::sin(p.run) : 0));
    cairo_line_to(cr, 50 + s * 7, hy - 2);
    cairo_close_path(cr);
    Outline(cr, FurDark);
  }
  Source(cr, Collar);
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 44, hy + 6);
  cairo_curve_to(cr, 47, hy + 8, 53, hy + 8, 56, hy + 6);
  cairo_stroke(cr);
  Ellipse(cr, 50, hy, 6.5, 6);
  Outline(cr, Fur);
  // Barking moves the muzzle down and stretches it, lengthening the face from the front.
  Ellipse(cr, 50, hy + 3.2 + p.bark, 3.4, 2.8 + p.bark);
  Outline(cr, FurLight);
  if (p.bark > 0.3) {
    Source(cr, Hex(0x6a1a22));
    Ellipse(cr, 50, hy + 5 + p.bark, 2, 1.2 * p.bark);
    cairo_fill(cr);
  }
  Source(cr, Hex(0x0a0a0c));
  Ellipse(cr, 50, hy + 1.6, 1.4, 1.0);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {
    Glow(cr, 50 + s * 2.6, hy - 1.6, 2.3, Hex(0xffe28a), 0.6);
    Source(cr, Hex(0xfff2b0));
    cairo_arc(cr, 50 + s * 2.6, hy - 1.6, 0.75, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Seen from behind.
void DogBack(cairo_t* cr, const DogPose& p) {
  bool running = p.run >= 0;
  double bob = running ? -1.5 * std::fabs(std::sin(p.run)) : 0;
  // Head beyond the back.
  double hy = 42 + bob - p.headUp * 2 - p.sit * 3;
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 50 + s * 3, hy - 3);
    cairo_line_to(cr, 50 + s * 6, hy - 10);
    cairo_line_to(cr, 50 + s * 6.5, hy - 1);
    cairo_close_path(cr);
    Outline(cr, FurDark);
  }
  Ellipse(cr, 50, hy, 6, 5.5);
  Outline(cr, Fur);
  Source(cr, Collar);
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 44.5, hy + 4);
  cairo_curve_to(cr, 47, hy + 6, 53, hy + 6, 55.5, hy + 4);
  cairo_stroke(cr);
  // Back and rump.
  double ry = 56 + bob + p.sit * 5;
  // Drawn after the head and collar, so the nearer back covers their lower parts.
  cairo_move_to(cr, 44, hy + 4);
  cairo_curve_to(cr, 41, ry - 6, 40, ry + 2, 42, ry + 6);
  cairo_curve_to(cr, 46, ry + 8, 54, ry + 8, 58, ry + 6);
  cairo_curve_to(cr, 60, ry + 2, 59, ry - 6, 56, hy + 4);
  cairo_close_path(cr);
  Outline(cr, Fur);
  // Hind legs.
  for (int s = -1; s <= 1; s += 2) {
    // Frame 25 sits at exactly 0.5 and still gets legs; from frame 26 on the folded haunches
    // replace them.
    if (p.sit > 0.5) {
      Ellipse(cr, 50 + s * 7.5, 66, 4.5, 3.5);
      Outline(cr, FurDark);
    } else {
      double lift = running ? std::max(0.0, std::sin(p.run + (s > 0 ? 0 : M_PI))) * 4 : 0;
      Leg(cr, {50 + s * 5.0, ry + 4}, {50 + s * 5.5, 65 - lift}, {50 + s * 5.5, 70 - lift}, 3.6, Fur);
    }
  }
  // Tail.
  double wag = running ? 3 * std::sin(p.run * 2) : p.bark * 4 * std::sin(p.bark * 6);
  // The tip ends at ry - lift, so a standing tail rises 8 units above the rump's centre and a
  // seated one sinks as far below it.
  double lift = p.sit > 0 ? -8 * p.sit : 8;
  Source(cr, Fur);
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, 50, ry + 3);
  cairo_curve_to(cr, 50 + wag * 0.5, ry - lift * 0.4, 50 + wag, ry - lift * 0.8, 50 + wag * 1.3, ry - lift);
  cairo_stroke(cr);
}

}  // namespace

Picture DogPicture(int direction, int frame) {
  auto pic = std::make_unique<Canvas>(128, 128, 100, 100);
  cairo_t* cr = pic->cr();
  // Frame 30, the seated pose, is drawn the same as frame 29.
  DogPose p = PoseOf(std::min(frame, 29));
  // A sturdy dog: drawn a little larger about its feet.
  cairo_translate(cr, 50, 70);
  // Scaling about (50, 70) keeps the ground line in place: the paws stay at y = 70 while a hip at
  // 54 moves up to 52.08.
  cairo_scale(cr, 1.12, 1.12);
  cairo_translate(cr, -50, -70);
  switch (direction) {
    case 0:
      // Mirrors the right-facing view with x becoming 100 - x, about the same middle line as the
      // enlargement, so both side views stand on the same spot.
      cairo_translate(cr, 100, 0);
      cairo_scale(cr, -1, 1);
      DogSide(cr, p);
      break;
    case 1: DogSide(cr, p); break;
    case 2: DogFront(cr, p); break;
    // Any direction other than 0, 1 or 2 gives the back view.
    default: DogBack(cr, p); break;
  }
  return pic;
}
