#pragma once

// Set while a recorded run is watched: every frame then ends with the
// recorded pointer, which no system pointer shows, and a small mark saying
// that this is a replay.
extern bool WatchingReplay;

// Where the mark stands, in play-field units.
constexpr float ReplayMarkX = 8;
constexpr float ReplayMarkTop = 578;
constexpr float ReplayMarkHeight = 16;

// Draws both over the finished frame.
void DrawWatchingMarks();
