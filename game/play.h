#pragma once

// A frame of play: updates and level flow. Returns false when the frame must
// end at once (a level was reloaded or finished).
bool RunPlayUpdate();
// A frame in which play is not shown or paused: the next play update treats
// play as resumed.
void HoldPlay();

// The play field in its depth passes and the heads-up display (or the
// training panels).
void DrawPlayField();
