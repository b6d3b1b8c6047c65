#include "game/menu_pointer.h"

#include "core/settings.h"
#include "platform/platform.h"

void ReadPointer(float& px, float& py) {
  int x = 0;
  int y = 0;
  ThePlatform().PointerPosition(x, y);
  px = static_cast<float>(x) / ScaleX;
  py = static_cast<float>(y) / ScaleY;
}
