/*
 * Adds up the time of the level and of the chapter, settles both when a level is cleared and draws
 * them. RestartLevelClock clears only the attempt's time, so lost attempts still count in the
 * chapter's, which StartChapterClock clears. NoteLevelCleared copies the level's time and the
 * earlier bests into GameRun, and the drawing functions compare against those copies, not against
 * the stored bests, which may already have been replaced.
 */
#include "game/level_clock.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "core/config.h"
#include "core/frame_clock.h"
#include "game/assists.h"
#include "game/ghost_run.h"
#include "game/level_flow.h"
#include "game/level_lines.h"
#include "game/level_sets.h"
#include "game/run_state.h"
#include "game/run_text.h"
#include "game/words.h"
#include "gfx/menu_layout.h"
#include "platform/calendar.h"
#include "save/best_times.h"

// constinit binds these references at compile time, so no static initialiser elsewhere can meet
// them unbound.
constinit double& LevelTimeMs = GameRun.LevelTimeMs;
constinit double& ChapterTimeMs = GameRun.ChapterTimeMs;
constinit bool& ChapterTimeWhole = GameRun.ChapterTimeWhole;
constinit uint32_t& LevelsCleared = GameRun.LevelsCleared;
constinit uint32_t& ClearedLevel = GameRun.ClearedLevel;
constinit uint32_t& ClearedMs = GameRun.ClearedMs;
constinit uint32_t& ClearedBestMs = GameRun.ClearedBestMs;
constinit bool& ClearedIsBest = GameRun.ClearedIsBest;

namespace {

// A frame unit is 33 ms of game time.
constexpr double FrameUnitMs = 33;

// The chapter's best before this run's, with the option on (0: none).
constinit uint32_t& ChapterBestMs = GameRun.ClearedChapterBestMs;

}  // namespace

// A replay keeps a time in 31 bits: some 24 days.
uint32_t WholeMs(double ms) { return ms >= double(INT32_MAX) ? uint32_t(INT32_MAX) : uint32_t(std::lround(ms)); }

void AdvanceLevelClock() {
  // A cleared or lost level sets Fade to 1, so the darkening that follows adds nothing to either
  // time.
  if (Fade > 0) return;
  // A FrameScale of 0.5 adds 16.5 ms. The sums stay doubles so that such fractions are not lost
  // frame by frame; WholeMs rounds only when a time is noted or shown.
  LevelTimeMs += double(FrameScale) * FrameUnitMs;
  ChapterTimeMs += double(FrameScale) * FrameUnitMs;
}

void RestartLevelClock() {
  LevelTimeMs = 0;
  LevelAssists = 0;
}

void StartChapterClock(uint32_t level) {
  ChapterTimeMs = 0;
  ChapterAssists = 0;
  const int32_t chapter = ChapterOf(level);
  // The training's chapter is -1 and must not reach the index. In the game's own set, a start at
  // level 14 gives false, since its chapter begins at 11.
  ChapterTimeWhole = chapter >= 0 && PlayingSet().chapters[size_t(chapter)].firstLevel == level;
}

void NoteLevelCleared() {
  ++LevelsCleared;
  ClearedLevel = LevelNumber;
  // Noted before the option is looked at, so the time is there with the option off too; the resets
  // below keep the last level's bests from showing for this one.
  ClearedMs = WholeMs(LevelTimeMs);
  ClearedBestMs = 0;
  ChapterBestMs = 0;
  ClearedIsBest = false;
  // A level played with an assist is no best, nor is a chapter that had one.
  if (!Config.timed || LevelAssists != 0) return;
  const std::string& set = PlayingSet().id;
  const std::string today = TodaysDate();
  // Read before KeepBestTime, which may replace it: afterwards the new time would be compared with
  // itself. A chapter of -1 files the entry as a level's best, a level of 0 as a chapter's.
  if (const BestTime* best = FindBestTime(set, -1, LevelNumber)) ClearedBestMs = best->ms;
  ClearedIsBest = KeepBestTime({set, -1, LevelNumber, ClearedMs, today});
  if (ClearedIsBest) KeepGhostRun();
  const int32_t chapter = ChapterOf(LevelNumber);
  // The chapter's total is kept only if this level ends the chapter, play began at its first level
  // and no assist was used in it.
  if (chapter < 0 || !EndsChapter(PlayingSet(), LevelNumber) || !ChapterTimeWhole || ChapterAssists != 0) return;
  if (const BestTime* best = FindBestTime(set, chapter, 0)) ChapterBestMs = best->ms;
  KeepBestTime({set, chapter, 0, WholeMs(ChapterTimeMs), today});
}

