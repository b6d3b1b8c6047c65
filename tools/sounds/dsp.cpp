/*
 * Implements the signal tools behind the generated sounds: noise and sawtooth sources, filters,
 * reverb, level control, editing and WAV files. Sources and filters carry their state from one
 * sample to the next, so one object serves one continuous signal. The reverb feeds parallel combs
 * into a chain of all-passes for each side, and its mono form runs the stereo one and adds the
 * sides. The level tools work on whole buffers, with Level relying on the measurements of
 * ActiveRms and Peak.
 */
#include "tools/sounds/dsp.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

// The cosine is flat at both ends, so successive targets join without a corner.
float SmoothNoise::Next() {
  const double t = phase_ / period_;
  const float blend = static_cast<float>(0.5 - 0.5 * std::cos(Pi * t));
  const float value = from_ + (to_ - from_) * blend;
  phase_ += 1.0;
  if (phase_ >= period_) {
    // Keeping the remainder instead of resetting to zero holds the average rate right when the
    // period is not a whole number.
    phase_ -= period_;
    from_ = to_;
    to_ = random_.Signed();
  }
  return value;
}

namespace {

// Correction that removes the step's aliasing around a discontinuity.
double PolyBlep(double t, double dt) {
  // Here t is the phase and dt the phase step per sample. The result runs from -1 to 0 in the step
  // after the wrap and from 0 to 1 in the step before it. Subtracted from the sawtooth, it pulls
  // both sides of the jump towards zero: at phase 0 the raw -1 becomes 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Saw::Next(double frequency, double rate) {
  // The cap of half a cycle keeps the two corrected zones, below dt and above 1 - dt, from
  // overlapping.
  const double dt = std::min(frequency / rate, 0.5);
  const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

// Divides by a0 so that Process needs no a0 term. The filter returned starts with zero state.
Biquad Biquad::Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad filter;
  filter.b0_ = b0 / a0;
  filter.b1_ = b1 / a0;
  filter.b2_ = b2 / a0;
  filter.a1_ = a1 / a0;
  filter.a2_ = a2 / a0;
  return filter;
}

Biquad Biquad::LowPass(double rate, double frequency, double q) {
  // The cap at 0.45 of the rate keeps w below Pi, where the sine and so alpha stay positive for a
  // positive q. The other shapes that use it rely on the same limit.
  const double w = 2 * Pi * std::min(frequency, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  // The gain is exactly 1 at 0 Hz, since both coefficient sums come to 2 - 2 * cw there.
  return Normalised((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::HighPass(double rate, double frequency, double q) {
  const double w = 2 * Pi * std::min(frequency, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  // The three numerator terms add up to zero, so a constant offset is removed completely.
  return Normalised((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::BandPass(double rate, double frequency, double q) {
  const double w = 2 * Pi * std::min(frequency, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  // Without a middle term the response is zero at 0 Hz and at half the rate, and it is 1 at the
  // centre whatever the q.
  return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::Peak(double rate, double frequency, double q, double gainDb) {
  // Dividing by 40 gives the square root of the wanted gain, because numerator and denominator
  // each contribute one factor of it at the centre. For 6 dB, a is about 1.41 and the centre gain
  // about 2. At 0 dB both halves are equal and the signal passes unchanged.
  const double a = std::pow(10.0, gainDb / 40);
  const double w = 2 * Pi * std::min(frequency, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Normalised(1 + alpha * a, -2 * cw, 1 - alpha * a, 1 + alpha / a, -2 * cw, 1 - alpha / a);
}

Biquad Biquad::LowShelf(double rate, double frequency, double gainDb) {
  const double a = std::pow(10.0, gainDb / 40);
  // The frequency is used as given, so the caller must keep it below half the rate.
  const double w = 2 * Pi * frequency / rate;
  // This alpha equals a q of 1 / sqrt(2). The shelf's gain is a * a at 0 Hz and falls to 1 at half
  // the rate.
  const double cw = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0);
  const double s = 2 * std::sqrt(a) * alpha;
  return Normalised(a * ((a + 1) - (a - 1) * cw + s), 2 * a * ((a - 1) - (a + 1) * cw),
                    a * ((a + 1) - (a - 1) * cw - s), (a + 1) + (a - 1) * cw + s, -2 * ((a - 1) + (a + 1) * cw),
                    (a + 1) + (a - 1) * cw - s);
}

Biquad Biquad::HighShelf(double rate, double frequency, double gainDb) {
  const double a = std::pow(10.0, gainDb / 40);
  const double w = 2 * Pi * std::min(frequency, rate * 0.45) / rate;
  const double cw = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0);
  const double s = 2 * std::sqrt(a) * alpha;
  // The mirror image of the low shelf: gain 1 at 0 Hz and a * a at half the rate.
  return Normalised(a * ((a + 1) + (a - 1) * cw + s), -2 * a * ((a - 1) + (a + 1) * cw),
                    a * ((a + 1) + (a - 1) * cw - s), (a + 1) - (a - 1) * cw + s, 2 * ((a - 1) - (a + 1) * cw),
                    (a + 1) - (a - 1) * cw - s);
}

namespace {

// A delay line that feeds itself through a one-pole low-pass, so each round trip loses treble
// first. The feedback must stay below 1 or the loop grows instead of dying out. The buffer holds
// at least one sample, so the index stays valid at tiny lengths.
class Comb {
 public:
  explicit Comb(size_t length) : buffer_(std::max<size_t>(length, 1)) {}
  float Process(float input, float feedback, float damping) {
    const float output = buffer_[index_];
    store_ = output * (1 - damping) + store_ * damping;
    buffer_[index_] = input + store_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return output;
  }

 private:
  std::vector<float> buffer_;
  size_t index_ = 0;
  float store_ = 0;
};

// Thickens the echoes. A single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one
// buffer length apart.
class AllPass {
 public:
  explicit AllPass(size_t length) : buffer_(std::max<size_t>(length, 1)) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  size_t index_ = 0;
};

// Delays in samples at 44100 Hz, about 25 to 37 ms for the combs. Their lengths differ so that the
// echoes do not pile up at the same moments.
constexpr std::array<int, 8> CombTunings = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> AllPassTunings = {556, 441, 341, 225};
constexpr int StereoSpread = 23;

struct ReverbSide {
  std::vector<Comb> combs;
  std::vector<AllPass> allPasses;
  ReverbSide(double rate, int spread) {
    // Keeps the delay times the same at other rates: at 22050 Hz the 1116 samples become 558.
    const double scale = rate / 44100.0;
    for (int t : CombTunings) combs.emplace_back(static_cast<size_t>((t + spread) * scale));
    for (int t : AllPassTunings) allPasses.emplace_back(static_cast<size_t>((t + spread) * scale));
  }
  float Process(float input, float feedback, float damping) {
    float sum = 0;
    for (Comb& comb : combs) sum += comb.Process(input, feedback, damping);
    for (AllPass& pass : allPasses) sum = pass.Process(sum);
    return sum;
  }
};

}  // namespace

Stereo Reverberate(const Stereo& input, double rate, const ReverbSettings& settings) {
  ReverbSide left(rate, 0), right(rate, StereoSpread);
  // A room size of 0 gives a feedback of 0.7 and 1 gives 0.98, so the loops decay across the
  // documented range.
  const float feedback = settings.roomSize * 0.28f + 0.7f;
  const float damping = settings.damping * 0.4f;
  // At width 1 each side hears only its own reverb; at width 0 both get the same half-and-half
  // mix.
  const float wet1 = settings.wet * (settings.width / 2 + 0.5f);
  const float wet2 = settings.wet * ((1 - settings.width) / 2);
  const size_t delay = static_cast<size_t>(settings.preDelayMs * 0.001 * rate);
  // The output is as long as the input, so a tail needs silence appended beforehand. Both channels
  // must have equal length, since size() looks only at the left one.
  Stereo output(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    // The test avoids wrapping the unsigned index during the pre-delay, when the reverb is fed
    // zeros.
    const size_t from = i >= delay ? i - delay : 0;
    const float in = i >= delay ? (input.left[from] + input.right[from]) * 0.015f : 0.0f;
    const float l = left.Process(in, feedback, damping);
    const float r = right.Process(in, feedback, damping);
    output.left[i] = l * wet1 + r * wet2 + input.left[i] * settings.dry;
    output.right[i] = r * wet1 + l * wet2 + input.right[i] * settings.dry;
  }
  return output;
}

Samples ReverberateMono(const Samples& input, double rate, const ReverbSettings& settings) {
  Stereo stereo;
  stereo.left = input;
  stereo.right = input;
  ReverbSettings mono = settings;
  mono.wet *= 0.5f;  // both sides carry the input
  mono.dry *= 0.5f;
  Stereo output = Reverberate(stereo, rate, mono);
  Samples result(input.size());
  // With dry at 1 each side carries half the input, and the sum restores it. The two wet weights
  // always add up to wet, so width has no effect on the mono result.
  for (size_t i = 0; i < result.size(); ++i) result[i] = output.left[i] + output.right[i];
  return result;
}

// Raised-cosine slopes meet the hold without a corner; halfway through the attack the value is
// 0.5. A zero attack or release skips its branch, so nothing is divided by zero.
float Envelope(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(Pi * t / attack));
  t -= attack;
  if (t < hold) return 1;
  t -= hold;
  if (t < release) return static_cast<float>(0.5 + 0.5 * std::cos(Pi * t / release));
  return 0;
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

float ActiveRms(const Samples& samples, double rate) {
  const size_t window = std::max<size_t>(1, static_cast<size_t>(rate * 0.05));
  std::vector<double> energies;
  for (size_t start = 0; start < samples.size(); start += window) {
    const size_t end = std::min(samples.size(), start + window);
    double sum = 0;
    for (size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
    // The last window may be short, so it is averaged over its own length.
    energies.push_back(sum / double(end - start));
  }
  if (energies.empty()) return 0;
  const double loudest = *std::max_element(energies.begin(), energies.end());
  double sum = 0;
  int count = 0;
  for (double e : energies) {
    // Energies are squares, so 0.001 means 30 dB. If the loudest window has an RMS of 0.5, those
    // down to about 0.016 count. In pure silence each window passes and the result is 0.
    if (e >= loudest * 0.001) {
      sum += e;
      ++count;
    }
  }
  return static_cast<float>(std::sqrt(sum / std::max(count, 1)));
}

// The floor keeps the logarithm finite: silence reads as -180 dB.
float Db(float linear) { return 20.0f * std::log10(std::max(linear, 1e-9f)); }
float FromDb(float db) { return std::pow(10.0f, db / 20.0f); }

void Scale(Samples& samples, float gain) {
  for (float& s : samples) s *= gain;
}

void Level(Samples& samples, double rate, float rmsDb, float peakDb) {
  const float rms = ActiveRms(samples, rate);
  const float peak = Peak(samples);
  // An empty or silent sound is left as it is, which also avoids dividing by zero below.
  if (rms <= 0 || peak <= 0) return;
  const float ceiling = FromDb(peakDb);
  // Limit the loudest transients by at most 4 dB; beyond that the whole sound
  // comes down instead.
  const float gain = std::min(FromDb(rmsDb) / rms, ceiling * 1.6f / peak);
  // Below 0.7 of the ceiling the gain is purely linear. Above it tanh bends the curve, starting
  // with slope 1 and never passing the ceiling. Example: RMS 0.1 and peak 0.8 with targets of -17
  // and -1.5 dB give a gain of 1.41; the peak would reach 1.13 and is bent to about 0.835.
  const float knee = ceiling * 0.7f;
  for (float& s : samples) {
    const float x = s * gain;
    const float magnitude = std::fabs(x);
    if (magnitude <= knee) {
      s = x;
    } else {
      const float soft = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
      s = std::copysign(soft, x);
    }
  }
}

void FadeEdges(Samples& samples, double rate, double fadeIn, double fadeOut) {
  // Fades longer than the sound are cut to its length, and where the two overlap their gains
  // multiply. A fade of no samples skips its loop, so there is no division by zero.
  const size_t in = std::min(samples.size(), static_cast<size_t>(fadeIn * rate));
  const size_t out = std::min(samples.size(), static_cast<size_t>(fadeOut * rate));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / in));
  for (size_t i = 0; i < out; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / out));
  }
}

Samples Trim(const Samples& samples, double rate, float thresholdDb, double keepBefore, double keepAfter) {
  // The threshold follows the sound's own peak. For a silent sound it is 0, nothing lies below it,
  // and nothing is cut.
  const float threshold = Peak(samples) * FromDb(thresholdDb);
  size_t first = 0, last = samples.size();
  while (first < samples.size() && std::fabs(samples[first]) < threshold) ++first;
  while (last > first && std::fabs(samples[last - 1]) < threshold) --last;
  const size_t before = static_cast<size_t>(keepBefore * rate);
  const size_t after = static_cast<size_t>(keepAfter * rate);
  // Margins stop at the ends of the sound; the comparison keeps the unsigned subtraction from
  // wrapping.
  first = first > before ? first - before : 0;
  last = std::min(samples.size(), last + after);
  return Samples(samples.begin() + first, samples.begin() + last);
}

Samples Resample(const Samples& samples, double ratio) {
  if (samples.empty()) return {};
  // The ratio must be above zero. A ratio of 2 halves the length and raises the sound an octave.
  const size_t length = static_cast<size_t>(samples.size() / ratio);
  Samples result(length);
  // Reads beyond either end count as silence, since the curve needs one sample before and two
  // after the position.
  auto at = [&](long i) { return i < 0 || i >= static_cast<long>(samples.size()) ? 0.0f : samples[i]; };
  for (size_t i = 0; i < length; ++i) {
    const double position = i * ratio;
    const long k = static_cast<long>(position);
    const float t = static_cast<float>(position - k);
    const float p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    // A Catmull-Rom curve: it gives p1 at t = 0 and p2 at t = 1, so at a ratio of 1 the samples
    // come back unchanged.
    result[i] = p1 + 0.5f * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
  }
  return result;
}

void MixInto(Samples& target, const Samples& source, size_t offset, float gain) {
  // The target grows with zeros and never shrinks. The source must be a different vector, because
  // the resize and the sums would alter it while it is read.
  if (target.size() < offset + source.size()) target.resize(offset + source.size());
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

namespace {

// WAV stores the low byte first; shifting gives that order whatever the machine's own.
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// The top byte is widened before the shift, since shifting it as an int could run into the sign
// bit.
uint32_t Get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool WriteWav(const std::string& path, const Samples& samples, int rate) {
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + bytes);
  out += "RIFF";
  // Counts all that follows these first eight bytes: the remaining 36 of the 44 header bytes plus
  // the samples.
  Put32(out, 36 + bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, bytes);
  for (float s : samples) {
    // Without the clamp, a value above 1 would overflow 16 bits and wrap to the opposite sign.
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

// Averages the channels into one. A file that cannot be opened reads as empty and fails the size
// test. On false, samples is unchanged, but rate may already have been set.
bool ReadWav(const std::string& path, Samples& samples, int& rate) {
  std::ifstream file(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (data.size() < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return false;
  }
  int channels = 0, bits = 0;
  size_t pos = 12;
  while (pos + 8 <= data.size()) {
    const uint32_t size = Get32(bytes + pos + 4);
    const size_t body = pos + 8;
    // espeak-ng streams its output and may leave the data size unset.
    const size_t available = std::min<size_t>(size, data.size() - body);
    // The 16-byte minimum covers each field read below. A shorter chunk is skipped, which leaves
    // channels at 0 and makes the data chunk fail.
    if (std::memcmp(bytes + pos, "fmt ", 4) == 0 && available >= 16) {
      if (Get16(bytes + body) != 1) return false;
      channels = Get16(bytes + body + 2);
      rate = static_cast<int>(Get32(bytes + body + 4));
      bits = Get16(bytes + body + 14);
    } else if (std::memcmp(bytes + pos, "data", 4) == 0) {
      if (bits != 16 || channels < 1) return false;
      // Rounding down drops an incomplete last frame.
      const size_t frames = available / (2 * channels);
      samples.assign(frames, 0.0f);
      for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          sum += static_cast<int16_t>(Get16(bytes + body + (i * channels + c) * 2)) / 32768.0f;
        }
        samples[i] = sum / channels;
      }
      return true;
    }
    // Chunks are padded to an even length, so one of 5 bytes is followed by a filler byte.
    pos = body + size + (size & 1);
  }
  return false;
}
