/*
 * Moves the ghost from point to point by setting a target and letting the actor's steering carry
 * it there.
 */
#include "world/menu_ghost.h"

#include <cmath>

namespace {

constexpr float Path[7][2] = {{900, -150}, {700, 50}, {450, -50}, {250, 50}, {100, 200}, {-50, 250}, {-300, 100}};

}  // namespace

MenuGhost::MenuGhost() {
  speed = 1.0f;
  for (int i = 0; i < 7; ++i) {
    points[i][0] = Path[i][0];
    points[i][1] = Path[i][1];
  }
  x = targetX = points[0][0];
  y = targetY = points[0][1];
}

void MenuGhost::update(const FrameStep& step) {
  phase += 0.05f * step.frameScale;
  bob = std::sin(phase);

  // The comparison is exact, so the path advances only once the ghost stands precisely on its
  // point.
  if (nextPoint >= 0 && nextPoint < MaxPoints && x == points[nextPoint][0] && y == points[nextPoint][1]) {
    nextPoint += 1;
    if (nextPoint >= pointCount || nextPoint >= MaxPoints) {
      // Past point 6 it jumps to (900, -150), and the next update aims it at point 1.
      nextPoint = 0;
      x = targetX = points[0][0];
      y = targetY = points[0][1];
    }
    targetX = points[nextPoint][0];
    targetY = points[nextPoint][1];
  }
  steer(step);
}
