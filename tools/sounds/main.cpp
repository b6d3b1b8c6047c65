// Makes every sound of the game: the 46 effects of the sound table (45 files,
// one used twice) and the music, into the folder given, and the character's
// voice lines spoken in English into the English folder (Data/en/Sounds),
// which the game prefers when it speaks English.
//
//   make_sounds <Sounds folder> <espeak-ng> <work folder> <English Sounds folder>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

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
    std::fprintf(stderr, "usage: %s <Sounds folder> <espeak-ng> <work folder> <English Sounds folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1], espeak = argv[2], work = argv[3], englishOut = argv[4];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  std::filesystem::create_directories(work, error);
  std::filesystem::create_directories(englishOut, error);

  std::set<std::string> done;
  for (const char* tablePath : SoundFiles) {
    const std::string file = FileName(tablePath);
    if (!done.insert(file).second) continue;
    const std::string name = file.substr(0, file.rfind('.'));
    Samples samples;
    const bool voice = IsVoiceLine(name);
    const bool made =
        voice ? MakeVoiceLine(name, VoiceLanguage::Russian, espeak, work, samples) : MakeCreatureSound(name, samples);
    if (!made) {
      std::fprintf(stderr, "no sound made for %s\n", tablePath);
      return 1;
    }
    if (!WriteWav(out + "/" + file, samples, EffectRate)) {
      std::fprintf(stderr, "cannot write %s/%s\n", out.c_str(), file.c_str());
      return 1;
    }
    if (!voice) continue;
    if (!MakeVoiceLine(name, VoiceLanguage::English, espeak, work, samples)) {
      std::fprintf(stderr, "no English sound made for %s\n", tablePath);
      return 1;
    }
    if (!WriteWav(englishOut + "/" + file, samples, EffectRate)) {
      std::fprintf(stderr, "cannot write %s/%s\n", englishOut.c_str(), file.c_str());
      return 1;
    }
  }

  const std::string music = out + "/" + FileName(MusicFile);
  if (!WriteOggVorbis(music, MakeTheme(), MusicRate, 0.35f)) {
    std::fprintf(stderr, "cannot write %s\n", music.c_str());
    return 1;
  }
  return 0;
}
