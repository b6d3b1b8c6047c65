// Makes every sound of the game: the 46 effects of the sound table (45 files,
// one used twice) and the music, into the folder given, and the character's
// voice lines spoken in each other shipped language into that language's
// folder (Data/en/Sounds, Data/de/Sounds...), which the game prefers when it
// speaks the language.
//
//   make_sounds <Sounds folder> <espeak-ng> <work folder> <Data folder>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "platform/language.h"
#include "sound/sound_table.h"
#include "tools/sounds/effects.h"
#include "tools/sounds/ogg.h"

namespace {

// "Data\Sounds\gfear4.wav" -> "gfear4.wav"
std::string FileName(const char* tablePath) {
  const std::string path = tablePath;
  return path.substr(path.rfind('\\') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <Sounds folder> <espeak-ng> <work folder> <Data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1], espeak = argv[2], work = argv[3], dataDir = argv[4];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  std::filesystem::create_directories(work, error);

  std::set<std::string> done;
  for (const char* tablePath : SoundFiles) {
    const std::string file = FileName(tablePath);
    if (!done.insert(file).second) continue;
    const std::string name = file.substr(0, file.rfind('.'));
    Samples samples;
    const bool voice = IsVoiceLine(name);
    const bool made =
        voice ? MakeVoiceLine(name, GameLanguage::Russian, espeak, work, samples) : MakeCreatureSound(name, samples);
    if (!made) {
      std::fprintf(stderr, "no sound made for %s\n", tablePath);
      return 1;
    }
    if (!WriteWav(out + "/" + file, samples, EffectRate)) {
      std::fprintf(stderr, "cannot write %s/%s\n", out.c_str(), file.c_str());
      return 1;
    }
    if (!voice) continue;
    for (const ShippedLanguage& language : ShippedLanguages) {
      if (language.language == GameLanguage::Russian) continue;
      const std::string folder = dataDir + "/" + language.code + "/Sounds";
      std::filesystem::create_directories(folder, error);
      if (!MakeVoiceLine(name, language.language, espeak, work, samples)) {
        std::fprintf(stderr, "no %s sound made for %s\n", language.code, tablePath);
        return 1;
      }
      if (!WriteWav(folder + "/" + file, samples, EffectRate)) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), file.c_str());
        return 1;
      }
    }
  }

  const std::string music = out + "/" + FileName(MusicFile);
  if (!WriteOggVorbis(music, MakeTheme(), MusicRate, 0.35f)) {
    std::fprintf(stderr, "cannot write %s\n", music.c_str());
    return 1;
  }
  return 0;
}
