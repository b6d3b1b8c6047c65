/*
 * Times the frames of play and, when they stay slow, offers to turn smooth graphics off.
 * WatchFrameTime passes each watched frame's length to CountPlayFrame, and a long enough run of
 * slow windows sets Offer.due. That flag ends the watching and lets DrawFastOffer show first the
 * line in play, then the question on the pause menu. Either answer clears it and sets a config
 * flag that keeps the watching off.
 */
#include "game/fast_offer.h"

#include "core/config.h"
#include "core/frame_clock.h"
#include "core/settings.h"
#include "game/run_state.h"
#include "game/still_picture.h"
#include "game/watching.h"
#include "game/words.h"
#include "gfx/draw.h"
#include "gfx/menu_layout.h"
#include "save/progress.h"

namespace {

constinit FastOfferState& Offer = GameRun.FastOffer;

// About six seconds of play.
constexpr float NoteShownFor = 180;
constexpr float LineHeight = 16;

bool Playing() { return GameState == StatePlaying && Fade < 0 && NextState == 0 && !WatchingReplay; }

// RunFrame can skip drawing a still screen, so the redraw is requested to take the question off
// the pause menu.
void Answer() {
  Offer.due = false;
  StoredConfig.fastOfferAnswered = Config.fastOfferAnswered = true;
  SaveConfigIfChanged();
  RedrawPicture();
}

void DrawAnswer(const MenuPlace& place, const char* words) {
  DrawFittedLine(words, CentreX(place), CentreY(place) - LineHeight / 2, LineHeight, place.right - place.left - 8, 1,
                 0.9f, 0.1f, 1, true);
}

}  // namespace

// A window closes on the frame that reaches 1000 ms: 25 frames of 40 ms fall short of 30, so it is
// slow. One window that is not slow sets the run back to zero.
bool CountPlayFrame(SlowFrameWatch& watch, float ms) {
  if (ms <= 0 || ms >= StalledFrameMs) return false;
  watch.windowMs += ms;
  ++watch.windowFrames;
  if (watch.windowMs < SlowWindowMs) return false;
  const bool slow = float(watch.windowFrames) < SlowFramesPerSecond * watch.windowMs / 1000;
  watch.slowWindows = slow ? watch.slowWindows + 1 : 0;
  watch.windowMs = 0;
  watch.windowFrames = 0;
  return watch.slowWindows >= SlowWindowsToOffer;
}

bool WatchesFrames(const OfferSituation& situation) {
  return situation.playing && situation.smooth && !situation.answered && !situation.offered;
}

void WatchFrameTime() {
  const OfferSituation situation{Playing(), Settings.smoothGraphics != 0, Config.fastOfferAnswered, Offer.due};
  // This runs before the check below, which returns early once the offer is due.
  if (Offer.due && GameState == StatePlaying && Offer.noteShown < NoteShownFor) {
    Offer.noteShown += FrameScale;
    // The frame after the line's last one draws the field without it.
    if (Offer.noteShown >= NoteShownFor) RedrawPicture();
  }
  if (!WatchesFrames(situation)) {
    // A frame of another screen, or the first after one, is no measure.
    Offer.ticking = false;
    return;
  }
  // The frame's start as the clock took it: a read of its own would be one
  // more reading of the clock, which a recording writes down.
  const uint32_t now = LastTick;
  // The first watched frame only sets lastTick. The unsigned difference stays right when the tick
  // counter wraps.
  if (Offer.ticking && CountPlayFrame(Offer.watch, float(now - Offer.lastTick))) {
    Offer.due = true;
    Offer.noteShown = 0;
  }
  Offer.lastTick = now;
  Offer.ticking = true;
}

bool FastOfferShown() { return Offer.due && GameState == StatePauseMenu && Settings.smoothGraphics != 0; }

void AcceptFastOffer() {
  Settings.smoothGraphics = 0;
  SaveProgress();
  Answer();
}

void DeclineFastOffer() { Answer(); }

void DrawFastOffer() {
  if (GameState == StatePlaying && Offer.due && Offer.noteShown < NoteShownFor) {
    DrawFittedLine(Tr("The frames come slowly: the pause menu offers fast graphics."), 400, FastOfferNoteTop,
                   LineHeight, 640, 1, 0.85f, 0.5f, 1, true);
    return;
  }
  if (!FastOfferShown()) return;
  DrawFittedLine(Tr("The frames come slowly. Switch to fast graphics?"), 400, FastOfferQuestionTop, LineHeight, 560, 1,
                 0.85f, 0.5f, 1, true);
  DrawAnswer(FastOfferYesItem, Tr("Switch"));
  DrawAnswer(FastOfferNoItem, Tr("No, thanks"));
  SetWhite();
}
