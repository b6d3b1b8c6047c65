#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sound/voice_lines.h"
#include "tools/sounds/effects.h"

extern char** environ;

namespace {

// How a line is spoken: espeak-ng's speed (words per minute) and pitch
// (0 to 99), a small lift of the whole voice, how much of the night's echo
// comes with it, and the time it may take, echo included: the length of the
// action it goes with, so that no line runs over into the next.
struct Delivery {
  int speed;
  int pitch;
  double lift;
  float echo;
  double seconds;
};

// At a level's start the screen darkens and the level waits 50 frame units
// (2.2 s in all); the sign of the cross takes 1.4 s; raising and throwing
// the water 1.32 s; a fright flashes her courage for 1.65 s, but a cry is
// short.
constexpr Delivery Arrival{150, 52, 1.02, 0.16f, 2.1};
constexpr Delivery Prayer{150, 46, 1.0, 0.2f, 1.35};
constexpr Delivery Command{170, 58, 1.03, 0.14f, 1.28};
constexpr Delivery Fright{185, 78, 1.07, 0.16f, 1.2};

// How each voice line is spoken; the words come from sound/voice_lines.h.
struct Line {
  const char* name;
  Delivery delivery;
};

const Line Lines[] = {
    {"wcome0", Arrival},  {"wcome1", Arrival},  {"wcome2", Arrival},  {"wcome3", Arrival},  {"wcrist0", Prayer},
    {"wcrist1", Prayer},  {"wcrist2", Prayer},  {"wcrist3", Prayer},  {"wcrist4", Prayer},  {"wcrist5", Prayer},
    {"wcrist6", Prayer},  {"wcrist7", Prayer},  {"wcrist8", Prayer},  {"wdog0", Command},   {"wdog1", Command},
    {"wwater0", Command}, {"wwater1", Command}, {"wwater2", Command}, {"wwater3", Command}, {"wwater4", Command},
    {"wfear0", Fright},   {"wfear1", Fright},   {"wfear2", Fright},   {"wfear3", Fright},   {"wfear4", Fright},
};

// The night's echo after the last word, faded out over most of its length.
constexpr double Tail = 0.25;
// Faster than this the words run together; a line that would need it is too
// long for its action and must be shortened.
constexpr double FastestSpeedUp = 1.5;

const Line* FindLine(const std::string& name) {
  for (const Line& line : Lines) {
    if (name == line.name) return &line;
  }
  return nullptr;
}

// espeak-ng opens a sound server connection even when it only writes a file.
// Where the server's client finds no runtime folder of its own (a fresh home,
// no XDG_RUNTIME_DIR) it makes one under a random name drawn from the C
// library's generator, which espeak-ng also draws on for its voice: the first
// line spoken on a new machine then came out different. A runtime folder of
// the tool's own keeps every run on the same numbers.
std::vector<std::string> SpeechEnvironment(const std::string& workFolder) {
  const std::string key = "PULSE_RUNTIME_PATH=";
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (std::string(*entry).rfind(key, 0) != 0) environment.push_back(*entry);
  }
  environment.push_back(key + workFolder + "/pulse");
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The runtime folder goes beside the spoken file, in the generator's work folder.
bool Speak(const std::string& espeak, const char* voice, int speed, int pitch, const char* text,
           const std::string& wavPath) {
  std::vector<std::string> args = {
      espeak, "-v", voice,   "-s", std::to_string(speed), "-p", std::to_string(pitch), "-a", "120", "-b",
      "1",    "-w", wavPath, text};
  const std::string workFolder = wavPath.substr(0, wavPath.find_last_of('/'));
  std::vector<std::string> environment = SpeechEnvironment(workFolder);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(environment);
  pid_t child = 0;
  if (posix_spawnp(&child, espeak.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The spoken words, trimmed and brought to the effect rate; spoken faster,
// step by step, until they leave room for the echo within the line's time.
bool SpeakToFit(const Line& line, GameLanguage language, const std::string& espeak, const std::string& wavPath,
                Samples& speech) {
  const std::string voice = std::string(LanguageCode(language)) + "+f3";
  const VoiceLine* words = FindVoiceLine(line.name);
  if (!words) return false;
  const char* text = TranslatedIn(language, words->english);
  for (double speedUp = 1.0; speedUp <= FastestSpeedUp + 1e-9; speedUp += 0.05) {
    Samples spoken;
    int rate = 0;
    const int speed = static_cast<int>(line.delivery.speed * speedUp + 0.5);
    if (!Speak(espeak, voice.c_str(), speed, line.delivery.pitch, text, wavPath) || !ReadWav(wavPath, spoken, rate) ||
        spoken.empty()) {
      std::fprintf(stderr, "espeak-ng did not speak %s\n", line.name);
      return false;
    }
    std::remove(wavPath.c_str());
    spoken = Trim(spoken, rate, -45.0f, 0.01, 0.03);
    // A touch higher makes the synthetic voice younger and less boxy; the
    // resampling also brings any espeak-ng rate to the effect rate.
    speech = Resample(spoken, line.delivery.lift * rate / EffectRate);
    if (speech.size() + Tail * EffectRate <= line.delivery.seconds * EffectRate) return true;
  }
  std::fprintf(stderr, "%s (%s) is too long for its action\n", line.name, LanguageCode(language));
  return false;
}

}  // namespace

bool IsVoiceLine(const std::string& name) { return FindLine(name) != nullptr; }

bool MakeVoiceLine(const std::string& name, GameLanguage language, const std::string& espeak,
                   const std::string& workFolder, Samples& result) {
  const Line* line = FindLine(name);
  if (!line) return false;
  Samples speech;
  if (!SpeakToFit(*line, language, espeak, workFolder + "/" + name + ".wav", speech)) return false;

  // Warm the body, take the synthetic edge off the highs.
  Biquad highPass = Biquad::HighPass(EffectRate, 110, 0.7);
  Biquad warmth = Biquad::LowShelf(EffectRate, 260, 2.5);
  Biquad presence = Biquad::Peak(EffectRate, 2900, 1.2, -1.5);
  Biquad shrill = Biquad::Peak(EffectRate, 4300, 1.0, -5.0);
  Biquad air = Biquad::LowPass(EffectRate, 6500, 0.6);
  for (float& s : speech) {
    s = air.Process(shrill.Process(presence.Process(warmth.Process(highPass.Process(s)))));
  }

  speech.resize(speech.size() + static_cast<size_t>(Tail * EffectRate), 0.0f);
  ReverbSettings night;
  night.roomSize = 0.55f;
  night.damping = 0.55f;
  night.wet = line->delivery.echo;
  night.preDelayMs = 14;
  result = ReverberateMono(speech, EffectRate, night);
  Level(result, EffectRate, -17.0f, -1.0f);
  FadeEdges(result, EffectRate, 0.004, Tail * 0.8);
  return true;
}
