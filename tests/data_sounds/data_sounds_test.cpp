#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/files.h"
#include "sound/sound_table.h"

namespace {

namespace fs = std::filesystem;

std::string BuiltPath(const char* tablePath) {
  return std::string(ZEZAD_BINARY_DIR) + "/" + GamePath(tablePath);
}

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

TEST_F(GeneratedSounds, MusicOpensAndLastsOverAMinute) {
  Mix_Music* music = Mix_LoadMUS(BuiltPath(MusicFile).c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
  EXPECT_GE(Mix_MusicDuration(music), 60.0);
  Mix_FreeMusic(music);
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
      "env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u PULSE_RUNTIME_PATH HOME=" + (folder / "home").string() +
      " " + ZEZAD_BINARY_DIR + "/tools/sounds/make_sounds " + (folder / "Sounds").string() + " espeak-ng " +
      (folder / "work").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::set<std::string> files(std::begin(SoundFiles), std::end(SoundFiles));
  files.insert(MusicFile);
  for (const std::string& file : files) {
    const std::string made = Contents(folder / "Sounds" / fs::path(GamePath(file.c_str())).filename());
    EXPECT_FALSE(made.empty()) << file;
    EXPECT_TRUE(made == Contents(BuiltPath(file.c_str()))) << file;
  }
  fs::remove_all(folder);
}

}  // namespace
