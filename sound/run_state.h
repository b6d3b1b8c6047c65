#pragma once
#include "sound/sound.h"

// The run state of this layer, back to its start-of-run values with
// ResetSoundRunState.
//   sound.h: CurrentMusicVolume, StartedVoiceLine
void ResetSoundRunState();
