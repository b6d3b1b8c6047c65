#include "game/hud.h"

#include <string>
#include <vector>

#include "core/config.h"
#include "core/input_device.h"
#include "game/assists.h"
#include "game/frame.h"
#include "game/input.h"
#include "game/key_labels.h"
#include "game/level_clock.h"
#include "game/level_flow.h"
#include "game/level_lines.h"
#include "game/pad_labels.h"
#include "game/run_text.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/hud_layout.h"
#include "gfx/menu_layout.h"
#include "gfx/text.h"
#include "gfx/texture_arrays.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/pad.h"
#include "world/level.h"

namespace {

constexpr float DigitY = 5;
constexpr float DigitW = 15;
constexpr float DigitH = 25;
constexpr float CourageX = 130;
constexpr float ChargesX = 165;
constexpr float LevelX = HudPanelRightX + HudLevelDigitsLeft;
constexpr float SecondDigitX = 665;

// A number that is no single digit draws nothing.
void DrawDigit(int32_t value, float x, float y, float w, float h) {
  if (value < 0 || value > 9) return;
  DrawTexture(DigitTextures[value], x, y, w, h);
}

// A pulse runs while the screen is at most lightly faded; it returns false
// once the flash rests below 0.
bool AdvancePulse(float& flash) {
  if (!(flash >= 0 && Fade <= 0.4f)) return false;
  flash -= 0.02f * FrameScale;
  return true;
}

// The courage and charges digits: a larger, fainter copy shrinks onto the digit.
// With flashing turned off a pulse still counts down, unseen.
void DrawDigitPulse(float& flash, int32_t value, float x) {
  if (!AdvancePulse(flash) || Config.steadyDisplay) return;
  const float s = 2 * flash;
  SetColour(1, 0.9f, 0.5f, 1 - s);
  DrawDigit(value, x - 5 * s, DigitY - 5 * s, DigitW + 10 * s, DigitH + 10 * s);
}

// The level number's copy keeps each digit's right edge and grows to the
// left (and up and down alike), so that even at its largest the second digit
// stays clear of the pause mark at the panel's right end.
void DrawLevelDigits(uint32_t level, float grow) {
  const float x = LevelX - 10 * grow;
  const float y = DigitY - 5 * grow;
  const float w = DigitW + 10 * grow;
  const float h = DigitH + 10 * grow;
  if (level >= 10) {
    DrawDigit(static_cast<int32_t>(level / 10), x, y, w, h);
    DrawDigit(static_cast<int32_t>(level % 10), SecondDigitX - 10 * grow, y, w, h);
  } else {
    DrawDigit(static_cast<int32_t>(level), x, y, w, h);
  }
}

void DrawMask(float x, float y, float w, float h) { DrawTexture(BlankTexture, x, y, w, h); }

// The left heads-up panel with her courage and water, its left edge at x.
void DrawHerNumbers(const Player& player, float x, const float (&colour)[3]) {
  SetWhite();
  DrawTexture(MenuTextures[InfoPanelLeft], x, 0, 100, 50);
  SetColour(colour[0], colour[1], colour[2], 1);
  DrawDigit(CourageShown(player), x + CourageX - HudPanelLeftX, DigitY, DigitW, DigitH);
  DrawDigit(player.charges, x + ChargesX - HudPanelLeftX, DigitY, DigitW, DigitH);
}

}  // namespace

void DrawHud() {
  if (CurrentLevel == nullptr) return;
  const Player& player = CurrentLevel->playingPlayer();
  SetWhite();
  DrawTexture(MenuTextures[InfoPanelLeft], HudPanelLeftX, 0, 100, 50);
  DrawWordsPicture(MenuTextures[InfoPanelRight], HudPanelRightX, 0, 100, 50);
  SetColour(1, 0.7f, 0.3f, 1);
  DrawDigit(CourageShown(player), CourageX, DigitY, DigitW, DigitH);
  DrawDigit(player.charges, ChargesX, DigitY, DigitW, DigitH);
  DrawDigitPulse(CourageFlash, CourageShown(player), CourageX);
  DrawDigitPulse(ChargeFlash, player.charges, ChargesX);
  SetColour(1, 0.7f, 0.3f, 1);
  DrawLevelDigits(LevelNumber, 0);
  if (AdvancePulse(LevelFlash) && !Config.steadyDisplay) {
    SetColour(1, 0.9f, 0.5f, 1 - LevelFlash);
    DrawLevelDigits(LevelNumber, 4 * LevelFlash);
  }
  DrawFoesLeft(*CurrentLevel);
  DrawLevelClock();
  DrawAssistMarks();
  SetWhite();
}

bool PicturesNameTheKeys() {
  return LastInputDevice == InputDevice::Keyboard && KeyBindings[vk::Left] == BindLeft &&
         KeyBindings[vk::Right] == BindRight && KeyBindings[vk::Up] == BindUp && KeyBindings[vk::Down] == BindDown &&
         KeyBindings[vk::Space] == BindThrow;
}

