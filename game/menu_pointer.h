#pragma once

// The pointer in play-field units of the 800 x 600 space.
void ReadPointer(float& px, float& py);
