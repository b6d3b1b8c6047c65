#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A WAV file's samples as floats from -1 to 1, one block per channel.
struct PcmSound {
  int channels = 0;
  int sampleRate = 0;
  size_t frames = 0;
  std::vector<float> samples;  // channel c's frame f at c * frames + f
};

// Uncompressed 8- or 16-bit WAV with one or two channels; false for anything
// else or a file whose chunks do not fit it.
bool DecodeWav(const uint8_t* data, size_t size, PcmSound& sound);
