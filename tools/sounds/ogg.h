#pragma once
#include <string>

#include "tools/sounds/dsp.h"

// Encodes stereo samples as Ogg Vorbis (quality -0.1 to 1). The stream's
// serial number is fixed, so the same samples give the same file.
bool WriteOggVorbis(const std::string& path, const Stereo& music, int rate, float quality);
