/*
 * Synthesises moans, shrieks and dog noises, each chosen by a name made of a prefix and one digit.
 * A recipe fills one or more Voice records with functions of time for pitch, vowel and loudness,
 * and Sing renders each into dry samples. Further voices or noise are mixed in, then Place adds
 * the reverb tail and Finish sets the level and fades the ends. That order matters, because the
 * tail has to be present when the loudness is measured and the end faded. The seeds are fixed
 * numbers, so a name gives the same noise on each run.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "tools/sounds/effects.h"

namespace {

constexpr double Rate = EffectRate;

struct Vowel {
  float f1, f2, f3;
};

constexpr Vowel VowelA{780, 1200, 2800};
constexpr Vowel VowelO{460, 820, 2700};
constexpr Vowel VowelU{330, 700, 2500};
constexpr Vowel VowelE{500, 1900, 2600};
constexpr Vowel VowelI{320, 2300, 3000};

// Moves all three formants together along a straight line. The clamp lets callers pass a time
// ratio that runs past 1: with t / 0.6 in a sound of 0.85 s, the second vowel simply holds from
// 0.6 s on.
Vowel Blend(Vowel a, Vowel b, double t) {
  const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
  return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

// A voiced sound: a sawtooth at pitch(t) with breath noise, shaped by three
// formants that follow vowel(t), under the loudness loud(t).
struct Voice {
  double seconds = 1;
  // These three functions have no default, and Sing calls each of them, so a recipe must set them
  // all; calling an empty std::function throws.
  std::function<double(double)> pitch;
  std::function<Vowel(double)> vowel;
  std::function<float(double)> loud;
  float breath = 0.1f;     // noise beside the tone
  float roughness = 0.0f;  // random wobble of pitch and loudness
  float ring = 0.0f;       // inharmonic ring modulation
  float width = 1.0f;      // formant bandwidth factor; wider is hollower
  uint64_t seed = 1;
};

Samples Sing(const Voice& voice) {
  const size_t length = static_cast<size_t>(voice.seconds * Rate);
  Samples out(length);
  Random noise(voice.seed);
  // The offsets give pitch and loudness noise streams of their own. The wobble picks a new target
  // 35 times a second, the flutter 9 times.
  SmoothNoise wobble(voice.seed + 11, Rate / 35);
  SmoothNoise flutter(voice.seed + 23, Rate / 9);
  Saw saw;
  Sine ringer;
  Biquad f1, f2, f3;
  for (size_t i = 0; i < length; ++i) {
    const double t = i / Rate;
    // The vowel moves slowly, so the filters are recomputed only on every 32nd sample. Retune
    // keeps the filter state; assigning a new Biquad would zero it and click.
    if (i % 32 == 0) {
      const Vowel v = voice.vowel(t);
      // The factor divides Q, so a width of 1.6 lowers the first formant's Q from 6 to 3.75 and
      // widens its band.
      f1.Retune(Biquad::BandPass(Rate, v.f1, 6.0 / voice.width));
      f2.Retune(Biquad::BandPass(Rate, v.f2, 9.0 / voice.width));
      f3.Retune(Biquad::BandPass(Rate, v.f3, 12.0 / voice.width));
    }
    // Full roughness bends the pitch by at most 4 percent either way, and the grain below moves
    // the loudness by at most half.
    const double pitch = voice.pitch(t) * (1.0 + voice.roughness * 0.04 * flutter.Next());
    // Breath is a crossfade, not an addition: at 0.75 only a quarter of the sawtooth remains.
    float source = saw.Next(pitch, Rate) * (1.0f - voice.breath) + noise.Signed() * voice.breath;
    // With ring at 0.45 the factor swings between 0.1 and 1. The modulator runs at 1.414 times the
    // pitch, so its sidebands fall off the harmonics.
    if (voice.ring > 0) source *= 1.0f - voice.ring + voice.ring * ringer.Next(pitch * 1.414, Rate);
    const float shaped = f1.Process(source) + 0.6f * f2.Process(source) + 0.3f * f3.Process(source);
    const float grain = 1.0f + voice.roughness * 0.5f * wobble.Next();
    out[i] = shaped * voice.loud(t) * grain;
  }
  return out;
}

// Gives a factor around 1 to multiply a pitch by; a depth of 0.03 swings it 3 percent up and down.
double Vibrato(double t, double rate, double depth) { return 1.0 + depth * std::sin(2 * Pi * rate * t); }

// Wraps a dry sound in the open night: an echo of the given size and a tail.
Samples Place(Samples dry, double tail, float roomSize, float wet, float damping = 0.45f) {
  // The reverb returns as many samples as it is given, so silence is appended first to leave the
  // tail room to ring out.
  dry.resize(dry.size() + static_cast<size_t>(tail * Rate), 0.0f);
  ReverbSettings night;
  night.roomSize = roomSize;
  night.damping = damping;
  night.wet = wet;
  night.preDelayMs = 18;
  return ReverberateMono(dry, Rate, night);
}

// The high-pass runs first so that rumble does not count in the loudness that Level measures. The
// fade comes last and brings the first and last samples to zero.
void Finish(Samples& samples, float rmsDb, double fadeOut) {
  Biquad rumble = Biquad::HighPass(Rate, 90, 0.7);
  rumble.Run(samples);
  Level(samples, Rate, rmsDb, -1.5f);
  FadeEdges(samples, Rate, 0.003, fadeOut);
}

// Ghostly moans: hollow vowels sliding slowly, doubled by a slightly detuned
// second voice so that the two beat against each other.
struct Moan {
  double seconds;
  double pitchLow;   // Hz at the start
  double pitchHigh;  // Hz at the top of the contour
  double pitchEnd;   // Hz at the end
  double crest;      // 0 to 1, where the contour peaks
  Vowel from, to;
  double vibratoRate, vibratoDepth;
  int swells;  // loudness bumps
  float breath;
  float roughness;
  double second;  // pitch ratio of the doubling voice
};

// MakeMoan indexes this table without a check, so the number of rows must match the count given
// for "gtalk" in MakeCreatureSound. The rows with a second ratio of 1.5 and 1.414 sound an
// interval rather than a slow beat.
const Moan Moans[9] = {
    {1.9, 150, 185, 120, 0.35, VowelO, VowelU, 4.8, 0.015, 1, 0.15f, 0.2f, 0.985},
    {2.2, 170, 210, 150, 0.25, VowelU, VowelO, 5.2, 0.02, 2, 0.15f, 0.2f, 1.012},
    {2.0, 190, 260, 150, 0.55, VowelA, VowelU, 5.0, 0.018, 1, 0.12f, 0.15f, 0.99},
    {2.1, 160, 190, 130, 0.4, VowelO, VowelU, 4.0, 0.012, 1, 0.6f, 0.3f, 1.02},
    {1.8, 210, 240, 180, 0.5, VowelU, VowelU, 7.5, 0.04, 1, 0.1f, 0.1f, 0.985},
    {2.4, 270, 275, 135, 0.05, VowelU, VowelO, 5.5, 0.02, 1, 0.12f, 0.15f, 1.015},
    {1.9, 100, 115, 90, 0.4, VowelO, VowelA, 3.5, 0.02, 1, 0.25f, 0.6f, 1.5},
    {2.2, 180, 200, 160, 0.5, VowelO, VowelU, 4.5, 0.015, 1, 0.15f, 0.2f, 1.414},
    {1.4, 230, 240, 140, 0.15, VowelA, VowelO, 4.0, 0.01, 1, 0.55f, 0.25f, 0.99},
};

Samples MakeMoan(int index) {
  const Moan& m = Moans[index];
  // The first row starts at 150 Hz, reaches 185 Hz at 0.35 of its length and ends at 120 Hz. The
  // quarter sine and the half cosine are both flat at the crest, so the pitch turns there without
  // a corner.
  auto contour = [m](double t) {
    const double x = t / m.seconds;
    if (x < m.crest) return m.pitchLow + (m.pitchHigh - m.pitchLow) * std::sin(0.5 * Pi * x / m.crest);
    const double y = (x - m.crest) / (1.0 - m.crest);
    return m.pitchHigh + (m.pitchEnd - m.pitchHigh) * (0.5 - 0.5 * std::cos(Pi * y));
  };
  auto loudness = [m](double t) {
    const double x = t / m.seconds;
    // Attack, hold and release add up to m.seconds. A moan must last at least 1.05 s, or the hold
    // goes negative and the envelope jumps; the shortest row, 1.4 s, holds for 0.35 s.
    const float body = Envelope(t, 0.35, m.seconds - 1.05, 0.7);
    // With two swells the factor is 1 at the start, middle and end, and 0.5 at a quarter and three
    // quarters of the way.
    const float bumps = static_cast<float>(0.75 + 0.25 * std::cos(2 * Pi * m.swells * x));
    return body * (m.swells > 1 ? bumps : 1.0f);
  };
  Voice voice;
  voice.seconds = m.seconds;
  voice.vowel = [m](double t) { return Blend(m.from, m.to, t / m.seconds); };
  voice.loud = loudness;
  voice.breath = m.breath;
  voice.roughness = m.roughness;
  voice.width = 1.6f;
  voice.seed = 100 + index;
  voice.pitch = [m, contour](double t) { return contour(t) * Vibrato(t, m.vibratoRate, m.vibratoDepth); };
  Samples out = Sing(voice);
  // The second voice reuses everything but seed and pitch. At 185 Hz a ratio of 0.985 puts it
  // about 2.8 Hz lower, which is heard as a slow beat; its shifted, slower vibrato keeps the two
  // from moving in step.
  voice.seed += 50;
  voice.pitch = [m, contour](double t) {
    return contour(t) * m.second * Vibrato(t + 0.13, m.vibratoRate * 0.93, m.vibratoDepth);
  };
  MixInto(out, Sing(voice), static_cast<size_t>(0.03 * Rate), 0.55f);
  // A thin whistle an octave up floats over the moan.
  Sine whistle;
  // Mixing in the delayed voice made out 0.03 s longer than m.seconds. The loudness is zero in
  // that stretch, so the whistle adds nothing there.
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / Rate;
    out[i] += 0.05f * loudness(t) * whistle.Next(2 * contour(t) * Vibrato(t, m.vibratoRate, m.vibratoDepth), Rate);
  }
  out = Place(out, 1.3, 0.85f, 0.5f, 0.35f);
  Finish(out, -21.0f, 0.9);
  return out;
}

// Fright shrieks, when a spirit catches the character.
Samples MakeShriek(int index) {
  Voice voice;
  voice.seed = 300 + index;
  voice.width = 1.2f;
  // In each case the envelope's three times add up to no more than voice.seconds (0.02 + 0.4 +
  // 0.48 = 0.9 in the first), so the voice has died away before its samples end. Keep this when
  // changing a length.
  switch (index) {
    case 0:  // the classic shriek: up fast, then a long fall
      voice.seconds = 0.9;
      voice.pitch = [](double t) {
        // Climbs from 600 to 1100 Hz in 0.12 s, falls to 720 Hz by 0.82 s and stays there.
        const double f = t < 0.12 ? 600 + 500 * t / 0.12 : 1100 - 380 * std::min(1.0, (t - 0.12) / 0.7);
        return f * Vibrato(t, 7, 0.03);
      };
      voice.vowel = [](double t) { return Blend(VowelA, VowelI, t / 0.9); };
      voice.loud = [](double t) { return Envelope(t, 0.02, 0.4, 0.48); };
      voice.ring = 0.2f;
      voice.breath = 0.15f;
      break;
    case 1:  // a low "boo" that flares into a howl
      voice.seconds = 0.85;
      // The exponent makes the rise start slowly: 200 Hz at first, about 317 Hz at 0.25 s, then
      // 530 Hz from 0.5 s on.
      voice.pitch = [](double t) { return (200 + 330 * std::pow(std::min(1.0, t / 0.5), 1.5)) * Vibrato(t, 6, 0.02); };
      voice.vowel = [](double t) { return Blend(VowelU, VowelA, t / 0.6); };
      voice.loud = [](double t) { return Envelope(t, 0.04, 0.45, 0.36); };
      voice.breath = 0.2f;
      voice.roughness = 0.3f;
      break;
    case 2:  // a hiss with a thin scream inside
      voice.seconds = 0.75;
      voice.pitch = [](double t) { return 1300 * Vibrato(t, 9, 0.025); };
      voice.vowel = [](double t) { return Blend(VowelE, VowelI, t / 0.75); };
      voice.loud = [](double t) { return Envelope(t, 0.015, 0.3, 0.4); };
      voice.breath = 0.75f;
      voice.width = 2.0f;
      break;
    case 3:  // a falling banshee wail
      voice.seconds = 1.1;
      voice.pitch = [](double t) { return (1400 - 850 * std::pow(t / 1.1, 0.8)) * Vibrato(t, 6.5, 0.035); };
      voice.vowel = [](double t) { return Blend(VowelI, VowelA, t / 1.1); };
      voice.loud = [](double t) { return Envelope(t, 0.03, 0.55, 0.52); };
      voice.breath = 0.12f;
      voice.ring = 0.1f;
      break;
    case 4:  // two shrieks beating together
      voice.seconds = 0.8;
      voice.pitch = [](double t) { return (900 + 150 * std::sin(Pi * t / 0.8)) * Vibrato(t, 8, 0.02); };
      voice.vowel = [](double) { return VowelE; };
      voice.loud = [](double t) { return Envelope(t, 0.02, 0.38, 0.4); };
      voice.breath = 0.1f;
      voice.ring = 0.35f;
      break;
    case 5:  // a cackle, falling
      voice.seconds = 0.95;
      voice.pitch = [](double t) { return 820 - 260 * t / 0.95; };
      voice.vowel = [](double) { return VowelA; };
      voice.loud = [](double t) {
        // Cutting off the negative half of the sine leaves about eight separate bursts. It also
        // protects the pow below, which gives NaN for a negative base with a fractional exponent.
        const double chop = std::max(0.0, std::sin(2 * Pi * 8.5 * t));
        return Envelope(t, 0.01, 0.5, 0.44) * static_cast<float>(std::pow(chop, 0.7));
      };
      voice.breath = 0.25f;
      break;
    case 6:  // a growl that breaks into a scream
      voice.seconds = 0.95;
      // The break at 0.28 s is written into pitch, vowel and loudness alike, so the three values
      // have to change together.
      voice.pitch = [](double t) { return t < 0.28 ? 120.0 : 880 * Vibrato(t, 7, 0.03) - 200 * (t - 0.28); };
      voice.vowel = [](double t) { return t < 0.28 ? VowelO : Blend(VowelA, VowelE, (t - 0.28) / 0.6); };
      voice.loud = [](double t) { return Envelope(t, 0.03, 0.5, 0.42) * (t < 0.28 ? 0.7f : 1.0f); };
      voice.breath = 0.3f;
      voice.roughness = 0.7f;
      break;
    default:  // a short sharp screech
      voice.seconds = 0.5;
      voice.pitch = [](double t) { return (1500 - 300 * t / 0.5) * Vibrato(t, 11, 0.02); };
      voice.vowel = [](double) { return VowelI; };
      voice.loud = [](double t) { return Envelope(t, 0.008, 0.2, 0.29); };
      voice.breath = 0.2f;
      voice.ring = 0.45f;
      break;
  }
  Samples out = Sing(voice);
  // The twin copies vowel, loudness and ring. Before vibrato its pitch lies 50 Hz above the first
  // at the ends and 40 Hz above in the middle, which makes the roughness between them.
  if (index == 4) {
    Voice twin = voice;
    twin.seed += 7;
    twin.pitch = [](double t) { return (950 + 140 * std::sin(Pi * t / 0.8)) * Vibrato(t, 7.3, 0.025); };
    MixInto(out, Sing(twin), 0, 0.8f);
  }
  out = Place(out, 0.8, 0.7f, 0.32f);
  Finish(out, -17.0f, 0.5);
  return out;
}

// One bark: a rough voiced burst whose pitch drops fast, with a noisy onset.
Samples Bark(double high, double low, double seconds, uint64_t seed) {
  Voice voice;
  voice.seconds = seconds;
  // The drop's time constant is 0.35 of the length, so a bark from 580 to 330 Hz lasting 0.17 s
  // ends near 344 Hz.
  voice.pitch = [=](double t) { return low + (high - low) * std::exp(-t / (seconds * 0.35)); };
  voice.vowel = [=](double t) { return Blend(Vowel{750, 1500, 2700}, Vowel{520, 1100, 2500}, t / seconds); };
  voice.loud = [=](double t) {
    return Envelope(t, 0.006, seconds * 0.25, seconds * 0.75 - 0.006) *
           static_cast<float>(std::exp(-t / (seconds * 0.6)));
  };
  voice.breath = 0.35f;
  voice.roughness = 0.5f;
  voice.width = 1.3f;
  voice.seed = seed;
  Samples out = Sing(voice);
  Random noise(seed + 1);
  Biquad snap = Biquad::BandPass(Rate, 1400, 2.0);
  const size_t burst = static_cast<size_t>(0.018 * Rate);
  // The noise burst lasts 18 ms and fades linearly to nothing; the second test covers a bark
  // shorter than that.
  for (size_t i = 0; i < burst && i < out.size(); ++i) {
    out[i] += 0.35f * snap.Process(noise.Signed()) * (1.0f - float(i) / burst);
  }
  return out;
}

Samples Growl(double seconds, uint64_t seed) {
  Voice voice;
  voice.seconds = seconds;
  voice.pitch = [](double t) { return 88 * Vibrato(t, 3, 0.05); };
  voice.vowel = [](double) { return Vowel{420, 950, 2400}; };
  voice.loud = [=](double t) {
    // The 27 Hz tremor moves the loudness between 0.2 and 1. The hold needs a growl of at least
    // 0.16 s.
    return Envelope(t, 0.08, seconds - 0.16, 0.08) * static_cast<float>(0.6 + 0.4 * std::sin(2 * Pi * 27 * t));
  };
  voice.breath = 0.4f;
  voice.roughness = 1.0f;
  voice.seed = seed;
  return Sing(voice);
}

Samples MakeDog(int index) {
  Samples out;
  // MixInto lengthens the empty buffer as parts arrive. The second bark starts at 0.25 s, 80 ms
  // after the first one ends.
  if (index == 0) {  // two barks
    MixInto(out, Bark(580, 330, 0.17, 501), 0, 1.0f);
    MixInto(out, Bark(620, 350, 0.16, 502), static_cast<size_t>(0.25 * Rate), 1.0f);
  } else if (index == 1) {  // a growl and one deep bark
    MixInto(out, Growl(0.34, 511), 0, 0.45f);
    // Starts 10 ms before the growl ends, while that is fading out, so no gap is heard.
    MixInto(out, Bark(500, 280, 0.21, 512), static_cast<size_t>(0.33 * Rate), 1.0f);
  } else {  // a yelp, then a whimper trailing off as the dog runs
    Voice yelp;
    yelp.seconds = 0.12;
    yelp.pitch = [](double t) { return 1150 - 380 * t / 0.12; };
    yelp.vowel = [](double) { return VowelI; };
    yelp.loud = [](double t) { return Envelope(t, 0.005, 0.05, 0.065); };
    yelp.breath = 0.15f;
    yelp.seed = 521;
    MixInto(out, Sing(yelp), 0, 1.0f);
    Voice whine;
    whine.seconds = 0.8;
    whine.pitch = [](double t) { return (920 - 330 * std::pow(t / 0.8, 1.3)) * Vibrato(t, 6, 0.03); };
    whine.vowel = [](double t) { return Blend(Vowel{480, 2100, 2900}, Vowel{420, 1600, 2700}, t / 0.8); };
    whine.loud = [](double t) {
      return Envelope(t, 0.06, 0.3, 0.44) * static_cast<float>(0.8 + 0.2 * std::sin(2 * Pi * 3 * t));
    };
    whine.breath = 0.2f;
    whine.width = 0.8f;
    whine.seed = 522;
    MixInto(out, Sing(whine), static_cast<size_t>(0.17 * Rate), 0.7f);
  }
  out = Place(out, 0.35, 0.45f, 0.12f, 0.5f);
  Finish(out, -16.0f, 0.25);
  return out;
}

// "gtalk3" -> 3 when name is prefix followed by one digit below count.
int Numbered(const std::string& name, const std::string& prefix, int count) {
  // The length test comes first, so back() has a character to read, and names such as "gtalk12"
  // are refused.
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
  const int n = name.back() - '0';
  return n >= 0 && n < count ? n : -1;
}

}  // namespace

// Returns false and leaves result untouched for an unknown name. The counts must agree with the
// nine rows of Moans, the eight branches of MakeShriek and the three of MakeDog.
bool MakeCreatureSound(const std::string& name, Samples& result) {
  if (int n = Numbered(name, "gtalk", 9); n >= 0) {
    result = MakeMoan(n);
  } else if (int n = Numbered(name, "gfear", 8); n >= 0) {
    result = MakeShriek(n);
  } else if (int n = Numbered(name, "dog", 3); n >= 0) {
    result = MakeDog(n);
  } else {
    return false;
  }
  return true;
}
