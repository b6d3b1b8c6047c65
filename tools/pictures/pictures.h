#pragma once
#include <memory>

#include "tools/pictures/canvas.h"

// One drawing operation per kind of picture. Sprites are drawn in a 100 x 100
// space with the foot point at (50, 70); directions are Left 0, Right 1,
// Down 2, Up 3.
using Picture = std::unique_ptr<Canvas>;

// Screens.
Picture LoadingPicture();
Picture Icon();

// The character, 41 poses per direction.
Picture PlayerPicture(int direction, int frame);
