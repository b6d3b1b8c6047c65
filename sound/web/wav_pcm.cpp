/*
 * Turns the bytes of a WAV file into float samples. DecodeWav checks the header, walks the chunks
 * up to the samples, then checks the format and converts. The result is emptied first and filled
 * only after every check, so a refused file leaves it empty.
 */
#include "sound/web/wav_pcm.h"

#include <cstring>

namespace {

uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened first, because 128 or more shifted by 24 does not fit an int.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

bool DecodeWav(const uint8_t* data, size_t size, PcmSound& sound) {
  sound = PcmSound{};
  if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    return false;
  }
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const uint8_t* samples = nullptr;
  size_t sampleBytes = 0;
  for (size_t at = 12; at + 8 <= size;) {
    const uint8_t* chunk = data + at;
    const size_t length = Read32(chunk + 4);
    const size_t body = at + 8;
    const size_t available = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || length > available) return false;
      format = int(Read16(chunk + 8));
      channels = int(Read16(chunk + 10));
      rate = Read32(chunk + 12);
      bits = int(Read16(chunk + 22));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      samples = data + body;
      // A data chunk cut short by the file's end keeps what is there.
      sampleBytes = length < available ? length : available;
      // A format chunk after the samples is not reached: format stays 0 and the file is refused.
      break;
    }
    if (length > available) return false;
    // Chunks are padded to an even length, so a 5-byte body advances 6.
    at = body + length + (length & 1);
  }
  if (format != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 ||
      rate > 384000 || !samples) {
    return false;
  }
  const size_t frameBytes = size_t(channels) * size_t(bits / 8);
  sound.channels = channels;
  sound.sampleRate = int(rate);
  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames.
  sound.frames = sampleBytes / frameBytes;
  sound.samples.resize(sound.frames * size_t(channels));
  for (size_t f = 0; f < sound.frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      const uint8_t* s = samples + f * frameBytes + size_t(c) * size_t(bits / 8);
      // 8-bit samples are unsigned around 128, so 0 becomes -1 and 255 about 0.992; 16-bit ones
      // are signed.
      const float value = bits == 8 ? (float(s[0]) - 128.0f) / 128.0f : float(int16_t(Read16(s))) / 32768.0f;
      sound.samples[size_t(c) * sound.frames + f] = value;
    }
  }
  return true;
}
