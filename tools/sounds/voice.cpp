#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/sounds/effects.h"

extern char** environ;

namespace {

// How a line is spoken: espeak-ng's speed (words per minute) and pitch
// (0 to 99), a small lift of the whole voice, and how much of the night's
// echo comes with it.
struct Delivery {
  int speed;
  int pitch;
  double lift;
  float echo;
};

constexpr Delivery Arrival{150, 52, 1.02, 0.16f};
constexpr Delivery Prayer{128, 46, 1.0, 0.24f};
constexpr Delivery Command{165, 58, 1.03, 0.14f};
constexpr Delivery Fright{185, 78, 1.07, 0.16f};

struct Line {
  const char* name;
  const char* text;
  Delivery delivery;
};

// She is a nun on her night round of the graveyard: calm at the gate, quick
// with the holy water, gentle over a released soul, and not made of stone.
const Line Lines[] = {
    {"wcome0", "Ну, с Богом.", Arrival},
    {"wcome1", "Господи, благослови.", Arrival},
    {"wcome2", "Опять это кладбище... Ну что ж, пора.", Arrival},
    {"wcome3", "Тихо как... Не нравится мне это.", Arrival},
    {"wcrist0", "Господи, помилуй.", Prayer},
    {"wcrist1", "Упокой, Господи, душу его.", Prayer},
    {"wcrist2", "Во имя Отца, и Сына, и Святаго Духа.", Prayer},
    {"wcrist3", "Покойся с миром.", Prayer},
    {"wcrist4", "Спаси и сохрани.", Prayer},
    {"wcrist5", "Со святыми упокой.", Prayer},
    {"wcrist6", "Иди с миром. Аминь.", Prayer},
    {"wcrist7", "Вечная память.", Prayer},
    {"wcrist8", "Прими, Господи, душу грешную.", Prayer},
    {"wdog0", "Пошёл вон, пёс!", Command},
    {"wdog1", "Фу! Брысь отсюда!", Command},
    {"wwater0", "Изыди, нечистый!", Command},
    {"wwater1", "Сгинь, окаянный!", Command},
    {"wwater2", "Прочь, нечистая сила!", Command},
    {"wwater3", "Получай святой водицы!", Command},
    {"wwater4", "Изыди, во имя Христа!", Command},
    {"wfear0", "Ой!", Fright},
    {"wfear1", "Ай! Господи!", Fright},
    {"wfear2", "Мамочки!", Fright},
    {"wfear3", "Свят, свят, свят!", Fright},
    {"wfear4", "Ой, батюшки!", Fright},
};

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

bool Speak(const std::string& espeak, const Line& line, const std::string& workFolder,
           const std::string& wavPath) {
  const std::string speed = std::to_string(line.delivery.speed);
  const std::string pitch = std::to_string(line.delivery.pitch);
  std::vector<std::string> args = {espeak, "-v", "ru+f3", "-s", speed, "-p", pitch,
                                   "-a", "120", "-b", "1", "-w", wavPath, line.text};
  std::vector<std::string> environment = SpeechEnvironment(workFolder);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(environment);
  pid_t child = 0;
  if (posix_spawnp(&child, espeak.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool IsVoiceLine(const std::string& name) { return FindLine(name) != nullptr; }

bool MakeVoiceLine(const std::string& name, const std::string& espeak, const std::string& workFolder,
                   Samples& result) {
  const Line* line = FindLine(name);
  if (!line) return false;
  const std::string wavPath = workFolder + "/" + name + ".wav";
  Samples speech;
  int rate = 0;
  if (!Speak(espeak, *line, workFolder, wavPath) || !ReadWav(wavPath, speech, rate) || speech.empty()) {
    std::fprintf(stderr, "espeak-ng did not speak %s\n", name.c_str());
    return false;
  }
  std::remove(wavPath.c_str());

  speech = Trim(speech, rate, -45.0f, 0.01, 0.03);
  // A touch higher makes the synthetic voice younger and less boxy; the
  // resampling also brings any espeak-ng rate to the effect rate.
  speech = Resample(speech, line->delivery.lift * rate / EffectRate);

  // Warm the body, take the synthetic edge off the highs.
  Biquad highPass = Biquad::HighPass(EffectRate, 110, 0.7);
  Biquad warmth = Biquad::LowShelf(EffectRate, 260, 2.5);
  Biquad presence = Biquad::Peak(EffectRate, 2900, 1.2, -1.5);
  Biquad shrill = Biquad::Peak(EffectRate, 4300, 1.0, -5.0);
  Biquad air = Biquad::LowPass(EffectRate, 6500, 0.6);
  for (float& s : speech) {
    s = air.Process(shrill.Process(presence.Process(warmth.Process(highPass.Process(s)))));
  }

  const double tail = 0.25 + line->delivery.echo * 1.5;
  speech.resize(speech.size() + static_cast<size_t>(tail * EffectRate), 0.0f);
  ReverbSettings night;
  night.roomSize = 0.55f;
  night.damping = 0.55f;
  night.wet = line->delivery.echo;
  night.preDelayMs = 14;
  result = ReverberateMono(speech, EffectRate, night);
  Level(result, EffectRate, -17.0f, -1.0f);
  FadeEdges(result, EffectRate, 0.004, tail * 0.8);
  return true;
}
