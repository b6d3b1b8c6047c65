#include <algorithm>
#include <array>
#include <vector>

#include "tools/sounds/effects.h"

// "Night watch": a slow loop in D minor at 60 beats a minute, three sections
// of sixteen bars of four beats (3 min 12 s):
//   A  pads hold two bars per chord over a low drone; a music box plays the
//      tune; a wordless choir comes in halfway; a distant bell now and then.
//   B  the tune goes to F major and lower: the choir carries it in long notes
//      over a slow heartbeat of the bass, while the music box answers with
//      the tune turned upside down, sparse and high; the wind rises.
//   A' the tune returns an octave up over the first chords with the choir
//      throughout and more bells, and its last chord leads back to A.
// Wind moves underneath all of it. Everything is rendered with its tail
// running past the loop's end, and the tail is folded back onto the start, so
// the loop joins without a seam; the last seconds are brought to the level of
// the first half-second so the loop does not jump in loudness either.

namespace {

constexpr double Rate = MusicRate;
constexpr double Beat = 1.0;  // seconds
constexpr int SectionBars = 16;
constexpr double SectionSeconds = SectionBars * 4 * Beat;
constexpr int Sections = 3;
constexpr double LoopSeconds = Sections * SectionSeconds;
constexpr double TailSeconds = 9.0;
constexpr size_t LoopFrames = static_cast<size_t>(LoopSeconds * Rate);
constexpr size_t TotalFrames = static_cast<size_t>((LoopSeconds + TailSeconds) * Rate);

double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Constant-power pan, -1 left to 1 right.
void PanGains(float pan, float& left, float& right) {
  const double angle = (pan + 1.0) * Pi / 4.0;
  left = static_cast<float>(std::cos(angle));
  right = static_cast<float>(std::sin(angle));
}

struct Chord {
  std::array<int, 5> notes;  // 0 = unused
  int root;                  // bass note
};

// Two bars each. The Eb major of bar 13 is the unsettling turn; the A7 at the
// end leads back to the D minor of the start.
const Chord ProgressionA[8] = {
    {{50, 57, 62, 65, 69}, 38},  // Dm
    {{46, 53, 57, 62, 65}, 34},  // Bbmaj7
    {{43, 50, 58, 64, 67}, 31},  // Gm6
    {{45, 52, 57, 62, 64}, 33},  // Asus4, resolving to A in its second bar
    {{50, 57, 64, 65, 69}, 38},  // Dm9
    {{43, 50, 55, 58, 62}, 31},  // Gm
    {{51, 58, 62, 67, 0}, 39},   // Ebmaj7
    {{45, 52, 55, 61, 64}, 33},  // A7
};

// The middle section in the relative major, darkening on its way back.
const Chord ProgressionB[8] = {
    {{41, 48, 53, 57, 64}, 29},  // Fmaj7
    {{40, 48, 52, 55, 60}, 28},  // C/E
    {{38, 45, 50, 53, 57}, 26},  // Dm
    {{46, 50, 53, 58, 62}, 34},  // Bb
    {{43, 50, 53, 58, 65}, 31},  // Gm7
    {{48, 52, 55, 60, 64}, 36},  // C
    {{45, 50, 52, 57, 64}, 33},  // Asus4
    {{45, 49, 52, 55, 61}, 33},  // A7
};

struct Note {
  double beat;
  int midi;
  float velocity;
};

// The music-box tune, in beats from the loop's start.
const Note Tune[] = {
    {0, 69, 0.9f},   {1, 74, 0.8f},   {2, 77, 0.85f},  {3, 76, 0.75f},    {4.5, 74, 0.8f},   {6, 69, 0.7f},
    {8, 70, 0.85f},  {9, 74, 0.75f},  {10, 77, 0.8f},  {11, 81, 0.85f},   {12.5, 79, 0.75f}, {14, 77, 0.7f},
    {16, 67, 0.85f}, {17, 70, 0.75f}, {18, 74, 0.8f},  {19.5, 76, 0.8f},  {20.5, 74, 0.7f},  {22, 70, 0.7f},
    {24, 69, 0.85f}, {25, 73, 0.8f},  {26, 76, 0.8f},  {27, 74, 0.7f},    {28.5, 73, 0.75f}, {30, 69, 0.7f},
    {32, 74, 0.9f},  {33, 76, 0.75f}, {34, 77, 0.8f},  {35, 81, 0.85f},   {36.5, 77, 0.75f}, {38, 76, 0.7f},
    {40, 74, 0.85f}, {41, 70, 0.75f}, {42, 67, 0.75f}, {43.5, 69, 0.7f},  {44.5, 70, 0.75f}, {46, 74, 0.7f},
    {48, 75, 0.9f},  {49, 74, 0.75f}, {50, 70, 0.8f},  {51.5, 67, 0.7f},  {52.5, 70, 0.75f}, {54, 74, 0.7f},
    {56, 73, 0.85f}, {57, 76, 0.8f},  {58, 79, 0.8f},  {59.5, 77, 0.75f}, {60.5, 76, 0.7f},  {62, 73, 0.7f},
    {63, 64, 0.6f},
};

// Adds a pad note: three detuned saws through a slowly breathing low-pass.
void Pad(Stereo& out, double start, double length, int midi, float gain, float pan) {
  const size_t first = static_cast<size_t>(start * Rate);
  const double attack = 2.2, release = 3.0;
  const size_t frames = static_cast<size_t>((length + release) * Rate);
  const double detune[3] = {-0.07, 0.0, 0.07};
  const float spread[3] = {-0.35f, 0.0f, 0.35f};
  for (int v = 0; v < 3; ++v) {
    Saw saw(0.31 * v + midi * 0.017);
    Biquad filter;
    float left, right;
    PanGains(std::clamp(pan + spread[v], -1.0f, 1.0f), left, right);
    const double frequency = Hz(midi + detune[v]);
    for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
      const double t = (first + i) / Rate;
      if (i % 64 == 0) {
        // The brightness breathes twice per loop.
        const double cutoff = 650 + 450 * (0.5 - 0.5 * std::cos(2 * Pi * t / (LoopSeconds / 2)));
        filter.Retune(Biquad::LowPass(Rate, cutoff, 0.8));
      }
      const float env = Envelope(i / Rate, attack, length - attack, release);
      const float s = filter.Process(saw.Next(frequency, Rate)) * env * gain;
      out.left[first + i] += s * left;
      out.right[first + i] += s * right;
    }
  }
}

