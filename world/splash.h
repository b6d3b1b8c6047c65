#pragma once
#include "world/actor.h"

// The flying water of a throw: released from the player toward where the
// victim stood, steered and animated by the play frame.
extern Actor Splash;
