#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/language.h"
#include "sound/sound_table.h"
#include "world/player.h"

namespace {

namespace fs = std::filesystem;

std::string BuiltPath(const char* tablePath) { return std::string(ZEZAD_BINARY_DIR) + "/" + GamePath(tablePath); }

class GeneratedSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loudest sample of a chunk converted to the device's 16-bit stereo.
int PeakOf(const Mix_Chunk* chunk) {
  const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  int peak = 0;
  for (Uint32 i = 0; i < chunk->alen / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

TEST_F(GeneratedSounds, EveryEffectOfTheTableOpensAndIsHeard) {
  for (const char* file : SoundFiles) {
    SCOPED_TRACE(file);
    Mix_Chunk* chunk = Mix_LoadWAV(BuiltPath(file).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const double seconds = chunk->alen / (44100.0 * 2 * 2);
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 5.0);
    // Loud enough to hear, and short of full scale: no clipped effects.
    EXPECT_GT(PeakOf(chunk), 32768 / 4);
    EXPECT_LT(PeakOf(chunk), 32700);
    Mix_FreeChunk(chunk);
  }
}

TEST_F(GeneratedSounds, MusicOpensAndLastsThreeMinutes) {
  Mix_Music* music = Mix_LoadMUS(BuiltPath(MusicFile).c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
  EXPECT_GE(Mix_MusicDuration(music), 180.0);
  Mix_FreeMusic(music);
}

// Loudness in dB of a stretch of a decoded 16-bit stereo chunk: channel 0
// left, 1 right, 2 both; frames counted from the start.
double LoudnessDb(const Mix_Chunk* chunk, size_t first, size_t count, int channel) {
  const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  const size_t frames = chunk->alen / 4;
  double sum = 0;
  size_t n = 0;
  for (size_t f = first; f < first + count && f < frames; ++f)
    for (int c = 0; c < 2; ++c)
      if (channel == 2 || channel == c) {
        sum += double(samples[2 * f + c]) * samples[2 * f + c];
        ++n;
      }
  return 10 * std::log10(std::max(sum / std::max<size_t>(n, 1), 1e-9));
}

TEST_F(GeneratedSounds, MusicLoopsWithoutAJumpAndStaysCentred) {
  // Decoded as the device plays it, 44.1 kHz stereo.
  Mix_Chunk* music = Mix_LoadWAV(BuiltPath(MusicFile).c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  const size_t frames = music->alen / 4, half = 44100 / 2;
  ASSERT_GT(frames, 180u * 44100);
  // The last and the first half-second meet at the loop's seam.
  const double start = LoudnessDb(music, 0, half, 2), end = LoudnessDb(music, frames - half, half, 2);
  const double left = LoudnessDb(music, 0, frames, 0), right = LoudnessDb(music, 0, frames, 1);
  RecordProperty("seconds", std::to_string(frames / 44100.0));
  RecordProperty("seam_db", std::to_string(end - start));
  RecordProperty("channels_db", std::to_string(left - right));
  EXPECT_NEAR(start, end, 1.0);
  EXPECT_GT(start, 20 * std::log10(32768 * 0.01));  // not a silent seam
  EXPECT_NEAR(left, right, 0.5);
  Mix_FreeChunk(music);
}

// Seconds of the action each voice line goes with; a line that runs longer
// is cut off by the next one or talks over what follows. Animations step 0.4
// picture per frame unit of 33 ms.
double VoiceActionSeconds(int slot) {
  const Player player;
  auto pictures = [](const AnimSpan& span) { return std::abs(span.last - span.first); };
  const double unit = 0.033, picture = unit / 0.4;
  const double raiseAndThrow =
      (pictures(player.raiseStart) + pictures(player.raise) + pictures(player.throwSpan)) * picture;
  if (slot >= SoundCross && slot < SoundAimDog) return pictures(player.cross) * picture;
  if ((slot >= SoundAimDog && slot < SoundFear) || slot >= SoundAimWater) return raiseAndThrow;
  // A fright flashes her courage digit for 50 frame units.
  if (slot >= SoundFear) return 50 * unit;
  // A level start: the screen darkens to half (0.03 a unit) and the fresh
  // level waits 50 units.
  return (0.5 / 0.03 + 50) * unit;
}

TEST_F(GeneratedSounds, VoiceLinesEndWithinTheirActionsInBothLanguages) {
  for (int slot = FirstVoiceSound; slot < SoundCount; ++slot) {
    const std::string russian = BuiltPath(SoundFiles[slot]);
    const fs::path english = fs::path(ZEZAD_BINARY_DIR) / "Data" / "en" / "Sounds" / fs::path(russian).filename();
    for (const std::string& file : {russian, english.string()}) {
      SCOPED_TRACE(file);
      Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
      ASSERT_NE(chunk, nullptr) << Mix_GetError();
      const double seconds = chunk->alen / (44100.0 * 2 * 2);
      EXPECT_LE(seconds, VoiceActionSeconds(slot));
      EXPECT_GT(PeakOf(chunk), 32768 / 4);
      Mix_FreeChunk(chunk);
    }
    EXPECT_NE(Contents(russian), Contents(english));
  }
  // Only voices are spoken in English; the creatures' sounds are shared.
  for (int slot = 0; slot < FirstVoiceSound; ++slot)
    EXPECT_FALSE(fs::exists(fs::path(ZEZAD_BINARY_DIR) / "Data" / "en" / "Sounds" /
                            fs::path(GamePath(SoundFiles[slot])).filename()));
}

// The generator makes the same bytes every time, so the data never changes
// unless its sources do. It runs here as on a machine that has never run
// anything: an empty home and no session runtime folder, where the tools it
// calls find no state of their own from earlier runs.
TEST_F(GeneratedSounds, GeneratorIsDeterministic) {
  char name[] = "/tmp/zezad_sounds_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const fs::path folder = name;
  fs::create_directory(folder / "home");
  const std::string command =
      "env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u PULSE_RUNTIME_PATH HOME=" + (folder / "home").string() + " " +
      ZEZAD_BINARY_DIR + "/tools/sounds/make_sounds " + (folder / "Sounds").string() + " espeak-ng " +
      (folder / "work").string() + " " + folder.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::set<std::string> files(std::begin(SoundFiles), std::end(SoundFiles));
  files.insert(MusicFile);
  for (const std::string& file : files) {
    const std::string made = Contents(folder / "Sounds" / fs::path(GamePath(file.c_str())).filename());
    EXPECT_FALSE(made.empty()) << file;
    EXPECT_TRUE(made == Contents(BuiltPath(file.c_str()))) << file;
  }
  for (int slot = FirstVoiceSound; slot < SoundCount; ++slot) {
    const fs::path name = fs::path(GamePath(SoundFiles[slot])).filename();
    for (const ShippedLanguage& language : ShippedLanguages) {
      if (language.language == GameLanguage::Russian) continue;
      const std::string made = Contents(folder / language.code / "Sounds" / name);
      EXPECT_FALSE(made.empty()) << language.code << " " << name;
      EXPECT_TRUE(made == Contents(fs::path(ZEZAD_BINARY_DIR) / "Data" / language.code / "Sounds" / name))
          << language.code << " " << name;
    }
  }
  fs::remove_all(folder);
}

}  // namespace