// A sine bass note with a little second harmonic.
void Bass(Stereo& out, double start, double length, int midi, float gain) {
  const size_t first = static_cast<size_t>(start * Rate);
  const size_t frames = static_cast<size_t>((length + 2.5) * Rate);
  Sine fundamental, second;
  const double f = Hz(midi);
  for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
    const float env = Envelope(i / Rate, 1.2, length - 1.2, 2.5);
    const float s = (fundamental.Next(f, Rate) + 0.25f * second.Next(2 * f, Rate)) * env * gain;
    out.left[first + i] += s;
    out.right[first + i] += s;
  }
}

// A music-box tine: a bright, quickly fading partial set over a clean tone.
void MusicBox(Stereo& out, double start, int midi, float velocity, float pan) {
  struct Partial {
    double ratio;
    float level;
    double decay;  // seconds to fall by 1/e
  };
  const Partial partials[] = {
      {1.0, 1.0f, 1.6}, {2.0, 0.18f, 0.6}, {3.01, 0.1f, 0.35}, {5.43, 0.07f, 0.18}, {8.9, 0.03f, 0.08}};
  const size_t first = static_cast<size_t>(start * Rate);
  float left, right;
  PanGains(pan, left, right);
  const double f = Hz(midi);
  for (const Partial& p : partials) {
    Sine tone(0.0);
    // Seven decay times take a partial 60 dB down: no audible cut.
    const size_t frames = static_cast<size_t>(7 * p.decay * Rate);
    for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
      const double t = i / Rate;
      const float attack = static_cast<float>(std::min(1.0, t / 0.003));
      const float s =
          tone.Next(f * p.ratio, Rate) * p.level * velocity * attack * static_cast<float>(std::exp(-t / p.decay));
      out.left[first + i] += s * left;
      out.right[first + i] += s * right;
    }
  }
}

