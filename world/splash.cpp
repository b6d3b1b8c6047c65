#include "world/splash.h"

Actor Splash;
