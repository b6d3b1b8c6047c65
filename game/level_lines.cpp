/*
 * Words and draws what play writes over the field: the reason for a fade and the foes still left.
 * The outcome is set where the fade begins and lasts until ShowLevelOutcome sees Fade below 0. The
 * foe counts are taken from the level at each call, so there is nothing to keep in step.
 * FoesPanelBottomNow gives the panel's lower edge both to its own drawing and to the clock beneath
 * it.
 */
#include "game/level_lines.h"

#include <algorithm>

#include "core/frame_clock.h"
#include "game/level_flow.h"
#include "game/run_text.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "world/in_use.h"
#include "world/level.h"

namespace {

constexpr float OutcomeTop = 280;
constexpr float OutcomeHeight = 30;
// The line fades out over the last part of the fade, as the field clears.
constexpr float OutcomeFadeOut = 0.15f;

constexpr float FoesTop = 5;
constexpr float FoesHeight = 15;
constexpr float FoesPanelBottom = 27;
constexpr float FoesPanelPadding = 12;

}  // namespace

std::string OutcomeLine() {
  switch (FadingOutcome) {
    case LevelOutcome::Cleared: return Tr("Level cleared");
    case LevelOutcome::CourageGone: return Tr("Courage ran out: the level starts again");
    case LevelOutcome::Restarted: return Tr("The level starts again");
    case LevelOutcome::None: break;
  }
  return {};
}

void ShowLevelOutcome() {
  // This comes before the test for the play field, so an outcome is also forgotten when the fade
  // has led to a menu; otherwise it could label a later fade.
  if (Fade < 0) {
    FadingOutcome = LevelOutcome::None;
    return;
  }
  if (!ShowsPlayField(GameState)) return;
  const std::string line = OutcomeLine();
  if (line.empty()) return;
  DrawFittedLine(line, 400, OutcomeTop, OutcomeHeight, 700, 1, 0.95f, 0.8f, std::min(1.0f, Fade / OutcomeFadeOut),
                 true);
}

int TombsLeft(const Level& level) {
  int left = 0;
  ForEachInUse(level.tombs, level.tombCount, [&left](const Tomb& tomb) { left += tomb.removed ? 0 : 1; });
  return left;
}

// foesLeft counts spirits and gravestones together: 7 with 3 gravestones standing leaves 4
// spirits. The floor of 0 keeps a negative count off the panel.
int SpiritsLeft(const Level& level) { return std::max(0, level.foesLeft - TombsLeft(level)); }

std::string FoesLeftLine(const Level& level) {
  std::string line = WithNumber(Tr("Spirits: {}"), SpiritsLeft(level));
  return line + WithNumber(Tr("  ·  Gravestones: {}"), TombsLeft(level));
}

// Only the text's growth is added: 27 at scale 1, and 27 + 15 * 0.5 = 34.5 at scale 1.5.
float FoesPanelBottomNow() { return FoesPanelBottom + FoesHeight * (RunTextScale() - 1); }

void DrawFoesLeft(const Level& level) {
  const std::string line = FoesLeftLine(level);
  const float height = FoesHeight * RunTextScale();
  const float bottom = FoesPanelBottomNow();
  // Measured at the height the text is drawn at, so the panel fits large text and longer
  // translations.
  const float half = TextWidth(line, height) / 2 + FoesPanelPadding;
  const float left = 400 - half, right = 400 + half;
  // The panels' dark fill and light edge, blended in both graphics modes.
  SetTexturing(false);
  SetAlphaTest(false);
  SetBlending(true);
  SetColour(0.04f, 0.06f, 0.11f, 0.85f);
  FillRect(left, -1, right, bottom);
  SetColour(0.55f, 0.63f, 0.74f, 1);
  // Left, right and bottom edges only: the panel starts at -1, above the screen, and so seems to
  // hang from its top.
  FillRect(left, -1, left + 1.2f, bottom);
  FillRect(right - 1.2f, -1, right, bottom);
  FillRect(left, bottom - 1.2f, right, bottom);
  SetTexturing(true);
  DrawText(line, 400, FoesTop, height, TextAlign::Centre, 0.78f, 0.83f, 0.89f);
}