// A church bell far off: the hum, prime, minor-third tierce, quint and
// nominal of a tuned bell, each fading at its own pace.
void Bell(Stereo& out, double start, int midi, float gain) {
  struct Partial {
    double ratio;
    float level;
    double decay;
  };
  const Partial partials[] = {{0.5, 0.6f, 4.5},  {1.0, 0.8f, 3.5},  {1.19, 0.5f, 2.8},  {1.5, 0.3f, 2.2},
                              {2.0, 0.45f, 2.0}, {2.52, 0.2f, 1.3}, {2.66, 0.15f, 1.1}, {4.07, 0.08f, 0.6}};
  const size_t first = static_cast<size_t>(start * Rate);
  const double f = Hz(midi);
  for (const Partial& p : partials) {
    Sine tone(0.0);
    Sine beat(0.25);
    const size_t frames = static_cast<size_t>(7 * p.decay * Rate);
    for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
      const double t = i / Rate;
      const float attack = static_cast<float>(std::min(1.0, t / 0.006));
      // Slight beating of each partial, as in a real casting.
      const float shimmer = 1.0f + 0.08f * beat.Next(0.7 + p.ratio * 0.3, Rate);
      const float s =
          tone.Next(f * p.ratio, Rate) * p.level * gain * attack * shimmer * static_cast<float>(std::exp(-t / p.decay));
      out.left[first + i] += s * 0.8f;
      out.right[first + i] += s;
    }
  }
}

// A wordless "oo" of a few distant voices on one note.
void Choir(Stereo& out, double start, double length, int midi, float gain, uint64_t seed) {
  const size_t first = static_cast<size_t>(start * Rate);
  const size_t frames = static_cast<size_t>((length + 2.5) * Rate);
  for (int singer = 0; singer < 3; ++singer) {
    Random random(seed * 7 + singer);
    Saw saw(random.Unit());
    Biquad f1 = Biquad::BandPass(Rate, 400, 5), f2 = Biquad::BandPass(Rate, 800, 8),
           f3 = Biquad::BandPass(Rate, 2700, 10);
    const double detune = 1.0 + (singer - 1) * 0.004;
    const double vibratoRate = 4.6 + singer * 0.4;
    const double vibratoPhase = random.Unit();
    float left, right;
    PanGains(-0.6f + 0.6f * singer, left, right);
    const double f = Hz(midi) * detune;
    for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
      const double t = i / Rate;
      const double pitch = f * (1.0 + 0.012 * std::sin(2 * Pi * (vibratoRate * t + vibratoPhase)));
      const float breath = random.Signed() * 0.25f;
      const float src = saw.Next(pitch, Rate) * 0.75f + breath;
      const float v = f1.Process(src) + 0.5f * f2.Process(src) + 0.12f * f3.Process(src);
      const float s = v * Envelope(t, 1.8, length - 1.8, 2.5) * gain;
      out.left[first + i] += s * left;
      out.right[first + i] += s * right;
    }
  }
}

// Wind through the graves: noise in two moving bands, rising and falling
// with a period that divides the loop.
void Wind(Stereo& out, float gain) {
  for (int side = 0; side < 2; ++side) {
    Random noise(900 + side);
    Biquad body, whistle;
    Samples& channel = side == 0 ? out.left : out.right;
    for (size_t i = 0; i < LoopFrames; ++i) {
      const double t = i / Rate;
      const double phase = 2 * Pi * t / LoopSeconds;
      if (i % 64 == 0) {
        body.Retune(Biquad::BandPass(Rate, 420 + 220 * std::sin(2 * phase + side), 1.2));
        whistle.Retune(Biquad::BandPass(Rate, 950 + 380 * std::sin(3 * phase + 1.3 * side), 14));
      }
      const float swell = static_cast<float>(0.35 + 0.65 * std::pow(0.5 + 0.5 * std::sin(4 * phase - 1.0 + side), 2));
      const float n = noise.Signed();
      channel[i] += (body.Process(n) + 0.5f * whistle.Process(n)) * swell * gain;
    }
  }
}

void Add(Stereo& target, const Stereo& source, float gain) {
  for (size_t i = 0; i < target.size(); ++i) {
    target.left[i] += source.left[i] * gain;
    target.right[i] += source.right[i] * gain;
  }
}

