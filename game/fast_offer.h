#pragma once
#include <cstdint>

// Where play's frames come slowly, fast graphics is offered once: after a few
// seconds of play below 30 frames a second a line in play says that the
// pause menu offers it, and the pause menu asks, under its items, with two
// answers. Play is never stopped for it. An answer, either one, is kept in
// zezad.ini, and the offer never comes again.

// The rule, as plain steps over the frames' lengths. Frames are counted in
// windows of a second of play; a window whose frames came below 30 a second
// is slow, and SlowWindowsToOffer slow windows in a row make the offer.
constexpr float SlowWindowMs = 1000;
constexpr float SlowFramesPerSecond = 30;
constexpr int SlowWindowsToOffer = 5;
// A frame this long is a stall (a level loading, a page out of sight, a
// machine busy with something else), not drawing: it is not counted.
constexpr float StalledFrameMs = 250;

struct SlowFrameWatch {
  float windowMs = 0;  // the current window's play time so far
  int windowFrames = 0;
  int slowWindows = 0;  // slow windows in a row before the current one

  bool operator==(const SlowFrameWatch&) const = default;
};

// Counts one frame of play that lasted `ms`: true once the frames have been
// slow long enough for the offer.
bool CountPlayFrame(SlowFrameWatch& watch, float ms);

// What decides whether a frame is watched at all.
struct OfferSituation {
  bool playing = false;   // a level runs: its screen, no fade, not a replay
  bool smooth = false;    // smooth graphics are on: the offer has something to give
  bool answered = false;  // the player answered the offer once (zezad.ini)
  bool offered = false;   // the offer already stands in this run
};
bool WatchesFrames(const OfferSituation& situation);

// The offer in the game, kept in GameRun (game/run_state.h).
struct FastOfferState {
  SlowFrameWatch watch;
  bool due = false;       // the rule found the frames slow: the pause menu asks
  float noteShown = 0;    // frame units the line in play has been up
  uint32_t lastTick = 0;  // the previous watched frame's start (the frame clock's)
  bool ticking = false;   // and whether there was one

  bool operator==(const FastOfferState&) const = default;
};

// The window calls it after each frame it ran: the frame is measured against
// the one before while a level plays (never while a replay plays).
void WatchFrameTime();
// The pause menu shows the question and its answers.
bool FastOfferShown();
// The answers: fast graphics now (kept in the save file), or not; either is
// kept in zezad.ini.
void AcceptFastOffer();
void DeclineFastOffer();
// In play, for about six seconds after the rule found the frames slow, a
// line at the foot of the play field; on the pause menu, the question and
// its two answers under the panel.
void DrawFastOffer();
