#pragma once

// Left button and pointer movement on every screen.

void OnLeftButtonDown();
void OnMouseMove();
void OnLeftButtonUp();
// What a left click at (px, py) does on the current screen.
void ClickAt(float px, float py);
// Clicks wait until a transition has nearly cleared.
constexpr float ClickFadeLimit = 0.3f;

// The button went down on an options screen: pointer moves drag the volume
// sliders until it comes up.
extern bool& SliderDrag;  // a member of GameRun (game/run_state.h)