// Loudness of a stretch of both channels.
double Rms(const Stereo& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count && i < s.size(); ++i)
    sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
  return std::sqrt(sum / (2.0 * std::max<size_t>(count, 1)));
}

void BalanceChannels(Stereo& s) {
  double left = 0, right = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    left += double(s.left[i]) * s.left[i];
    right += double(s.right[i]) * s.right[i];
  }
  if (left <= 0 || right <= 0) return;
  const double mean = std::sqrt(std::sqrt(left * right));
  Scale(s.left, static_cast<float>(mean / std::sqrt(left)));
  Scale(s.right, static_cast<float>(mean / std::sqrt(right)));
}

// Folds the tail that runs past the loop's end onto its start, after bringing
// the loop's last seconds (and so the tail that continues them) to the level
// of its first half-second: looping then neither cuts a sound nor jumps in
// loudness. A few rounds settle it, since the folded tail is part of the start.
Stereo FoldToLevelSeam(const Stereo& full) {
  constexpr double Ramp = 6.0;  // seconds over which the end is eased
  const size_t half = static_cast<size_t>(0.5 * Rate);
  const size_t rampFrames = static_cast<size_t>(Ramp * Rate);
  double endGain = 1.0;
  Stereo loop(LoopFrames);
  for (int round = 0; round < 6; ++round) {
    loop = Stereo(LoopFrames);
    for (size_t i = 0; i < full.size(); ++i) {
      double g = 1.0;
      if (i >= LoopFrames) {
        g = endGain;
      } else if (i + rampFrames > LoopFrames) {
        const double t = double(i + rampFrames - LoopFrames) / rampFrames;
        g = 1.0 + (endGain - 1.0) * (0.5 - 0.5 * std::cos(Pi * t));
      }
      loop.left[i % LoopFrames] += static_cast<float>(full.left[i] * g);
      loop.right[i % LoopFrames] += static_cast<float>(full.right[i] * g);
    }
    const double first = Rms(loop, 0, half), last = Rms(loop, LoopFrames - half, half);
    if (last <= 0) break;
    endGain *= first / last;
  }
  return loop;
}

// Pads of one section: five voices per chord, two bars each. The Asus4 of
// the first progression resolves to A in its second bar.
void SectionPads(Stereo& pads, const Chord (&progression)[8], double sectionStart, float gain) {
  for (int c = 0; c < 8; ++c) {
    const Chord& chord = progression[c];
    const double start = sectionStart + c * 8 * Beat;
    for (int n = 0; n < 5; ++n) {
      if (!chord.notes[n]) continue;
      const float pan = -0.5f + 0.25f * n;
      if (&progression == &ProgressionA && c == 3 && chord.notes[n] == 62) {
        Pad(pads, start, 4 * Beat + 1.0, 62, gain, pan);
        Pad(pads, start + 4 * Beat, 4 * Beat + 0.5, 61, gain, pan);
      } else {
        Pad(pads, start, 8 * Beat + 0.5, chord.notes[n], gain, pan);
      }
    }
  }
}

// Plays the tune from sectionStart, moved by `transpose` semitones; with
// `mirror` the tune is turned upside down around its first note.
void PlayTune(Stereo& box, double sectionStart, int transpose, bool mirror, float velocity, uint64_t seed,
              int everyNth) {
  Random humanise(seed);
  int index = 0;
  for (const Note& note : Tune) {
    const double start = sectionStart + note.beat * Beat + humanise.Range(-0.012f, 0.012f);
    if (index++ % everyNth != 0) continue;
    const int midi = (mirror ? 2 * Tune[0].midi - note.midi : note.midi) + transpose;
    const float pan = std::clamp((midi - 72) / 12.0f, -0.6f, 0.6f);
    MusicBox(box, std::max(0.0, start), midi, note.velocity * velocity, pan);
  }
}

}  // namespace