namespace {

// A line written into a place of a panel drawn at (left, top), `line` below
// the place's top and `height` tall; large text makes it taller about its
// middle, and it is made smaller when it would not fit the place's width.
void PanelLine(const std::string& text, const MenuPlace& place, float left, float top, float line, float height,
               const float (&colour)[3]) {
  const float grown = height * RunTextScale();
  line -= (grown - height) / 2;
  height = grown;
  const float width = place.right - place.left - 8;
  const float wide = TextWidth(text, height);
  if (wide > width) height *= width / wide;
  DrawText(text, left + CentreX(place), top + place.top + line, height, TextAlign::Centre, colour[0], colour[1],
           colour[2]);
}

// Panel 1 without key names, at (left, top).
void DrawWalkKeys(float left, float top, const float (&colour)[3]) {
  const std::vector<std::string> lines = TrainingWalkLines();
  if (lines.size() == 1) {
    PanelLine(lines[0], TrainingWalkKeysBand, left, top, 18, 17, colour);
    return;
  }
  for (size_t i = 0; i < lines.size(); ++i)
    PanelLine(lines[i], TrainingWalkKeysBand, left, top, 6 + 26 * float(i), 16, colour);
}

std::string KeysOrDash(int32_t binding) {
  const std::string keys = KeysOfBinding(binding);
  return keys.empty() ? std::string("—") : keys;
}

}  // namespace

std::vector<std::string> TrainingWalkLines() {
  if (LastInputDevice == InputDevice::Pad) return {Tr("D-pad or left stick")};
  if (LastInputDevice == InputDevice::Touch) return {Tr("Tap where she should go")};
  return {std::string(Tr("Up: ")) + KeysOrDash(BindUp) + "   " + Tr("Down: ") + KeysOrDash(BindDown),
          std::string(Tr("Left: ")) + KeysOrDash(BindLeft) + "   " + Tr("Right: ") + KeysOrDash(BindRight)};
}

std::string TrainingThrowText() {
  if (LastInputDevice == InputDevice::Pad) {
    const std::string buttons = ButtonsOfBinding(BindThrow);
    return buttons.empty() ? std::string("—") : Tr("button ") + buttons;
  }
  if (LastInputDevice == InputDevice::Touch) return Tr("tap a spirit");
  return KeysOrDash(BindThrow);
}

namespace {

// The fourth and fifth panels end 400 down, and the controller's line under
// the fifth about 430: the marks start below them.
constexpr float MarksBelowPanelsTop = 440;

}  // namespace

void DrawTrainingPanels() {
  if (CurrentLevel == nullptr) return;
  const Player& player = CurrentLevel->playingPlayer();
  const float px = player.x;
  const float py = player.y;
  const int32_t foes = CurrentLevel->foesLeft;
  // Her courage and water show all through the training, at the heads-up
  // display's left place; the first panel's title stands there, so beside it
  // they take the right place, on its black mask.
  float numbersX = HudPanelLeftX;
  // The assists' marks stand under her numbers, as in a level, but below the
  // fourth and fifth panels, whose column reaches up to the numbers.
  float marksTop = AssistMarksTop;
  if (px < 400 && py > 400) {
    numbersX = HudPanelRightX;
    SetColour(0, 0, 0, 1);
    DrawMask(-1, -1, 802, 302);
    DrawMask(450, 300, 400, 302);
    SetColour(0.5f, 1, 0.5f, 1);
    if (PicturesNameTheKeys()) {
      DrawWordsPicture(MenuTextures[TrainingPanel1], 50, -50, 250, 300);
    } else {
      DrawWordsPicture(OptionTextures[TrainingKeysPanel1], 50, -50, 250, 300);
      DrawWalkKeys(50, -50, {0.5f, 1, 0.5f});
      SetColour(0.5f, 1, 0.5f, 1);
    }
    const bool touch = LastInputDevice == InputDevice::Touch;
    DrawWordsPicture(touch ? OptionTextures[TrainingTouchPanel2] : MenuTextures[TrainingPanel2], 500, 250, 250, 300);
  } else if (px < 400 && foes == 6) {
    SetColour(0, 0, 0, 1);
    DrawMask(450, -1, 402, 602);
    SetColour(1, 0.8f, 0.5f, 1);
    if (PicturesNameTheKeys()) {
      DrawWordsPicture(MenuTextures[TrainingPanel3], 500, 50, 250, 400);
    } else {
      const bool touch = LastInputDevice == InputDevice::Touch;
      DrawWordsPicture(OptionTextures[touch ? TrainingTouchPanel3 : TrainingKeysPanel3], 500, 50, 250, 400);
      PanelLine(TrainingThrowText(), TrainingThrowKeyCap, 500, 50, 4, 15, {1, 0.8f, 0.5f});
    }
  } else if (px > 400 && foes > 0) {
    SetColour(0, 0, 0, 1);
    DrawMask(-1, -1, 350, 602);
    SetColour(0.5f, 0.7f, 1, 1);
    DrawWordsPicture(MenuTextures[TrainingPanel4], 50, 100, 250, 300);
    marksTop = MarksBelowPanelsTop;
  } else if (px > 400) {
    SetColour(0, 0, 0, 1);
    DrawMask(-1, -1, 350, 602);
    SetColour(1, 0.9f, 0.5f, 1);
    DrawWordsPicture(MenuTextures[TrainingPanel5], 20, 50, 300, 350);
    // The panel speaks of clicks and keys; the controller's ways are said
    // below it.
    if (HintsNameButtons()) {
      const std::string line =
          PadButtonLabel(pad::Start) + Tr(" pauses, ") + PadButtonLabel(pad::A) + Tr(" ends the training");
      DrawFittedLine(line, 170, 410, 18 * RunTextScale(), 300, 1, 0.9f, 0.5f);
    }
    // The panel's arrows point at them, in its own colour.
    DrawHerNumbers(player, HudPanelLeftX, {1, 0.9f, 0.5f});
    DrawAssistMarksAt(HudPanelLeftX, MarksBelowPanelsTop);
    SetWhite();
    return;
  }
  DrawHerNumbers(player, numbersX, {1, 0.7f, 0.3f});
  DrawAssistMarksAt(numbersX, marksTop);
  SetWhite();
}
