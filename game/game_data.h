#pragma once
#include <string>

// The game's data in the working folder: the first of the files no run can
// do without (the level list, the training, the loading picture, a sound, the
// music) that cannot be opened, as the game names it; empty when all can.
// A replay checks it before playing, so that a folder without Data is told
// so rather than played into a run that goes another way.
std::string MissingGameData();