Stereo MakeTheme() {
  Stereo dry(TotalFrames), send(TotalFrames);
  // Each part is rendered on its own, then goes to the mix and to the hall.
  auto part = [&](float dryGain, float sendGain, auto render) {
    Stereo out(TotalFrames);
    render(out);
    Add(dry, out, dryGain);
    Add(send, out, sendGain);
  };
  const double a = 0, b = SectionSeconds, a2 = 2 * SectionSeconds;

  part(1.0f, 0.6f, [&](Stereo& pads) {
    SectionPads(pads, ProgressionA, a, 0.042f);
    SectionPads(pads, ProgressionB, b, 0.036f);
    SectionPads(pads, ProgressionA, a2, 0.042f);
  });
  part(1.0f, 0.0f, [&](Stereo& bass) {
    for (int c = 0; c < 8; ++c) {
      Bass(bass, a + c * 8 * Beat, 8 * Beat, ProgressionA[c].root, 0.1f);
      Bass(bass, a2 + c * 8 * Beat, 8 * Beat, ProgressionA[c].root, 0.1f);
      // The heartbeat of the middle section: the root on every second beat.
      for (int beat = 0; beat < 8; beat += 2)
        Bass(bass, b + (c * 8 + beat) * Beat, 0.5 * Beat, ProgressionB[c].root + 12, 0.09f);
    }
  });
  part(1.0f, 1.0f, [&](Stereo& choir) {
    // A: the choir doubles the two highest chord tones in the second half.
    for (int c = 4; c < 8; ++c) {
      for (int n = 3; n < 5; ++n) {
        const int midi = ProgressionA[c].notes[n];
        if (midi) Choir(choir, a + c * 8 * Beat, 8 * Beat, midi, 0.13f, c * 10 + n);
      }
    }
    // B: the choir sings the tune in long notes, one per bar, in F major.
    for (int bar = 0; bar < SectionBars; ++bar) {
      const Note* held = nullptr;
      for (const Note& note : Tune)
        if (note.beat >= bar * 4 && !held) held = &note;
      if (held) Choir(choir, b + bar * 4 * Beat, 4 * Beat, held->midi - 9, 0.12f, 500 + bar);
    }
    // A': the choir holds the top of every chord.
    for (int c = 0; c < 8; ++c) {
      const int midi = ProgressionA[c].notes[4] ? ProgressionA[c].notes[4] : ProgressionA[c].notes[3];
      Choir(choir, a2 + c * 8 * Beat, 8 * Beat, midi, 0.11f, 900 + c);
    }
  });
  part(0.28f, 0.3f, [&](Stereo& box) {
    PlayTune(box, a, 0, false, 1.0f, 77, 1);
    PlayTune(box, b, 3, true, 0.7f, 78, 3);
    PlayTune(box, a2, 12, false, 0.8f, 79, 1);
  });
  part(1.0f, 1.0f, [&](Stereo& bells) {
    Bell(bells, a + 16 * Beat, 50, 0.2f);
    Bell(bells, a + 32 * Beat, 50, 0.22f);
    Bell(bells, a + 48 * Beat, 45, 0.16f);
    Bell(bells, b + 32 * Beat, 41, 0.18f);
    Bell(bells, a2, 50, 0.22f);
    Bell(bells, a2 + 16 * Beat, 57, 0.18f);
    Bell(bells, a2 + 32 * Beat, 50, 0.22f);
    Bell(bells, a2 + 48 * Beat, 45, 0.18f);
  });
  part(1.0f, 0.5f, [](Stereo& wind) { Wind(wind, 0.28f); });

  ReverbSettings hall;
  hall.roomSize = 0.9f;
  hall.damping = 0.5f;
  hall.wet = 1.0f;
  hall.dry = 0.0f;
  hall.preDelayMs = 30;
  Add(dry, Reverberate(send, Rate, hall), 0.6f);

  Biquad lowCutL = Biquad::HighPass(Rate, 35, 0.7), lowCutR = Biquad::HighPass(Rate, 35, 0.7);
  lowCutL.Run(dry.left);
  lowCutR.Run(dry.right);

  // The two channels carry the same loudness: the bells and the music box
  // lean to one side each.
  BalanceChannels(dry);
  const Stereo loop = FoldToLevelSeam(dry);
  Stereo result = loop;
  const float peak = std::max(Peak(result.left), Peak(result.right));
  const float gain = FromDb(-3.0f) / std::max(peak, 1e-6f);
  Scale(result.left, gain);
  Scale(result.right, gain);
  return result;
}
