/*
 * Plays the game's sound through SDL2_mixer. Effects are loaded whole and play on numbered
 * channels, while the music is a separate stream; both are handed out as untyped handles and cast
 * back here. Open has to succeed before anything loads, and loaded sounds are freed before Close.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/sound_device.h"

namespace {

class SdlMixerDevice : public SoundDevice {
 public:
  bool Open() override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    // Stereo at 44100 Hz in buffers of 1024 sample frames, about 23 ms each.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      // StartSound does not call Close after a failed Open, so both initialisations are undone
      // here.
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  }

  void Close() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void AllocateChannels(int count) override { Mix_AllocateChannels(count); }

  Handle LoadEffect(const std::string& path) override { return Mix_LoadWAV(path.c_str()); }

  void FreeEffect(Handle effect) override { Mix_FreeChunk(static_cast<Mix_Chunk*>(effect)); }

  void PlayEffect(int channel, Handle effect, int volume, int left, int right) override {
    // Halting first keeps the pan: a channel that ends drops its effects, and
    // starting a channel that still plays ends it.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, volume);
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
    // The last argument counts repeats, so 0 plays the effect once.
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(effect), 0);
  }

  void StopChannel(int channel) override { Mix_HaltChannel(channel); }

  Handle LoadMusic(const std::string& path) override { return Mix_LoadMUS(path.c_str()); }

  void FreeMusic(Handle music) override {
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(music));
  }

  void PlayMusicLooped(Handle music) override { Mix_PlayMusic(static_cast<Mix_Music*>(music), -1); }

  void SetMusicVolume(int volume) override { Mix_VolumeMusic(volume); }

  void Pause(bool paused) override {
    if (paused) {
      // -1 addresses every effect channel; the music is not one of them and needs its own call.
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
    }
  }
};

}  // namespace

SoundDevice& DefaultSoundDevice() {
  // Never destroyed: the sound state releases its objects through it at exit.
  static SoundDevice* device = new SdlMixerDevice;
  return *device;
}
