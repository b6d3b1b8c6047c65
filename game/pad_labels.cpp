/*
 * Names controller buttons as printed on the kind of pad in use. D-pad names are shared by all
 * kinds, PlayStation has its own words, and the other kinds look theirs up in a table. Key and
 * binding labels both end in PadButtonLabel, so the wording is decided in one place.
 */
#include "game/pad_labels.h"

#include "core/input_device.h"
#include "game/input.h"
#include "game/words.h"
#include "platform/pad.h"
#include "platform/platform.h"

namespace {

// The four face buttons by place (lower, right, left, upper), then the
// shoulders, the small left button and Start, as each maker prints them.
struct Printed {
  // Indexed by place, not by letter: PadButtonLabel takes 0 for pad::A, 1 for B, 2 for X and 3 for
  // Y.
  const char* face[4];
  const char* leftShoulder;
  const char* rightShoulder;
  const char* back;
  const char* start;
};

constexpr Printed Xbox = {{"A", "B", "X", "Y"}, "LB", "RB", "View", "Menu"};
// The letters are swapped against Xbox, so pad::A, the lower button, is labelled "B" here.
constexpr Printed Nintendo = {{"B", "A", "Y", "X"}, "L", "R", "-", "+"};
constexpr Printed Generic = {{"A", "B", "X", "Y"}, "LB", "RB", "Back", "Start"};

const Printed& PrintedOf(pad::Kind kind) {
  switch (kind) {
    case pad::Kind::Xbox: return Xbox;
    case pad::Kind::Nintendo: return Nintendo;
    // A kind without a table of its own gets the generic names.
    default: return Generic;
  }
}

// The shapes on a PlayStation's face buttons have names, not letters.
std::string PlayStationLabel(int button) {
  switch (button) {
    case pad::A: return Tr("Cross");
    case pad::B: return Tr("Circle");
    case pad::X: return Tr("Square");
    case pad::Y: return Tr("Triangle");
    case pad::LeftShoulder: return "L1";
    case pad::RightShoulder: return "R1";
    case pad::Back: return "Share";
    default: return "Options";
  }
}

}  // namespace

std::string PadButtonLabel(int button) {
  switch (button) {
    case pad::Up: return Tr("D-pad up");
    case pad::Down: return Tr("D-pad down");
    case pad::Left: return Tr("D-pad left");
    case pad::Right: return Tr("D-pad right");
    default: break;
  }
  // The kind is asked for at each call, so a label follows a change of controller.
  const pad::Kind kind = ThePlatform().PadKind();
  if (kind == pad::Kind::PlayStation) return PlayStationLabel(button);
  const Printed& printed = PrintedOf(kind);
  switch (button) {
    case pad::A: return printed.face[0];
    case pad::B: return printed.face[1];
    case pad::X: return printed.face[2];
    case pad::Y: return printed.face[3];
    case pad::LeftShoulder: return printed.leftShoulder;
    case pad::RightShoulder: return printed.rightShoulder;
    case pad::Back: return printed.back;
    // Start, and any button not named above, ends here.
    default: return printed.start;
  }
}

std::string PadKeyLabel(int virtualKey) {
  const int button = pad::ButtonOfKey(virtualKey);
  // ButtonOfKey gives a negative number for a key that is no controller button.
  return button < 0 ? std::string() : PadButtonLabel(button);
}

std::string ButtonsOfBinding(int binding) {
  std::string buttons;
  // Binding 0 is answered before the search; otherwise each button whose entry is 0 would be
  // listed.
  if (binding == 0) return buttons;
  for (int button : pad::BindableButtons) {
    if (KeyBindings[pad::KeyOf(button)] != binding) continue;
    if (!buttons.empty()) buttons += ", ";
    buttons += PadButtonLabel(button);
  }
  return buttons;
}

bool HintsNameButtons() { return LastInputDevice == InputDevice::Pad; }
