#include "sound/sound.h"

#include <cerrno>
#include <cmath>
#include <string>

#include "core/messages.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "sound/sound_device.h"
#include "sound/sound_table.h"

namespace {

SoundDevice* InstalledDevice = nullptr;

// The audio objects of the run. Sound is on while deviceOpen is set.
struct SoundState {
  bool deviceOpen = false;
  SoundDevice::Handle bank[SoundCount] = {};
  SoundDevice::Handle music = nullptr;
  int currentVoice = -1;  // slot of the voice line started last

  void Release() {
    SoundDevice& device = TheSoundDevice();
    if (music) device.FreeMusic(music);
    music = nullptr;
    for (SoundDevice::Handle& effect : bank) {
      if (effect) device.FreeEffect(effect);
      effect = nullptr;
    }
    if (deviceOpen) device.Close();
    deviceOpen = false;
    currentVoice = -1;
  }

  // Process exit releases whatever the shut-down left, in the same order.
  ~SoundState() { Release(); }
};

SoundState State;

// Message boxes carry the executable's name without its extension.
std::string ProgramTitle() {
  std::string name = program_invocation_short_name;
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void ShowSoundMessage(const std::string& text) { ThePlatform().ShowMessageBox(ProgramTitle().c_str(), text.c_str()); }

int MixerVolume(float volume) {
  if (!(volume > 0.0f)) return 0;
  if (volume >= 1.0f) return 128;
  return static_cast<int>(std::lround(volume * 128.0f));
}

}  // namespace

void StartSound() {
  SoundDevice& device = TheSoundDevice();
  if (!device.Open()) {
    ShowSoundMessage(TrLater("Sound problems. The sound will be off."));
    return;
  }
  State.deviceOpen = true;
  // One channel per slot: replaying an effect restarts its own channel and
  // stopping it stops nothing else.
  device.AllocateChannels(SoundCount);
  for (int index = 0; index < SoundCount; ++index) {
    State.bank[index] = device.LoadEffect(GamePath(SoundFiles[index]));
    if (!State.bank[index]) {
      ShowSoundMessage(std::string(LevelFileMessage) + SoundFiles[index]);
      return;
    }
  }
  StartMusic();
}

void ReloadVoices() {
  if (!State.deviceOpen) return;
  SoundDevice& device = TheSoundDevice();
  for (int index = FirstVoiceSound; index < SoundCount; ++index) {
    // A voice that does not load in the new language keeps the old one.
    SoundDevice::Handle loaded = device.LoadEffect(GamePath(SoundFiles[index]));
    if (!loaded) continue;
    device.StopChannel(index);
    if (State.bank[index]) device.FreeEffect(State.bank[index]);
    State.bank[index] = loaded;
  }
  State.currentVoice = -1;
}

void StartMusic() {
  if (!State.deviceOpen) return;
  SoundDevice& device = TheSoundDevice();
  State.music = device.LoadMusic(GamePath(MusicFile));
  if (!State.music) return;
  // The music runs from start-up on, silent until the frame raises its volume.
  device.SetMusicVolume(0);
  device.PlayMusicLooped(State.music);
  device.SetMusicVolume(0);
}

void PlaySound(int index, float x) {
  // A caption shows the line even where no sound is heard.
  if (index >= FirstVoiceSound && index < SoundCount) StartedVoiceLine = index;
  if (!State.deviceOpen || index < 0 || index >= SoundCount || !State.bank[index]) return;
  SoundDevice& device = TheSoundDevice();
  if (index >= FirstVoiceSound) {
    if (State.currentVoice >= 0) device.StopChannel(State.currentVoice);
    State.currentVoice = index;
  }
  const PanLevels levels = PanOf(x);
  device.PlayEffect(index, State.bank[index], MixerVolume(EffectsVolume), levels.left, levels.right);
}

PanLevels PanOf(float x) {
  float pan = (x - 400.0f) / 450.0f;
  if (std::isnan(pan)) pan = 0.0f;
  pan = std::fmin(1.0f, std::fmax(-1.0f, pan));
  // A balance, not a split of the power: the centre keeps the whole volume.
  PanLevels levels;
  levels.left = static_cast<int>(std::lround(std::fmin(1.0f, 1.0f - pan) * 255.0f));
  levels.right = static_cast<int>(std::lround(std::fmin(1.0f, 1.0f + pan) * 255.0f));
  return levels;
}

void SetMusicVolume(float v) {
  if (!State.deviceOpen || !State.music) return;
  TheSoundDevice().SetMusicVolume(MixerVolume(v));
}

void PauseSound(bool paused) {
  if (State.deviceOpen) TheSoundDevice().Pause(paused);
}

void ReleaseSound() { State.Release(); }

void UseSoundDevice(SoundDevice* device) {
  State.Release();
  InstalledDevice = device;
}

SoundDevice& TheSoundDevice() { return InstalledDevice ? *InstalledDevice : DefaultSoundDevice(); }
