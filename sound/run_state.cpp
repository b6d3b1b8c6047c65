/*
 * Holds the sound layer's run state in one record, which a reset returns to its defaults.
 */
#include "sound/run_state.h"

// Constant-initialised, as in core/run_state.cpp.
constinit SoundRunState SoundRun;

constinit float& CurrentMusicVolume = SoundRun.CurrentMusicVolume;
constinit int& StartedVoiceLine = SoundRun.StartedVoiceLine;

void ResetSoundRunState() { SoundRun = {}; }
