#pragma once
#include <string>

// The mixer calls the sound module makes, behind one small interface: the game
// runs on SDL2_mixer, tests put a recording device in its place.
class SoundDevice {
 public:
  using Handle = void*;  // a loaded effect or music; null when loading failed

  virtual ~SoundDevice() = default;

  virtual bool Open() = 0;  // false: no audio device
  virtual void Close() = 0;
  virtual void AllocateChannels(int count) = 0;

  // Paths are system paths (forward slashes).
  virtual Handle LoadEffect(const std::string& path) = 0;
  virtual void FreeEffect(Handle effect) = 0;
  // Starts the effect from its beginning on the channel, replacing whatever the
  // channel played. volume 0 to 128; left and right 0 to 255 each.
  virtual void PlayEffect(int channel, Handle effect, int volume, int left, int right) = 0;
  virtual void StopChannel(int channel) = 0;

  virtual Handle LoadMusic(const std::string& path) = 0;
  virtual void FreeMusic(Handle music) = 0;
  virtual void PlayMusicLooped(Handle music) = 0;
  virtual void SetMusicVolume(int volume) = 0;  // 0 to 128
  // Holds or lets go on the music and every effect channel where they are.
  // A device that cannot hold them plays on.
  virtual void Pause(bool) {}
};

// The platform's own device: SDL2_mixer, or Web Audio in the browser build.
SoundDevice& DefaultSoundDevice();
// The device the sound module uses: the platform's unless a test installed another.
SoundDevice& TheSoundDevice();
// Installs device (null: back to the platform's) and forgets every sound state, as
// at program start.
void UseSoundDevice(SoundDevice* device);
