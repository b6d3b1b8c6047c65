#include "sound/sound_table.h"

// clang-format off
const char* const SoundFiles[SoundCount] = {
    "Data\\Sounds\\dog0.wav",   "Data\\Sounds\\dog1.wav",   "Data\\Sounds\\dog2.wav",
    "Data\\Sounds\\gfear0.wav", "Data\\Sounds\\gfear1.wav", "Data\\Sounds\\gfear2.wav",
    "Data\\Sounds\\gfear3.wav", "Data\\Sounds\\gfear4.wav", "Data\\Sounds\\gfear5.wav",
    "Data\\Sounds\\gfear6.wav", "Data\\Sounds\\gfear7.wav", "Data\\Sounds\\gtalk0.wav",
    "Data\\Sounds\\gtalk1.wav", "Data\\Sounds\\gtalk2.wav", "Data\\Sounds\\gtalk3.wav",
    "Data\\Sounds\\gtalk4.wav", "Data\\Sounds\\gtalk5.wav", "Data\\Sounds\\gtalk6.wav",
    "Data\\Sounds\\gtalk7.wav", "Data\\Sounds\\gtalk8.wav", "Data\\Sounds\\wcome0.wav",
    "Data\\Sounds\\wcome1.wav", "Data\\Sounds\\wcome2.wav", "Data\\Sounds\\wcome3.wav",
    "Data\\Sounds\\wcrist0.wav", "Data\\Sounds\\wcrist1.wav", "Data\\Sounds\\wcrist2.wav",
    "Data\\Sounds\\wcrist3.wav", "Data\\Sounds\\wcrist4.wav", "Data\\Sounds\\wcrist5.wav",
    "Data\\Sounds\\wcrist6.wav", "Data\\Sounds\\wcrist7.wav", "Data\\Sounds\\wcrist8.wav",
    "Data\\Sounds\\wdog0.wav",  "Data\\Sounds\\wdog1.wav",  "Data\\Sounds\\wfear0.wav",
    "Data\\Sounds\\wfear1.wav", "Data\\Sounds\\wfear2.wav", "Data\\Sounds\\wfear3.wav",
    "Data\\Sounds\\wfear4.wav",
    // Slot 40 loads the same cry as slot 39 a second time, into its own slot.
    "Data\\Sounds\\wfear4.wav",
    "Data\\Sounds\\wwater0.wav", "Data\\Sounds\\wwater1.wav", "Data\\Sounds\\wwater2.wav",
    "Data\\Sounds\\wwater3.wav", "Data\\Sounds\\wwater4.wav",
};
// clang-format on

const char* const MusicFile = "Data\\Sounds\\theme.ogg";
