#pragma once
#include <string>

#include "platform/language.h"
#include "tools/sounds/dsp.h"

// Every effect is made at this rate, mono, 16-bit.
constexpr int EffectRate = 22050;

// The character's voice lines, spoken by espeak-ng in each shipped language and
// finished here. name is the file name without extension (wcome0, wfear4,
// ...). False when the speech could not be made or does not fit the time of
// the action it goes with.
bool MakeVoiceLine(const std::string& name, GameLanguage language, const std::string& espeak,
                   const std::string& workFolder, Samples& result);
bool IsVoiceLine(const std::string& name);

// The creatures' sounds: gtalk0-8, gfear0-7, dog0-2. False for any other name.
bool MakeCreatureSound(const std::string& name, Samples& result);

// The background music: a seamless stereo loop at 44.1 kHz.
constexpr int MusicRate = 44100;
Stereo MakeTheme();
