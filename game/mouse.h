#pragma once

// Left button and pointer movement on every screen.

void OnLeftButtonDown();
void OnMouseMove();
void OnLeftButtonUp();
