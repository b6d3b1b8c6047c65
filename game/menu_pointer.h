#pragma once

// The pointer in play-field units of the 800 x 600 space. False when it is on
// a black bar beside the picture: it then points at nothing, far off the field.
bool ReadPointer(float& px, float& py);
