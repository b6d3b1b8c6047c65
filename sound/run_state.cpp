#include "sound/run_state.h"

void ResetSoundRunState() {
  CurrentMusicVolume = 0.0f;
  StartedVoiceLine = -1;
}
