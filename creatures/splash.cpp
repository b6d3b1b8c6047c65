/*
 * Defines Splash, one program-wide Actor with the base class's empty update.
 */
#include "creatures/splash.h"

Actor Splash;
