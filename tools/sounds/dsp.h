#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// Small sound-making kit for the generator: a seeded random source,
// oscillators, filters, a reverb and the level tools.

constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<float>;

struct Stereo {
  Samples left;
  Samples right;
  explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
  size_t size() const { return left.size(); }
};

// xorshift64*: the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
  }
  float Unit() { return Next() * (1.0f / 4294967296.0f); }  // 0 to 1
  float Signed() { return Unit() * 2.0f - 1.0f; }           // -1 to 1
  float Range(float low, float high) { return low + (high - low) * Unit(); }

 private:
  uint64_t state_;
};

// Noise that wanders smoothly: a new random target every `period` samples,
// reached along a cosine.
class SmoothNoise {
 public:
  SmoothNoise(uint64_t seed, double period) : random_(seed), period_(period) {
    from_ = random_.Signed();
    to_ = random_.Signed();
  }
  float Next();

 private:
  Random random_;
  double period_;
  double phase_ = 0;
  float from_;
  float to_;
};

// Band-limited sawtooth (polyBLEP) with a free-running phase.
class Saw {
 public:
  explicit Saw(double phase = 0) : phase_(phase) {}
  float Next(double frequency, double rate);

 private:
  double phase_;
};

class Sine {
 public:
  explicit Sine(double phase = 0) : phase_(phase) {}
  float Next(double frequency, double rate) {
    const float value = static_cast<float>(std::sin(2 * Pi * phase_));
    phase_ += frequency / rate;
    phase_ -= std::floor(phase_);
    return value;
  }

 private:
  double phase_;
};

// Second-order section (RBJ cookbook shapes).
class Biquad {
 public:
  static Biquad LowPass(double rate, double frequency, double q);
  static Biquad HighPass(double rate, double frequency, double q);
  static Biquad BandPass(double rate, double frequency, double q);  // 0 dB at the peak
  static Biquad Peak(double rate, double frequency, double q, double gainDb);
  static Biquad LowShelf(double rate, double frequency, double gainDb);
  static Biquad HighShelf(double rate, double frequency, double gainDb);

  // Replaces the shape but keeps the state, for swept filters.
  void Retune(const Biquad& shape) {
    b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
  }
  float Process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  void Run(Samples& samples) {
    for (float& s : samples) s = Process(s);
  }

 private:
  static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// Schroeder-Moorer reverb: eight damped combs and four all-passes per side.
struct ReverbSettings {
  float roomSize = 0.8f;  // 0 to 1, longer tail
  float damping = 0.4f;   // 0 to 1, darker tail
  float wet = 0.3f;
  float dry = 1.0f;
  float width = 1.0f;
  float preDelayMs = 0.0f;
};

Stereo Reverberate(const Stereo& input, double rate, const ReverbSettings& settings);
Samples ReverberateMono(const Samples& input, double rate, const ReverbSettings& settings);

// Attack-hold-release envelope value at time t (seconds).
float Envelope(double t, double attack, double hold, double release);

float Peak(const Samples& samples);
// RMS over the loud part (the 50 ms windows within 30 dB of the loudest one),
// so that pauses do not lower the measure.
float ActiveRms(const Samples& samples, double rate);
float Db(float linear);
float FromDb(float db);
void Scale(Samples& samples, float gain);

// Brings the loud part to rmsDb and keeps peaks at or below peakDb, with a
// soft knee on the few peaks above that.
void Level(Samples& samples, double rate, float rmsDb, float peakDb);
void FadeEdges(Samples& samples, double rate, double fadeIn, double fadeOut);
// Cuts silence (below thresholdDb of the peak) from both ends, keeping margins.
Samples Trim(const Samples& samples, double rate, float thresholdDb, double keepBefore, double keepAfter);
// Reads samples at a different speed (cubic interpolation); ratio > 1 is higher and shorter.
Samples Resample(const Samples& samples, double ratio);
void MixInto(Samples& target, const Samples& source, size_t offset, float gain);

bool WriteWav(const std::string& path, const Samples& samples, int rate);
bool ReadWav(const std::string& path, Samples& samples, int& rate);
