#include "gfx/assets.h"

void LoadAssets() {}
