#include "game/mouse.h"

void OnLeftButtonDown() {}
void OnMouseMove() {}
void OnLeftButtonUp() {}
