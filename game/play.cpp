#include "game/play.h"

bool RunPlayUpdate() { return true; }
void DrawPlayField() {}
