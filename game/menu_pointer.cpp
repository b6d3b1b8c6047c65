#include "game/menu_pointer.h"

#include "core/settings.h"
#include "platform/platform.h"

namespace {
constexpr float Nowhere = -1000.0f;
}  // namespace

bool ReadPointer(float& px, float& py) {
  int x = 0;
  int y = 0;
  ThePlatform().PointerPosition(x, y);
  px = (static_cast<float>(x) - PictureLeft) / ScaleX;
  py = (static_cast<float>(y) - PictureTop) / ScaleY;
  if (px >= 0 && px < 800 && py >= 0 && py < 600) return true;
  // Without bars the picture covers the window and every position counts.
  if (PictureLeft == 0 && PictureTop == 0) return true;
  px = py = Nowhere;
  return false;
}
