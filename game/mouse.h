#pragma once

// Left button and pointer movement on every screen.

void OnLeftButtonDown();
void OnMouseMove();
void OnLeftButtonUp();

// The button went down on an options screen: pointer moves drag the volume
// sliders until it comes up.
extern bool SliderDrag;
