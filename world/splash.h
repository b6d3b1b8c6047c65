#pragma once
#include "world/actor.h"

// The flying water of a throw: released from the player toward where the
// victim stood, steered and animated by the play frame.
extern Actor Splash;

// Puts the water out of sight, above the field's top-left corner, standing
// still there: at start-up and whenever a level is replaced, so that water
// thrown in the old level does not hang in the new one.
void HideSplash();