std::string FormatTime(uint32_t ms) {
  // Rounded before it is split, so the carry reaches the minutes: 59996 ms becomes 6000 hundredths
  // and reads "1:00.00", not "60.00".
  const uint32_t hundredths = (ms + 5) / 10;
  const uint32_t minutes = hundredths / 6000;
  char text[32];
  if (minutes == 0) {
    std::snprintf(text, sizeof text, "%u.%02u", hundredths / 100, hundredths % 100);
  } else {
    std::snprintf(text, sizeof text, "%u:%02u.%02u", minutes, hundredths / 100 % 60, hundredths % 100);
  }
  return text;
}

std::string FormatTimeDifference(uint32_t ms, uint32_t than) {
  // The smaller is taken from the larger because the values are unsigned: 39450 against 39800
  // gives "-0.35", and equal times give "±0.00".
  return (ms > than ? "+" : ms < than ? "-" : "±") + FormatTime(ms > than ? ms - than : than - ms);
}

namespace {

// The clock stands this far under the foes' panel.
constexpr float ClockGap = 4;
constexpr float ClockHeight = 16;
constexpr float ClearedTop = 322;
constexpr float ClearedHeight = 20;

// "41.27   best 39.80   +1.47", or the time alone when there was no best.
std::string TimeAgainstBest(uint32_t ms, uint32_t best) {
  std::string line = FormatTime(ms);
  if (best == 0) return line;
  return line + Tr("   best ") + FormatTime(best) + "   " + FormatTimeDifference(ms, best);
}

}  // namespace

void DrawLevelClock() {
  if (!Config.timed || LevelNumber == 0) return;
  // Under the foes' panel, which large text makes deeper.
  const float scale = RunTextScale();
  DrawFittedLine(FormatTime(WholeMs(LevelTimeMs)), 400, FoesPanelBottomNow() + ClockGap, ClockHeight * scale,
                 200 * scale, 0.95f, 0.9f, 0.7f, 1, true);
}

void DrawClearedTime() {
  if (!Config.timed || FadingOutcome != LevelOutcome::Cleared || Fade < 0) return;
  // The line is opaque until Fade falls to 0.15, then thins with it: at 0.075 its alpha is 0.5.
  DrawFittedLine(TimeAgainstBest(ClearedMs, ClearedBestMs), 400, ClearedTop, ClearedHeight * RunTextScale(), 700, 1,
                 0.95f, 0.8f, std::min(1.0f, Fade / 0.15f), true);
}

void DrawChapterTimes() {
  if (!Config.timed) return;
  // A chapter begun midway has a total that lacks its earlier levels, so a sentence stands in
  // place of a time that would compare falsely.
  const std::string total = ChapterTimeWhole ? TimeAgainstBest(WholeMs(ChapterTimeMs), ChapterBestMs)
                                             : std::string(Tr("(the chapter was not played from its start)"));
  DrawFittedLine(Tr("Chapter time: ") + total, ResultAxisX, ResultMedalsTop + 28, ResultHintHeight * RunTextScale(),
                 OverlaySize * RunTextScale(), 0.9f, 0.85f, 0.55f);
}
