/*
 * Applies the chosen assists to a frame of play, remembers which were used, and draws their marks.
 * The speed is applied to the clock's step first; the level's update then follows
 * NoteAssistsInPlay, which sets practice and adds to the level's, chapter's and run's bit sets.
 * Those sets feed the recording's list and the chapter's result line, while the marks in play are
 * read from the current settings.
 */
#include "game/assists.h"

#include "core/assists.h"
#include "core/config.h"
#include "core/frame_clock.h"
#include "game/editor_try.h"
#include "game/run_state.h"
#include "game/run_text.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/hud_layout.h"
#include "gfx/menu_layout.h"
#include "world/level.h"
#include "world/player.h"

constinit uint8_t& LevelAssists = GameRun.LevelAssists;
constinit uint8_t& ChapterAssists = GameRun.ChapterAssists;

namespace {

constinit uint8_t& RunAssists = GameRun.RunAssists;

}  // namespace

void ApplyGameSpeed() {
  if (GameState != StatePlaying || Config.gameSpeed == 100) return;
  // This multiplies the step in place, so it must run once after each AdvanceClock; a second call
  // in the same frame would slow the game twice.
  FrameScale *= GameSpeedScale(Config);
  // Derived again to keep the 0.4 ratio; otherwise animations would outrun the slowed movement.
  AnimStep = FrameScale * 0.4f;
}

bool PracticeInForce() { return Config.practice || (TryingEditorLevel() && EditorPracticeChosen()); }

void NoteAssistsInPlay() {
  PracticeCourage = PracticeInForce();
  // Taken from the settings alone: practice asked for by the editor's try reaches PracticeCourage
  // but not these bits.
  const uint8_t kinds = AssistKindsOf(Config);
  // Bits are only added here, so an assist switched off midway still counts.
  LevelAssists |= kinds;
  ChapterAssists |= kinds;
  if (kinds == 0) return;
  for (uint8_t number : AssistsOf(Config)) RunAssists |= uint8_t(1u << number);
}

std::vector<uint8_t> AssistsUsedInRun() {
  std::vector<uint8_t> used;
  // Bit n stands for assist number n and bit 0 is not read: 0x0A gives 1 and 3.
  for (uint8_t number = 1; number < 8; ++number) {
    if ((RunAssists & (1u << number)) != 0) used.push_back(number);
  }
  return used;
}

// Marks are packed without gaps: at full speed with courage and practice on, index 0 is courage, 1
// is practice and 2 is empty, which ends the loop in DrawAssistMarksAt.
std::string AssistMark(int index) {
  std::string marks[3];
  int count = 0;
  if (Config.gameSpeed != 100) marks[count++] = WithNumber(Tr("speed {} %"), int(Config.gameSpeed));
  if (Config.extraCourage) marks[count++] = Tr("courage ×2");
  if (Config.practice) marks[count++] = Tr("practice");
  return index >= 0 && index < count ? marks[index] : std::string();
}

namespace {

constexpr float MarkHeight = 13;
constexpr float MarkPadding = 5;

// A mark on a dark plate with a light edge, as the foes' panel is drawn.
void DrawMarkPlate(const std::string& mark, float left, float top, float height) {
  const float right = left + TextWidth(mark, height) + 2 * MarkPadding;
  const float bottom = top + height + 4;
  SetTexturing(false);
  SetAlphaTest(false);
  SetBlending(true);
  SetColour(0.04f, 0.06f, 0.11f, 0.85f);
  FillRect(left, top, right, bottom);
  SetColour(0.6f, 0.9f, 0.6f, 1);
  FillRect(left, top, left + 1.2f, bottom);
  SetTexturing(true);
  DrawText(mark, left + MarkPadding, top + 2, height, TextAlign::Left, 0.7f, 1, 0.7f);
}

}  // namespace

void DrawShapeMarks() {
  if (!Config.shapeMarks || CurrentLevel == nullptr) return;
  const Level& level = *CurrentLevel;
  SetTexturing(false);
  SetAlphaTest(false);
  SetBlending(true);
  for (int32_t i = 0; i < level.phantomCount && i < CreatureCapacity; ++i) {
    const Phantom& phantom = level.phantoms[i];
    if (phantom.removed) continue;
    const float x = phantom.x;
    const float y = phantom.y + phantom.yOffset - 78 * phantom.scale;
    SetColour(0.1f, 0.05f, 0, 0.9f);
    // The dark diamond reaches 8 units from its centre and the gold one drawn over it 6, which
    // leaves a dark rim.
    FillQuad(x, y - 8, x + 8, y, x, y + 8, x - 8, y);
    SetColour(1, 0.85f, 0.2f, 1);
    FillQuad(x, y - 6, x + 6, y, x, y + 6, x - 6, y);
  }
  SetTexturing(true);
  SetWhite();
}

void DrawAssistMarks() { DrawAssistMarksAt(HudPanelLeftX, AssistMarksTop); }

void DrawAssistMarksAt(float left, float top) {
  const float height = MarkHeight * RunTextScale();
  for (int i = 0;; ++i) {
    const std::string mark = AssistMark(i);
    if (mark.empty()) break;
    DrawMarkPlate(mark, left, top, height);
    // At text scale 1 a plate is 17 high and the next starts 19 lower, a gap of 2.
    top += height + 6;
  }
  SetWhite();
}

std::string ChapterAssistsLine() {
  if (ChapterAssists == 0) return {};
  std::string line = Tr("Played with assists: ");
  const char* names[3] = {Tr("slower game"), Tr("courage ×2"), Tr("practice")};
  bool first = true;
  for (int kind = 0; kind < 3; ++kind) {
    // The names must follow the order of the kind bits: a value of 5 lists the slower game and
    // practice.
    if ((ChapterAssists & (1 << kind)) == 0) continue;
    if (!first) line += ", ";
    line += names[kind];
    first = false;
  }
  return line + Tr(" — no best time kept");
}

void DrawChapterAssists() {
  const std::string line = ChapterAssistsLine();
  if (line.empty()) return;
  DrawFittedLine(line, ResultAxisX, 70, ResultHintHeight * RunTextScale(), 700, 0.7f, 1, 0.7f);
}
