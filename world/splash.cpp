/*
 * Holds the one splash, hidden by making its target equal its position.
 */
#include "world/splash.h"

Actor Splash;

void HideSplash() {
  Splash.x = Splash.y = -100;
  Splash.targetX = Splash.targetY = -100;
}
